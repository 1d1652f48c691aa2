/*
 * Turns the graphs of plot entries into axis-parallel boxes, stored in the entries' boxMin and
 * boxMax. RecomputeEntryBox handles one entry: it passes intersection curves to their own routine,
 * meshes to ComputeSurfaceBox and the rest to ComputeCurveBox, then applies margin, aspect limit
 * and origin. The entry's option byte steers this path, because an automatic box is replaced while
 * a fixed one stays and bounds the nodes instead. VisibleEntriesBox only joins the stored corners,
 * so changed entries have to be recomputed before it is called.
 */
#include "plot3d/SceneBoxEntries.h"

#include <cmath>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TrajectoryPainter.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/PointCache.h"
#include "plot3d/PointCacheLimit.h"
#include "plot3d/SurfaceNodes.h"

using namespace type_code;

namespace {

constexpr Real kPointBoxHalf = 0.25L;
constexpr Real kCurveMinExtent = 0.5L;
constexpr Real kSurfaceMinExtent = 1e-5L;
constexpr int kCurveSamples = 100;
constexpr int kCylindricalPoint = 1;
constexpr int kSphericalPoint = 2;

bool IsCurveBoxType(std::uint16_t type) {
    return type == kSpaceCurve || type == kSpaceSegment || type == kSpacePoint;
}

// The point entry's position: its three values in its coordinate kind, made cartesian.
bool PointPosition(TPlot11Win& w, const PlotItem& e, Point3& p) {
    ExprNode* const trees[3] = {e.trees[0].get(), e.trees[1].get(), e.trees[2].get()};
    Real v[3];
    if (!RealValues(w, trees, v))
        return false;
    p = {v[0], v[1], v[2]};
    if (e.typeChoice == kCylindricalPoint) {
        Point2 polar{p.x, p.y};
        if (!PolarPointToCartesian(polar))
            return false;
        p.x = polar.x;
        p.y = polar.y;
        return true;
    }
    return e.typeChoice != kSphericalPoint || SphericalToCartesian(p);
}

// The sampled curve's box; a component without a value takes the middle of the box so far.
SpaceBox SampledCurveBox(TPlot11Win& w, const PlotItem& e, int n) {
    SpaceBox box;
    for (int k = 0; k <= n; ++k) {
        w.SetVar(kSlotT, e.rangeMin1 + k * (e.rangeMax1 - e.rangeMin1) / n);
        // The corners of the empty box are opposite numbers, so a component missing at the first
        // sample counts as 0.
        Point3 p = Midpoint3(box.min, box.max);
        Real* coords[3] = {&p.x, &p.y, &p.z};
        for (int c = 0; c < 3; ++c) {
            Complex z;
            if (FiniteValue(w, e.trees[static_cast<std::size_t>(c)].get(), z))
                *coords[c] = z.re;
        }
        box.Add(p);
    }
    return box;
}

} // namespace

void ComputeCurveBox(TPlot11Win& w, int index) {
    PlotItem& e = w.Inventory[index];
    if (!HasAutoBox(e) || !IsCurveBoxType(e.type))
        return;
    if (e.type == kSpacePoint) {
        Point3 p;
        // A point without a value keeps the box it had.
        if (!PointPosition(w, e, p))
            return;
        const Point3 half{kPointBoxHalf, kPointBoxHalf, kPointBoxHalf};
        e.boxMin = p - half;
        e.boxMax = p + half;
        return;
    }
    // A segment is sampled only at the two ends of its range, a curve at 101 values of t.
    const SpaceBox box = SampledCurveBox(w, e, e.type == kSpaceCurve ? kCurveSamples : 1);
    e.boxMin = box.min;
    e.boxMax = box.max;
    // The minimum extent has to come before the margin, which is a share of the extent and would
    // add nothing to a flat axis: a curve with z = 3 throughout gets 2.5 to 3.5, then 2.49 to
    // 3.51.
    EnsureExtent3(e.boxMin, e.boxMax, kCurveMinExtent);
    WidenBoxMargin(e.boxMin, e.boxMax);
}

int MeshNodeCount(const PlotItem& e) {
    const int rows = e.meshDivisions1, columns = e.meshDivisions2;
    if (!MeshFitsPointCache(rows, columns))
        return 0;
    // Nodes are counted, not cells: 10 by 20 divisions need 11 * 21 = 231 entries in the cache.
    const int nodes = (rows + 1) * (columns + 1);
    return nodes <= int(e.points.size()) ? nodes : 0;
}

