/*
 * Shows the rectangle, cell counts and visibility of the two grid entries and writes them back on
 * OK. SetupWindow fills the fields from the entries; CanClose has ReadFields parse them into grid_
 * and touches the entries only when every field passed, so a rejected input leaves the window's
 * grid as it was. The colours do not pass through the fields: CanClose takes them from the
 * window's colour slots.
 */
#include "mapper/MapGridDlg.h"

#include <charconv>
#include <string>

#include "framework/dialogs/DialogFields.h"
#include "framework/docwin/ErrorCodes.h"
#include "mapper/Dom2Win.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kFieldChars = 28;
constexpr int kXMin = kIde1, kXMax = kIde2, kXCells = kIde3;
constexpr int kYMin = kIde4, kYMax = kIde5, kYCells = kIde6;
constexpr int kXShown = kIdx1, kYShown = kIdx2;
constexpr std::uint16_t kOutOfBounds = 17; // "jenseits der Grenzen"

// The field as a decimal whole number; 0 when it is none.
int ReadCount(const TDialog& dialog, int id) {
    const std::string text = ReadField(dialog, id, kFieldChars);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    int value = 0;
    // from_chars takes no plus sign and reports a number too large for int as an error, and only
    // blanks may follow the digits. "12 " gives 12, while "12a" and "+5" give 0, which ReadFields
    // rejects as below the least count.
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() ||
        std::string_view(end, text.data() + text.size()).find_first_not_of(' ') !=
            std::string_view::npos)
        return 0;
    return value;
}

} // namespace

TMapGridDlg::TMapGridDlg(TDom2Win& window) : TDlg(&window, "MAPGRID"), window_(window) {}

void TMapGridDlg::SetupWindow() {
    TDlg::SetupWindow();
    const PlotItem& linesX = window_.Inventory[kLinesX];
    const PlotItem& linesY = window_.Inventory[kLinesY];
    // The x edges are the curve range of the lines y = k, which run across the rectangle; the y
    // edges are that of the lines x = k.
    SetDlgItemText(kXMin, window_.FormatValue(linesY.rangeMin1));
    SetDlgItemText(kXMax, window_.FormatValue(linesY.rangeMax1));
    SetDlgItemText(kYMin, window_.FormatValue(linesX.rangeMin1));
    SetDlgItemText(kYMax, window_.FormatValue(linesX.rangeMax1));
    SetDlgItemText(kXCells, std::to_string(linesX.familySteps));
    SetDlgItemText(kYCells, std::to_string(linesY.familySteps));
    SetChecked(*this, kXShown, linesX.visible != 0);
    SetChecked(*this, kYShown, linesY.visible != 0);
    // A colour window that is already open is pointed at the lines x = k. openedColour_ stays
    // false here, so CanClose does not close a window the dialog did not ask for.
    if (window_.ColourWindowOpen())
        window_.CmColour(kSlotX);
}

bool TMapGridDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TMapGridDlg>;
    static const Table table{
        Table::Command(kIdbGridColourX, &TMapGridDlg::CmColourX),
        Table::Command(kIdbGridColourY, &TMapGridDlg::CmColourY),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TMapGridDlg::OpenColour(int slot) {
    window_.CmColour(slot);
    openedColour_ = true;
}

std::uint16_t TMapGridDlg::ReadFields() {
    // Filled locally and copied to grid_ last, so an early return leaves grid_ unchanged.
    GridSpec g;
    Real* edges[] = {&g.xMin, &g.xMax, &g.yMin, &g.yMax};
    const int ids[] = {kXMin, kXMax, kYMin, kYMax};
    for (int k = 0; k < 4; ++k)
        if (const std::uint16_t code =
                window_.EvaluateText(ReadField(*this, ids[k], kFieldChars), *edges[k]))
            return code;
    const int xCells = ReadCount(*this, kXCells), yCells = ReadCount(*this, kYCells);
    if (xCells < kMinGridDivisions || xCells > kMaxGridDivisions || yCells < kMinGridDivisions ||
        yCells > kMaxGridDivisions)
        return kOutOfBounds;
    g.xDivisions = static_cast<std::int16_t>(xCells);
    g.yDivisions = static_cast<std::int16_t>(yCells);
    grid_ = g;
    return 0;
}

bool TMapGridDlg::CanClose() {
    if (const std::uint16_t code = ReadFields()) {
        window_.ShowError(code);
        return false;
    }
    PlotItem& linesX = window_.Inventory[kLinesX];
    PlotItem& linesY = window_.Inventory[kLinesY];
    SetGridOfEntries(linesX, linesY, grid_);
    linesX.pen.colourIndex = window_.ColourSlots[kSlotX];
    linesY.pen.colourIndex = window_.ColourSlots[kSlotY];
    linesX.visible = IsChecked(*this, kXShown) ? 1 : 0;
    linesY.visible = IsChecked(*this, kYShown) ? 1 : 0;
    if (openedColour_)
        window_.CloseColourWindow();
    return true;
}
