/*
 * Keeps a window's scene box, observer and 2-D view in step. A changed box leads to the observer
 * clamp and then the scaled observer; fitting recomputes the projection before it measures the
 * box.
 */
#include "plot3d/FitWindow.h"

#include "graphcore/Plot11Win.h"
#include "plot3d/FitView.h"
#include "plot3d/Observer.h"
#include "plot3d/SceneBoxEntries.h"

bool RecomputeSceneBox(TPlot11Win& w) {
    // An untaken box leaves the observer as it is.
    if (!TakeSceneBox(w, VisibleEntriesBox(w.Inventory), w.HiddenLineTolerance))
        return false;
    ClampObserverDistance(w);
    RefreshScaledObserver(w);
    return true;
}

bool ClampObserverDistance(TPlot11Win& w) {
    const ObserverLimits limits{[&w](const Point3& p) { return w.InsideXYBox(p); },
                                [&w](const Point3& p) { return w.BeyondViewerLimit(p); }};
    return ClampObserverDistance(static_cast<Projection&>(w), limits);
}

void ComputeViewGeometry(TPlot11Win& w) {
    ComputeViewGeometry(static_cast<Projection&>(w));
}

void FitToWindow(TPlot11Win& w, const AxisEnds* axes) {
    Point3 lo = w.BoxMin, hi = w.BoxMax;
    if (axes) {
        // The axes may lie outside the scene box, so the origin and both ends are taken in.
        WidenBox3(lo, Point3{0, 0, 0}, hi);
        WidenBox3(lo, axes->positive, hi);
        WidenBox3(lo, axes->negative, hi);
    }
    // Saved before SetViewBox, since ViewScaleChanged needs the old and new sizes.
    const Real oldHalfWidth = w.View.halfWidth, oldHalfHeight = w.View.halfHeight;
    ComputeViewGeometry(w);
    const ViewTarget t = FitTarget(w, lo, hi);
    w.SetViewBox(t.centre.x, t.centre.y, t.halfWidth, t.halfHeight, false);
    w.UpdateAxisMetrics();
    w.ViewScaleChanged(w.View.halfWidth, w.View.halfHeight, oldHalfWidth, oldHalfHeight);
}
