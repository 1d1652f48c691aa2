// The drawers of space curves, segments and the coordinate lines of points (SlowDrawing.h,
// SlowSegments.h).
#include "base/ScopedValue.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PointEvaluation.h"
#include "platform/DC.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SlowDrawing.h"
#include "plot3d/SlowSegments.h"

namespace {

// Positions of a space curve's arrow parameter among its extra reals, and of its derivative
// trees.
constexpr int kArrowAtReal = 9;
constexpr int kFirstDerivativeTree = 4;
// Arrow choices of a segment: at its first point, at its second.
constexpr int kArrowAtFirst = 1;
constexpr int kArrowAtSecond = 2;

// A surface of a kind that hides points by sampling its function.
bool HasSampledSurface(const TPlotRWin& w) {
    using namespace type_code;
    return w.HasGraphOfTypes({kExplicitSurface, kCylindricalSurface, kImplicitSurface});
}

// The world length of the entry's arrowheads: kept while printing, so that a printout uses the
// length of the screen.
Real ArrowLength(const TPlotRWin& w, PlotItem& e) {
    if (!w.Printing)
        e.typeReal = (e.arrowSizeLess10 + 10) * w.View.pixelSize.x;
    return e.typeReal;
}

// The value of the text, or false when it has none.
bool TextValue(TPlotRWin& w, const std::string& text, Real& v) {
    return w.EvaluateText(text, v) == 0;
}

} // namespace

void DrawArrowHead3D(TPlotRWin& w, TDC& dc, const Point3& tip, const Point3& direction, Real size,
                     const PenSpec& pen) {
    const Point2 t = w.ProjectPoint(tip);
    Point2 v = w.ProjectPoint(tip + direction) - t;
    if (v.x * v.x + v.y * v.y < 1e-16L || !SetLength2(v, size) || !w.InView(t.x, t.y))
        return;
    const TPen head = w.MakePen(pen);
    const TBrush fill(w.GetColour(pen.colourIndex));
    dc.SelectObject(head);
    dc.SelectObject(fill);
    w.DrawLineHelper(dc, t - v, t, size, pen, false, false);
    dc.RestoreBrush();
    dc.RestorePen();
}

std::uint16_t TPlotRWin::DrawSpaceCurveEntry(TDC& dc, int index) {
    const int key = DrawFamily(dc, index, kAlongFirst);
    PlotItem& e = Inventory[index];
    if (e.arrowOption == 0)
        return static_cast<std::uint16_t>(key);
    const Real size = ArrowLength(*this, e);
    SetVar(kSlotT, e.extraReals[kArrowAtReal]);
    ExprNode* const trees[6] = {e.trees[0].get(),
                                e.trees[1].get(),
                                e.trees[2].get(),
                                e.trees[kFirstDerivativeTree].get(),
                                e.trees[kFirstDerivativeTree + 1].get(),
                                e.trees[kFirstDerivativeTree + 2].get()};
    Real v[6];
    if (RealValues(*this, trees, v) && IsPointVisible({v[0], v[1], v[2]}))
        DrawArrowHead3D(*this, dc, {v[0], v[1], v[2]}, {v[3], v[4], v[5]}, size, e.pen);
    return static_cast<std::uint16_t>(key);
}

std::uint16_t TPlotRWin::DrawSegmentEntry(TDC& dc, int index) {
    // Without a surface that could hide a piece of it the segment is one piece.
    PlotItem& e = Inventory[index];
    int key = 0;
    {
        const ScopedValue<std::int16_t> points(
            e.curvePoints1, HasSampledSurface(*this) ? e.curvePoints1 : std::int16_t{1});
        key = DrawFamily(dc, index, kAlongFirst);
    }
    // The arrowheads, also after the drawing was stopped.
    const int choice = e.typeChoice;
    Point3 p1, p2;
    if (choice <= 0 || !TextValue(*this, e.texts[0], p1.x) || !TextValue(*this, e.texts[1], p1.y) ||
        !TextValue(*this, e.texts[2], p1.z) || !TextValue(*this, e.texts[3], p2.x) ||
        !TextValue(*this, e.texts[5], p2.y) || !TextValue(*this, e.texts[6], p2.z))
        return static_cast<std::uint16_t>(key);
    const Real size = ArrowLength(*this, e);
    if ((choice & kArrowAtFirst) != 0)
        DrawArrowHead3D(*this, dc, p1, p1 - p2, size, e.pen);
    if ((choice & kArrowAtSecond) != 0)
        DrawArrowHead3D(*this, dc, p2, p2 - p1, size, e.pen);
    return static_cast<std::uint16_t>(key);
}

void TPlotRWin::DrawCoordinateLines(TDC& dc, PlotItem& entry, const Point3& p, const TPen& dotted,
                                    const TPen& thick) {
    DrawPointCoordinateLines(*this, dc, entry, p, dotted, thick);
}

void TPlotRWin::DrawCoordinateCurves(TDC& dc, PlotItem& entry, const TPen&, const TPen& dotted,
                                     const TPen& thick) {
    DrawPointCoordinateArcs(*this, dc, entry, dotted, thick);
}
