// TPlotCWin: segments from (a;b) to (c;d), clipped to the view with arrowheads at their visible
// ends, and the image of a segment under the window's map in the mapper's range window.
#include <cmath>

#include "formula/ExprTree.h"
#include "framework/frame2d/ClipSegment.h"
#include "graphcore/PointEvaluation.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SegmentPiece.h"

namespace {

// Arrow modes of a segment ("keine", "P1", "P2", "beide").
constexpr int kArrowAtFirst = 1;
constexpr int kArrowAtSecond = 2;
constexpr Real kVerticalExtent = 1e-16L;
constexpr int kMappedSteps = 100;

// The end points of the segment; false when a coordinate is undefined or a polar angle too
// large to turn.
bool SegmentEnds(TPlotCWin& w, const PlotItem& e, Point2& a, Point2& b) {
    ExprNode* const trees[4] = {e.trees[0].get(), e.trees[1].get(), e.trees[2].get(),
                                e.trees[3].get()};
    Real v[4];
    if (!RealValues(w, trees, v))
        return false;
    a = {v[0], v[1]};
    b = {v[2], v[3]};
    return e.arrowOption == 0 || (PolarToCartesianInPlace(a) && PolarToCartesianInPlace(b));
}

// The arrowheads at the ends the mode asks for, each at the clipped end so that a head sits on
// the view's border where the segment goes beyond it.
void DrawSegmentArrows(TPlotCWin& w, TDC& dc, PlotItem& e, const Point2& a, const Point2& b) {
    const int mode = e.typeChoice;
    if (mode <= 0)
        return;
    if (!w.Printing)
        e.typeReal = (e.arrowSizeLess10 + 10) * w.View.pixelSize.x;
    if ((mode & kArrowAtSecond) != 0 && w.InView(b.x, b.y))
        w.DrawArrow(dc, a, b - a, e.typeReal);
    if ((mode & kArrowAtFirst) != 0 && w.InView(a.x, a.y))
        w.DrawArrow(dc, b, a - b, e.typeReal);
}

} // namespace

std::uint16_t TPlotCWin::DrawSegmentEntry(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    const int colour = ValidColourIndex(e.pen.colourIndex);
    const TPen pen = MakePenFromParts(colour, e.pen.penWidth, e.pen.penStyle);
    const TBrush brush(GetColour(colour));
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    const FamilyPlan family =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    int key = 0;
    for (int m = 0; m < family.members && key == 0; ++m) {
        if (family.family)
            SetVar(static_cast<unsigned>(e.familyLetter), family.Value(m));
        Point2 a, b;
        if (!SegmentEnds(*this, e, a, b))
            break; // the rest of the family is not drawn either
        if (RangeWindow != 0) {
            DrawMappedSegment(dc, a, b);
        } else if (ClipSegmentToRect4(View.viewBox, a, b, false)) {
            PassTarget pass = TargetFor(dc);
            (*pass).DashStyle(e.pen.penStyle, false);
            (*pass).Segment(a, b, false);
            (*pass).DashStyle(0, true);
            KeepDrawnPiece(e, a, b, std::fabs(b.x - a.x) > kVerticalExtent);
            DrawSegmentArrows(*this, dc, e, a, b);
        }
        if (e.familyOn != 0 && e.familySteps < 0)
            key = ShowFamilyMember(*this, dc, e);
    }
    dc.RestoreBrush();
    dc.RestorePen();
    return static_cast<std::uint16_t>(key);
}

void TPlotCWin::DrawMappedSegment(TDC& dc, const Point2& a, const Point2& b) {
    const Point2 step = Real(1) / kMappedSteps * (b - a);
    PassTarget pass = TargetFor(dc);
    DrawTarget& out = *pass;
    bool down = false;
    Point2 p = a;
    for (int i = 0; i <= kMappedSteps; ++i) {
        if (i == kMappedSteps)
            p = b;
        else if (i > 0)
            p = p + step;
        Point2 image = p;
        if (!MapPoint(image) || !InView(image.x, image.y)) {
            if (down)
                out.EndCurve();
            down = false;
            continue;
        }
        if (!down)
            out.BeginCurve();
        out.CurvePoint(image);
        down = true;
    }
    if (down)
        out.EndCurve();
}
