// New entries of the 2-D types from the menu "Gleichung": each starts with example texts, is
// completed in the equation dialog and drawn alone; a new polynomial through points starts
// with three points about the view's centre and is edited with the mouse.
#include <algorithm>
#include <numbers>
#include <string>

#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"

namespace {

enum class NewRange { ViewWidth, FullTurn, Unit };

struct NewEntryKind {
    UINT command;
    std::uint16_t type;
    NewRange range;
    NewEntryTexts texts; // formula texts 0 to 3 and the display text
};

constexpr NewEntryTexts kSegmentTexts{"-1.5", "3.0", "3.5", "1.0", ""};
constexpr std::string_view kComplexRecursion = "(0.9+0.1i)z";

constexpr NewEntryKind kNewEntries[] = {
    {kCmNewExplicit, 201, NewRange::ViewWidth, {"", "xsin(x)", "", "", ""}},
    {kCmNewPolar, 202, NewRange::FullTurn, {"", "", "3cos(2t)", "", ""}},
    {kCmNewParametric, 203, NewRange::FullTurn, {"3cos(3t)", "3sin(4t)", "", "", ""}},
    {kCmNewImplicit, 204, NewRange::Unit, {"", "", "", "", "xx+yy=13"}},
    {kCmNewSegment, 205, NewRange::Unit, kSegmentTexts},
    {kCmNewPolarSegment, 205, NewRange::Unit, kSegmentTexts},
    {kCmNewLine, 208, NewRange::Unit, {"2.54", "1.732", "3.141", "", ""}},
    {kCmNewSystem, 210, NewRange::Unit, {"xx-yy", "2xy", "", "", ""}},
    {kCmNewDydx, 211, NewRange::Unit, {"", "", "x-y", "", ""}},
    {kCmNewRecursion, 212, NewRange::Unit, {"1+abs(x)-y", "x", "", "", ""}},
};

const NewEntryKind* FindNewEntryKind(UINT command) {
    const auto* it =
        std::find_if(std::begin(kNewEntries), std::end(kNewEntries),
                     [command](const NewEntryKind& k) { return k.command == command; });
    return it == std::end(kNewEntries) ? nullptr : it;
}

// Indices into TPlot11Win::ToolSelections: the current graph of types 210, 211 and 212.
constexpr int CurrentGraphSlot(std::uint16_t type) {
    return type - 210;
}

// A new polynomial's three points: left, below and right of the view's centre.
constexpr Real kPolyPointSide = 0.7L;
constexpr Real kPolyPointBelow = 0.6L;
constexpr std::int16_t kPolyLastPoint = 2;
constexpr std::int16_t kPolyPointSize = 2;
constexpr int kPolyPositionSlot = 13;

} // namespace

void TPlotCWin::CmNewEquation(UINT command) {
    const NewEntryKind* kind = FindNewEntryKind(command);
    // The enablers grey these commands on a full inventory; an accelerator can still come.
    if (!kind || !HasRoom(true))
        return;
    const std::uint16_t type = kind->type;
    NewEntryTexts texts = kind->texts;
    if (type == 212 && ComplexMode())
        texts[0] = kComplexRecursion;
    const Real turn = 2 * std::numbers::pi_v<Real>;
    switch (kind->range) {
    case NewRange::ViewWidth: AppendGraph(type, View.viewBox.xMin, View.viewBox.xMax, texts); break;
    case NewRange::FullTurn: AppendGraph(type, 0, turn, texts); break;
    case NewRange::Unit: AppendGraph(type, 0, 1, texts); break;
    }
    const int i = Inventory.LastIndex;
    PlotItem& entry = Inventory[i];
    if (type == 204)
        entry.altMode = entry.periodic = 0; // options of the implicit tracer
    if (type == 205)
        entry.arrowOption = command == kCmNewPolarSegment ? 1 : 0; // end points as r and t
    if (type == 212)
        entry.altMode = ComplexMode() ? 1 : 0;

    std::uint16_t changes = 0;
    const int result = [&] {
        const InventoryEditScope editing(*this);
        return RunEquationDialog(i, "EQUA" + std::to_string(type),
                                 DialogPositions[static_cast<std::size_t>(KindIndex(type))],
                                 changes);
    }();
    if (result != IDOK) {
        // Nothing of the new entry stays; the next one gets the same colour.
        Inventory[i].Free();
        Inventory.Name(i).Clear();
        --Inventory.LastIndex;
        return;
    }
    ++GraphCounter;
    FinishNewEntry(command, i);
}

void TPlotCWin::FinishNewEntry(UINT command, int i) {
    PlotItem& entry = Inventory[i];
    const std::uint16_t type = entry.type;
    if (type == 201) {
        entry.surfaceColour = static_cast<std::uint16_t>(entry.pen.colourIndex); // cobweb colour
        entry.typeSetting = -1; // no cobweb start letter
    }
    // The dialog shows the ends of the view rounded to its digits: an interval that is not set
    // spans the view exactly, as it does once the view is set up again (a document reopened).
    DomainsFollowView();
    CompileEntry(i);
    AddGraphLabel();
    if (type >= 210 && type <= 212)
        ToolSelections[static_cast<std::size_t>(CurrentGraphSlot(type))] =
            static_cast<std::int16_t>(i);
    // The entry is part of the document before it is drawn: a command the user gave while it
    // was drawn (a save) runs when the drawing ends, and must find the document changed.
    Modified = true;
    // A sequence is drawn from its start values.
    if (type != 212)
        DrawNewGraph(i);
    if (type == 205)
        AddSegmentEndPoints(i);
    UpdateMenuState(true);
    SetFocus();
}

void TPlotCWin::CmNewPolynomial() {
    if (!HasRoom(true))
        return;
    AppendGraph(kTypePolynomial, View.viewBox.xMin, View.viewBox.xMax);
    ++Counter2D;
    ++GraphCounter;
    const int i = Inventory.LastIndex;
    PlotItem& entry = Inventory[i];
    entry.typeChoice = kPolyLastPoint;
    entry.linkedNumber = Counter2D;
    entry.fieldRows = kPolyPointSize;
    const Point2 c = View.viewCentre;
    const Real hx = View.halfWidth;
    const Real hy = View.halfHeight;
    entry.points[0] = {c.x - kPolyPointSide * hx, c.y, 0};
    entry.points[1] = {c.x, c.y - kPolyPointBelow * hy, 0};
    entry.points[2] = {c.x + kPolyPointSide * hx, c.y, 0};
    entry.altMode = 1; // "Punkte immer sichtbar"
    FormatInventoryLine(i);
    entry.SetText(1, entry.texts[kDisplayText]);
    RebuildPolynomial(i);
    CompileEntry(i);
    AddGraphLabel();
    // The inventory dialog stays busy until the edit is accepted.
    BeginLastingEdit();
    BeginPolyEdit(i);
    DrawNewGraph(i);
    UpdateMenuState(true);
    SetFocus();
}

void TPlotCWin::CmPolyAttributes() {
    if (!HasEntry(PolyEditEntry))
        return;
    std::uint16_t changes = 0;
    const int result =
        RunEquationDialog(PolyEditEntry, "EQUA213", DialogPositions[kPolyPositionSlot], changes);
    if (result == IDOK && changes != 0)
        InvalidateGraphs();
}
