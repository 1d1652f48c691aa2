/*
 * Tests points against the window's inequalities and estimates a region's centroid by random
 * sampling. SampleRegion takes random points of the view box, asks PointInRegion about each, sums
 * those inside and divides by their number at the end; PointInRegion evaluates one entry's
 * compiled F or walks through the whole inventory. Testing an inequality overwrites the window's
 * point variables, so a caller that still needs them must save them, as SampleRegion does.
 */
#include "tools/RegionSampling.h"

#include <cmath>

#include "framework/docwin/FileMsgWin.h"
#include "graphcore/PlotWin.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/DC.h"
#include "platform/Run.h"

namespace {

constexpr int kFunctionTree = 2;    // F = R - L
constexpr int kPressKeyCaption = 8; // "Taste drücken"

// Returns whether p satisfies the implicit entry; tested tells that it is an inequality.
bool Satisfies(TPlotWin& w, const PlotItem& e, const Point3& p, bool& tested) {
    // Other entries pass without setting tested, so ordinary graphs in the inventory do not
    // exclude a point.
    if (!IsInequality(e))
        return true;
    tested = true;
    ExprNode* f = e.trees[kFunctionTree].get();
    w.SetPointVars(p);
    if (!f || !w.Evaluate(f))
        return false;
    // For x < 2, F is 2 - x and the relation +1: x = 1 gives 1, inside; x = 3 gives -1, outside. F
    // = 0 counts as inside for either relation.
    const Real signedValue = Relation(e) * f->value.re;
    return signedValue >= 0; // false for NaN as well
}

// A printed point is a square of the extra print width on each side of its pixel.
void PaintPoint(TDC& dc, const TPoint& at, int halfWidth, COLORREF colour) {
    for (int dy = -halfWidth; dy <= halfWidth; ++dy)
        for (int dx = -halfWidth; dx <= halfWidth; ++dx)
            dc.SetPixel(at.x + dx, at.y + dy, colour);
}

} // namespace

bool HasInequality(const TPlotWin& w) {
    for (int i = 0; i <= w.Inventory.LastIndex; ++i)
        if (IsInequality(w.Inventory[i]))
            return true;
    return false;
}

bool PointInRegion(TPlotWin& w, const Point3& p, int entry) {
    bool tested = false;
    // An entry that is no inequality passes Satisfies, so tested has to be asked as well.
    if (entry >= 0)
        return w.HasEntry(entry) && Satisfies(w, w.Inventory[entry], p, tested) && tested;
    for (int i = 0; i <= w.Inventory.LastIndex; ++i)
        if (!Satisfies(w, w.Inventory[i], p, tested))
            return false;
    return tested;
}

RegionSample SampleRegion(TPlotWin& w, TDC& dc, int entry, bool drawPoints) {
    RegionSample result;
    if (!HasInequality(w))
        return result;
    const int colourIndex =
        w.HasEntry(entry) ? RegionColour(w.Inventory[entry]) : w.ColourSlots[kSlotRegion];
    const COLORREF colour = w.GetColour(w.ValidColourIndex(colourIndex));
    const Rect4& view = w.View.viewBox;
    const Point3 min{view.xMin, view.yMin, 0};
    const Point3 size{view.xMax - view.xMin, view.yMax - view.yMin, 1};
    const int halfWidth = w.Printing ? std::max<int>(w.ExtraPrintPenWidth, 0) : 0;
    const bool plane = w.Dimension == kDimension2D;

    TRun run(w); // the points are drawn in a loop that polls the keys
    const TFuncWin::SavedVariables saved(w);
    w.ShowProgress(run, kPressKeyCaption);
    run.TakeFocus();
    Point3 sum{};
    StepKeys keys(w);
    for (std::int64_t k = 0; k < w.RegionPointCount; ++k) {
        Point3 p;
        w.RandomPointInBox(min, size, p);
        if (PointInRegion(w, p, entry)) {
            // A hit counts toward the centroid even when it is not painted, as in a space window
            // or with drawPoints off.
            sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
            ++result.hits;
            TPoint pixel;
            if (drawPoints && plane && w.WorldToPixel(p.x, p.y, pixel))
                PaintPoint(dc, pixel, halfWidth, colour);
        }
        // Polled after the sample, so the points found before the key still give a centroid,
        // although Succeeded then returns false.
        if (keys.Poll() != 0) {
            result.stopped = true;
            break;
        }
    }
    if (result.hits > 0) {
        const Real n = static_cast<Real>(result.hits);
        result.centroid = {sum.x / n, sum.y / n, sum.z / n};
    }
    return result;
}

RegionSample SampleRegionOnScreen(TPlotWin& w, int entry, bool drawPoints) {
    TClientDC dc(w);
    // The cached picture covers the points left by an earlier sampling.
    w.BlitLayer(kComposedLayer, dc);
    return SampleRegion(w, dc, entry, drawPoints);
}
