// TMap2Win: sum entries of the complex plane, the path of the partial sums of a series, each
// partial sum sent through the map in the range window.
#include <string>

#include "formula/NodeCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/TrajectoryPainter.h"
#include "mapper/Map2Win.h"
#include "platform/DC.h"
#include "resources/Ids.h"

using namespace type_code;

namespace {

constexpr std::int16_t kFirstIndex = 1;
constexpr std::int16_t kLastIndex = 17;
constexpr std::int16_t kSumPointSize = 3;

} // namespace

std::uint16_t TMap2Win::DrawSumEntry(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    const ExprNode* letter = e.trees[0].get();
    ExprNode* term = e.trees[1].get();
    if (!letter || !term || letter->code < kVarAt || letter->code > kVarZ)
        return 0;
    const unsigned slot = letter->code - kVarAt;
    int key = 0;
    {
        const SavedVariables saved(*this);
        const TPen pen = MakePen(e.pen);
        const TBrush brush(GetColour(ValidColourIndex(e.pen.colourIndex)));
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        // The path starts at 0, taken as it is: only the partial sums are mapped. An export
        // writes the path as plot lines and the sums as one list of dots.
        const bool pictex = PictexRunning();
        if (pictex)
            Pictex.PictexBeginDots();
        Point2 previous{0, 0};
        bool previousDrawn = InView(previous.x, previous.y);
        Complex sum{0, 0};
        // Up to 65,536 terms, each sent through the map: the keys are polled on the way.
        StepKeys keys(*this);
        for (int k = e.meshDivisions1; k <= e.meshDivisions2 && key != kAbortKey; ++k) {
            if (const int pressed = NoAbort ? 0 : keys.Poll())
                key = pressed;
            SetVarComplex(slot, {Real(k), 0});
            if (!Evaluate(term))
                break;
            sum = {sum.re + term->value.re, sum.im + term->value.im};
            Point2 s{sum.re, sum.im};
            if (!MapPoint(s))
                break;
            if (!InView(s.x, s.y)) {
                previousDrawn = false;
                continue;
            }
            if (e.paramOption != 0)
                PlotPixel(dc, s, e.pen.colourIndex, e.typeSetting);
            if (pictex)
                Pictex.PictexCurvePoint(s);
            if (e.polarOption != 0 && previousDrawn) {
                if (pictex)
                    Pictex.PictexSegment(View, previous, s, 0);
                else
                    DrawSegment(dc, previous, s, true);
            }
            previous = s;
            previousDrawn = true;
        }
        if (pictex)
            Pictex.PictexEndDots(previous);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    if (NoAbort)
        return 0;
    return static_cast<std::uint16_t>(key != 0 ? key : PollKeyWhenDue());
}

void TMap2Win::CmSum() {
    if (!HasRoom(true))
        return;
    AppendGraph(kSumGraph, 0, 1, {"n", "cis(2pi*n/17)", "", "", ""});
    const int i = Inventory.LastIndex;
    PlotItem& e = Inventory[i];
    e.pen.colourIndex = NextGraphColour(GraphCounter);
    e.meshDivisions1 = kFirstIndex;
    e.meshDivisions2 = kLastIndex;
    e.polarOption = 1;
    e.paramOption = 0;
    e.typeSetting = kSumPointSize;
    if (!EditNewEntry(i, kSumGraph))
        return;
    ++GraphCounter;
    CompileEntry(i);
    AddGraphLabel();
    UpdateMenuState(true);
    FitWindow();
    DrawNewGraph(i);
}

bool TMap2Win::EditNewEntry(int i, std::uint16_t type) {
    std::uint16_t changes = 0;
    const int result = [&] {
        const InventoryEditScope editing(*this);
        return RunEquationDialog(i, "EQUA" + std::to_string(type),
                                 DialogPositions[static_cast<std::size_t>(KindIndex(type))],
                                 changes);
    }();
    if (result == IDOK)
        return true;
    Inventory[i].Free();
    Inventory.Name(i).Clear();
    --Inventory.LastIndex;
    return false;
}

void TMap2Win::CeSum(TCommandEnabler& ce) {
    ce.Enable(ComplexMode() && Inventory.HasRoom());
}