bool ComputeSurfaceBox(TPlot11Win& w, int index, bool evaluate) {
    PlotItem& e = w.Inventory[index];
    if (!e.IsMeshType(true) || MeshNodeCount(e) == 0)
        return true;
    const TFuncWin::SavedVariables saved(w);
    const MeshSize mesh = MeshSizeOf(e);
    const std::span<Point3> nodes(e.points.data(), std::size_t(mesh.Nodes()));
    // A node of a long formula may take a while: the loop polls the keys between the batches.
    StepKeys keys(w);
    // Without evaluate the stop is set from the start, so the callback below reports it at once
    // and polls no key. Once set, it stays set for the rest of the mesh.
    bool stopped = !evaluate;
    FillSurfaceNodes(w, index, mesh, {e.rangeMin1, e.rangeMax1, e.rangeMin2, e.rangeMax2}, nodes,
                     [&] { return stopped = stopped || keys.Poll() == kAbortKey; });
    const bool automatic = HasAutoBox(e);
    SpaceBox box;
    // An automatic box only reads the nodes; a fixed one rewrites them in the cache through the
    // reference.
    for (Point3& p : nodes) {
        if (automatic)
            box.Add(p);
        else
            p = PinOutsideBox(p, e.boxMin, e.boxMax);
    }
    if (automatic) {
        e.boxMin = box.min;
        e.boxMax = box.max;
    }
    // This applies to fixed boxes as well: a flat z = 2 becomes 1.99999 to 2.00001.
    EnsureExtent3(e.boxMin, e.boxMax, kSurfaceMinExtent);
    // False means that a key stopped this very call; a call without evaluate did what was asked
    // and returns true.
    return !stopped || !evaluate;
}

void RecomputeEntryBox(TPlot11Win& w, int index, bool axesShown) {
    PlotItem& e = w.Inventory[index];
    // An intersection curve is searched in its surfaces' overlap, which stand before it.
    if (e.type == kIntersectionCurveType && IsIntersectionKind(e.derivedKind)) {
        IntersectSourceBoxes(w.Inventory, index);
        return;
    }
    const bool mesh = e.IsMeshType(true);
    const auto compute = [&] {
        if (mesh)
            ComputeSurfaceBox(w, index);
        else
            ComputeCurveBox(w, index);
    };
    compute();
    // Types without a box from their graph keep theirs: a margin would grow it at every call.
    if (HasAutoBox(e) && (mesh || IsCurveBoxType(e.type))) {
        WidenBoxMargin(e.boxMin, e.boxMax);
        // With extents 1, 1 and 10 the z axis may be 3 * (1 + 1) = 6 long, so 0 to 10 becomes 2 to
        // 8. The box must be fixed before the second compute, or that would replace it with the
        // full one. The second pass then pins surface nodes to the short box, while for curves it
        // returns at once. Entries with a family are not shortened.
        if (e.familyOn == 0 && !LimitBoxAspect(e.boxMin, e.boxMax)) {
            AutoBox(e) = 0;
            compute();
        }
    }
    // The origin is taken in last, after the aspect limit, and also into fixed boxes: x from 2 to
    // 5 becomes 0 to 5.
    if (axesShown)
        WidenBox3(e.boxMin, Point3{0, 0, 0}, e.boxMax);
}

bool IsUsableBox(const Point3& boxMin, const Point3& boxMax) {
    const auto usable = [](Real lo, Real hi) {
        // A box without extent passes. The empty box fails although its corners are finite,
        // because its minimum lies above its maximum.
        return std::isfinite(lo) && std::isfinite(hi) && lo <= hi;
    };
    return usable(boxMin.x, boxMax.x) && usable(boxMin.y, boxMax.y) && usable(boxMin.z, boxMax.z);
}

SpaceBox VisibleEntriesBox(const PlotInventory& inventory) {
    SpaceBox box;
    for (int i = 0; i <= inventory.LastIndex; ++i) {
        const PlotItem& e = inventory[i];
        if (e.visible == 0)
            continue;
        box.Add(e.boxMin);
        box.Add(e.boxMax);
    }
    return box;
}
