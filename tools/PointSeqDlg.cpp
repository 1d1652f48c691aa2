/*
 * Turns the typed value list and point size into a derived point-sequence entry at the end of the
 * window's inventory. CmDraw checks room, selection and size, then hands over to NewPointSequence,
 * which fills the entry, has the window compute its points and draws it. The colour comes from the
 * window's tool colour slot at that moment, the slot that CmColour passes to the window's colour
 * command.
 */
#include "tools/PointSeqDlg.h"

#include <cctype>
#include <climits>

#include "base/ScopedValue.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kValueListChars = 255;
constexpr std::size_t kSizeChars = 8;
constexpr int kValueListText = 3;
constexpr std::int16_t kNewSequenceSteps = 50;

// The whole number the text starts with (a sign allowed, anything after the digits ignored),
// 0 when it starts with none; held inside the int range.
int LeadingWholeNumber(std::string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        at = 1;
    long long value = 0;
    // Capping after each digit keeps value at INT_MAX at most, so the next multiplication by ten
    // fits into long long and the negated result fits into int. "-12.7" gives -12, "abc" gives 0.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

} // namespace

void NewPointSequence(TPlot11Win& window, int source, std::string_view values, int pointSize) {
    // Raising LastIndex claims the slot behind all others, so the source index stays valid. The
    // fields are filled before RebuildPointSequence, which gets nothing but the index.
    const int i = ++window.Inventory.LastIndex;
    PlotItem& e = window.Inventory[i];
    e.Init(static_cast<std::int16_t>(type_code::kPointSequence), 0, kNewSequenceSteps);
    e.derivedKind = TPlot11Win::kDerivedPointSequence;
    e.firstSource = static_cast<std::int16_t>(source);
    e.pen.penWidth = static_cast<std::int16_t>(pointSize);
    e.pen.colourIndex = window.ColourSlots[kToolColourSlot];
    e.typeSetting = static_cast<std::int16_t>(window.Inventory[source].type);
    e.SetText(kValueListText, values.substr(0, kValueListChars));
    window.Inventory.Name(i).Clear();
    window.RebuildPointSequence(i);
    window.AddGraphLabel();
    window.DrawNewGraph(i);
    window.UpdateMenuState(true);
    window.SetFocus();
}

TPtListDlg::TPtListDlg(TPlotWin& window)
    : TComboDlg(window, "PTLIST", kCurveToolTypes),
      values_(std::make_unique<TEdit>(this, kIde1, kValueListChars + 1)),
      size_(std::make_unique<TEdit>(this, kIde2, kSizeChars + 1)),
      label_(std::make_unique<TStatic>(this, kIdt1)) {
    ListPolynomials = true;
    ListDerived = true;
}

TPtListDlg::~TPtListDlg() = default;

void TPtListDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    size_->SetText("2");
    values_->SetText("");
    SelectionChanged();
}

void TPtListDlg::SelectionChanged() {
    // Does nothing while the label has no window yet; SetupWindow therefore calls this itself once
    // the controls exist.
    if (label_ && label_->GetHandle())
        label_->SetText(SelectedType == type_code::kExplicit ? "x =" : "t =");
}

bool TPtListDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPtListDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TPtListDlg::CmDraw),
        Table::Command(kIdbPenColour, &TPtListDlg::CmColour),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TPtListDlg::CmDraw() {
    // The constructor accepts any TPlotWin, but this cast needs a TPlot11Win, the kind
    // MakePtListDlg passes.
    auto& window = static_cast<TPlot11Win&>(Window);
    if (!window.HasRoom(true) || SelectedPosition < 0 || !window.HasEntry(Selected))
        return;
    const std::string values = values_->GetText().substr(0, kValueListChars);
    // Text without leading digits counts as size 0 and is accepted; "-3" and "101" end in the
    // range error before an entry is made.
    const int size = LeadingWholeNumber(size_->GetText().substr(0, kSizeChars));
    if (size < 0 || size > kPointSequenceSizeMax) {
        window.ShowError(kErrOutOfRange);
        return;
    }
    NewPointSequence(window, Selected, values, size);
}

void TPtListDlg::CmColour() {
    {
        // The caption id is swapped just for this call and goes back when the block ends, so other
        // uses of the slot keep their own caption.
        const ScopedValue<std::int32_t> caption(Window.CaptionIds[kToolColourSlot], kStrPoints);
        Window.CmColour(kToolColourSlot);
    }
    ColourWindowOpened = true;
}

std::unique_ptr<TWindow> MakePtListDlg(TPlot11Win& window) {
    return std::make_unique<TPtListDlg>(window);
}

void RefillPtListDlg(TWindow& dialog) {
    static_cast<TPtListDlg&>(dialog).RefillList();
}
