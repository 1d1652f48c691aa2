// TPlotCWin: lines ax + by = c across the view, ending one pixel inside its border, and in the
// mapper's range window the image of the piece last drawn in the partner window.
#include <cmath>

#include "framework/frame2d/ClipSegment.h"
#include "graphcore/PointEvaluation.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SegmentPiece.h"

namespace {

constexpr Real kZeroCoefficient = 1e-16L;

// Two points of the line ax + by = c at a distance r from the origin's neighbourhood (r reaches
// beyond the view); false when a = b = 0.
bool FarPoints(Real a, Real b, Real c, Real r, Point2& p, Point2& q) {
    if (std::fabs(a) > kZeroCoefficient) {
        p = {(c - b * r) / a, r};
        q = {(c + b * r) / a, -r};
        return true;
    }
    if (std::fabs(b) > kZeroCoefficient) {
        p = {r, c / b};
        q = {-r, c / b};
        return true;
    }
    return false;
}

} // namespace

std::uint16_t TPlotCWin::DrawLineEntry(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    const TPen pen =
        MakePenFromParts(ValidColourIndex(e.pen.colourIndex), e.pen.penWidth, e.pen.penStyle);
    dc.SelectObject(pen);
    const Rect4& v = View.viewBox;
    const Real reach =
        std::fabs(v.xMin) + std::fabs(v.xMax) + std::fabs(v.yMax) + std::fabs(v.yMin);
    const Point2 px = View.pixelSize;
    const Rect4 inner{v.xMin + px.x, v.xMax - px.x, v.yMin + px.y, v.yMax - px.y};
    const FamilyPlan family =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    int key = 0;
    for (int m = 0; m < family.members && key == 0; ++m) {
        if (family.family)
            SetVar(static_cast<unsigned>(e.familyLetter), family.Value(m));
        ExprNode* const trees[3] = {e.trees[0].get(), e.trees[1].get(), e.trees[2].get()};
        Real abc[3];
        Point2 p, q;
        if (RangeWindow != 0) {
            if (DrawnLineEnds(e, p, q))
                DrawMappedSegment(dc, p, q);
        } else if (RealValues(*this, trees, abc) &&
                   FarPoints(abc[0], abc[1], abc[2], reach, p, q) &&
                   ClipSegmentToRect4(inner, p, q, true)) {
            PassTarget pass = TargetFor(dc);
            (*pass).DashStyle(e.pen.penStyle, false);
            (*pass).Segment(p, q, false);
            (*pass).DashStyle(0, true);
            KeepDrawnLine(e, p, q);
            KeepDrawnPiece(e, p, q, std::fabs(abc[1]) > kZeroCoefficient);
        }
        if (e.familyOn != 0 && e.familySteps < 0)
            key = ShowFamilyMember(*this, dc, e);
        if (key == 0)
            key = PollStepKey();
    }
    dc.RestorePen();
    return static_cast<std::uint16_t>(key);
}
