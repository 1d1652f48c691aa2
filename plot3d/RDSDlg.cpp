/*
 * Fills the surface list and the four setting fields from the window, and on the apply button
 * turns them back into stored settings and stereogram marks. rows_ ties each list row to an
 * inventory index, so RefillList rebuilds both together and CmDraw reaches an entry only through
 * rows_. An error code ends the command before a mark is changed.
 */
#include "plot3d/RDSDlg.h"

#include <cmath>
#include <string>

#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/StereogramLayout.h"
#include "resources/Ids.h"

namespace {

using namespace type_code;

constexpr int kSurfaceListExtent = 1000;

} // namespace

TRDSDlg::TRDSDlg(TPlotRWin& window)
    : TDlg(&window, "RDS"), Window(window), list_(std::make_unique<TListBox>(this, kIdlInventory)) {
}

TRDSDlg::~TRDSDlg() = default;

void TRDSDlg::SetupWindow() {
    TDlg::SetupWindow();
    if (const TFont* font = Window.ListFont())
        list_->SetFont(font->GetObject());
    list_->SetHorizontalExtent(kSurfaceListExtent);
    RefillList();
    SetDlgItemText(kIde1, std::to_string(Window.StereoWords[0]));
    SetDlgItemText(kIde2, std::to_string(Window.StereoWords[1]));
    SetDlgItemText(kIde3, std::to_string(Window.StereoWords[2]));
    SetDlgItemText(kIde4, Window.FormatValue(Window.StereoRatio));
}

bool TRDSDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TRDSDlg>;
    static const Table table{Table::Command(kIdbApply, &TRDSDlg::CmDraw)};
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TRDSDlg::RefillList() {
    list_->ClearList();
    rows_.clear();
    for (int i = 0; i <= Window.Inventory.LastIndex; ++i) {
        const PlotItem& e = Window.Inventory[i];
        if (e.type != kExplicitSurface && e.type != kCylindricalSurface)
            continue;
        list_->AddString(e.texts[kDisplayText]);
        rows_.push_back(static_cast<std::int16_t>(i));
    }
}

std::uint16_t TRDSDlg::ReadSettings() {
    std::uint16_t words[3] = {};
    for (int k = 0; k < 3; ++k)
        if (const std::uint16_t code = Window.ReadShort(
                GetDlgItemText(kIde1 + k), kStereoSettingMin, kStereoSettingMax, words[k]))
            return code;
    Real depth = 0;
    if (const std::uint16_t code = Window.EvaluateText(GetDlgItemText(kIde4), depth))
        return code;
    // A NaN compares false with the minimum and would pass that test alone, so finiteness is
    // checked as well.
    if (!std::isfinite(depth) || depth < kStereoDepthMin)
        return static_cast<std::uint16_t>(kErrNotPositive);
    for (int k = 0; k < 3; ++k)
        Window.StereoWords[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(words[k]);
    Window.StereoRatio = depth;
    return 0;
}

void TRDSDlg::CmDraw() {
    std::uint16_t code = ReadSettings();
    // The sole row is selected before the selection is read, so it comes back among the chosen
    // ones.
    if (rows_.size() == 1)
        list_->SetSel(0, true);
    const std::vector<int> chosen = list_->GetSelIndexes();
    // A wrong setting keeps its own code; a missing choice is reported only when the fields were
    // right, and by then they are already stored.
    if (code == 0 && chosen.empty())
        code = kErrChooseGraph;
    if (code != 0) {
        Window.ShowError(code);
        return;
    }
    // Old marks go first, so that an earlier choice does not stay in the picture: with rows_ = {2,
    // 5, 7} and row 1 chosen, only entry 5 of the three ends up marked. HasEntry covers indices
    // that no longer name an entry.
    for (const std::int16_t i : rows_)
        if (Window.HasEntry(i))
            Window.Inventory[i].stereogramMark = 0;
    for (const int row : chosen)
        if (row >= 0 && row < static_cast<int>(rows_.size()) && Window.HasEntry(rows_[row]))
            Window.Inventory[rows_[row]].stereogramMark = 1;
    Window.OpenStereogramWindow();
}
