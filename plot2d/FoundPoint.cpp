// The results of the search dialogs: point entries at found points, values stored in parameter
// letters, result numbers as texts.
#include "plot2d/FoundPoint.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"
#include "graphcore/SlideDlg.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "plot2d/PlotCWin.h"

namespace {

// The coordinates of a found point entry: exact enough to give the point back when parsed.
constexpr int kPointTextWidth = 15;
constexpr int kPointTextDecimals = 14;
constexpr std::int16_t kFoundPointSteps = 50;

} // namespace

bool TPlotAWin::AddFoundPoint(Real x, Real y) {
    if (!std::isfinite(x) || !std::isfinite(y) || !Inventory.HasRoom())
        return false;
    const std::string xText = FormatFixed(x, kPointTextWidth, kPointTextDecimals);
    const std::string yText = FormatFixed(y, kPointTextWidth, kPointTextDecimals);
    // A coordinate too long for a formula text would be cut to another number.
    if (xText.size() > kFormulaTextChars || yText.size() > kFormulaTextChars)
        return false;
    const int i = ++Inventory.LastIndex;
    PlotItem& point = Inventory[i];
    point.Init(type_code::kPlanePoint, 0, kFoundPointSteps);
    point.SetText(0, xText);
    point.SetText(1, yText);
    point.pen.penWidth = PointSize;
    CompileEntry(i);
    FormatInventoryLine(i);
    AddGraphLabel();
    Modified = true;
    UpdateMenuState(true);
    DrawNewGraph(i);
    return true;
}

bool TPlotAWin::StoreFoundValue(int slot, Real value) {
    constexpr int kFirstLetter = 1;
    constexpr int kLastLetter = 26;
    if (slot < kFirstLetter || slot > kLastLetter || !std::isfinite(value))
        return false;
    SetVar(static_cast<unsigned>(slot), value);
    // The slider of the letter, or the all-letters slider while it shows that letter.
    for (TSlideDlg* slider : {slot < kSliderAllParameters ? SlideDialogs[slot] : nullptr,
                              SlideDialogs[kSliderAllParameters]})
        if (slider && slider->Slot() == slot)
            slider->UpdateDisplay();
    return true;
}

void FillLetterCombo(TComboBox& combo, std::string_view letters) {
    combo.ClearList();
    for (char letter : letters)
        combo.AddString(std::string(1, letter));
    combo.SetSelIndex(0);
}

std::string FoundValueText(const TZEBWin& window, Real value, std::size_t maxChars) {
    if (!std::isfinite(value))
        return "?";
    std::string text = window.FormatValue(value);
    if (text.size() > maxChars)
        text = FormatScientific(value, window.NumberFormat.decimals, false);
    return text;
}

bool CanAddFoundPoint(TPlotCWin& window, bool found) {
    return found && window.Inventory.HasRoom();
}

bool AddFoundPointEntry(TPlotCWin& window, Real x, Real y) {
    const TPlot11Win::ToolListFreeze frozen(window);
    return window.AddFoundPoint(x, y);
}
