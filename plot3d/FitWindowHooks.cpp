// The 3-D window's hooks of the scene geometry: entry boxes, the scene box, the fitted view,
// the observer and the arrow primitive, handed to the plain scene objects.
#include "plot3d/Arrow3D.h"
#include "plot3d/FitWindow.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/Observer.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SceneBoxEntries.h"

namespace {

// The document's scene box has an extent on every axis.
bool HasExtent(const Point3& lo, const Point3& hi) {
    const Point3 e = hi - lo;
    return e.x >= kMinBoxExtent && e.y >= kMinBoxExtent && e.z >= kMinBoxExtent &&
           e.x + e.y + e.z < kEmptyBoxBound;
}

} // namespace

void TPlotRWin::ComputeViewGeometry() {
    ::ComputeViewGeometry(*this);
}

Point3 TPlotRWin::UnprojectPoint(Real u, Real v) const {
    return ::UnprojectPoint(*this, u, v);
}

void TPlotRWin::FitToWindow() {
    if (Axes.axesShown && SetAxisLength == 0)
        ComputeAxisEnds();
    ::FitToWindow(*this, Axes.axesShown ? &AxesAndBox.axisEnds : nullptr);
}

void TPlotRWin::ComputeCurveBox(int index) {
    ::ComputeCurveBox(*this, index);
}

bool TPlotRWin::ComputeSurfaceBox(int index, bool evaluate) {
    return ::ComputeSurfaceBox(*this, index, evaluate);
}

bool TPlotRWin::RecomputeSceneBox() {
    const bool changed = ::RecomputeSceneBox(*this);
    if (changed)
        RefreshObserverFields();
    return changed;
}

bool TPlotRWin::ClampObserverDistance() {
    const bool moved = ::ClampObserverDistance(*this);
    RefreshObserverFields();
    return moved;
}

void TPlotRWin::RecomputeScene(int index) {
    RecomputeEntryBox(*this, index, Axes.axesShown);
    RecomputeSceneBox();
    FitToWindow();
}

void TPlotRWin::RecomputeScene() {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        RecomputeEntryBox(*this, i, Axes.axesShown);
    RecomputeSceneBox();
    FitToWindow();
}

void TPlotRWin::RecomputeBoxes() {
    RecomputeBoxes(false);
}

void TPlotRWin::RecomputeBoxes(bool keepStoredBoxes) {
    bool stopped = false;
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        PlotItem& e = Inventory[i];
        const Point3 storedMin = e.boxMin, storedMax = e.boxMax;
        const bool keep = keepStoredBoxes && IsUsableBox(storedMin, storedMax);
        if (e.IsMeshType(true))
            stopped = !ComputeSurfaceBox(i, !stopped) || stopped;
        else if (!keep)
            ComputeCurveBox(i);
        if (keep) {
            e.boxMin = storedMin;
            e.boxMax = storedMax;
            continue;
        }
        // A parameter moves the curve of two surfaces with them: its box follows, and start
        // points it left are searched again.
        if (e.type == kIntersectionCurveType && IsIntersectionKind(e.derivedKind)) {
            IntersectSourceBoxes(Inventory, i);
            DropStartsOffCurve(i);
        }
    }
}

void TPlotRWin::FileLoaded() {
    // A document that carries its scene box carries the boxes its entries were drawn in, margins
    // included: computed again, a box would lose its margin and the nodes on its faces, which
    // the fast drawing leaves out, with it.
    const bool sceneStored = HasExtent(BoxMin, BoxMax);
    RecomputeBoxes(sceneStored);
    if (SetAxisLength != 0)
        AxesAndBox.axisEnds = {SavedBoxMax, SavedBoxMin};
    if (sceneStored) {
        BoxCentre = Midpoint3(BoxMin, BoxMax);
        SetupView();
        HiddenLineTolerance = SightShiftOf(*this);
    } else {
        RecomputeSceneBox();
    }
    ComputeBoxScales();
    RefreshScaledObserver(*this);
    ComputeViewGeometry();
    // The surface tools left open list the entries of the document just read, or close when
    // it has none they take.
    CloseToolDialogs(false);
    RefillTool3DLists();
}

void TPlotRWin::ViewerMoved(bool fit) {
    TClientDC dc(*this);
    if (fit)
        FitToWindow();
    InvalidateLayer(kGraphLayer);
    DrawPicture(dc);
}

void TPlotRWin::DrawLineHelper(TDC& dc, const Point2& a, const Point2& b, Real headLength,
                               const PenSpec&, bool clip, bool shaft) {
    DrawWindowArrow(*this, dc, a, b, headLength, clip, shaft);
}
