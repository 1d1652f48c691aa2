/*
 * Answers for one surface entry at a time whether it stands between a point and the observer, by
 * passing the entry's data to a geometric test. For explicit, cylindrical and implicit surfaces
 * that test gets a callback which puts a trial point into the window's variables and evaluates the
 * entry's tree there. Parametric surfaces and planes are judged from their stored mesh nodes
 * instead, so these must be present.
 */
#include "plot3d/HiddenSurfaces.h"

#include <algorithm>
#include <span>

#include "formula/VarTable.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "plot3d/HiddenLineTests.h"

namespace {

constexpr int kZTree = 2;
constexpr int kImplicitTree = 3;

// The real value of the tree with the variables as they are set; false where it has none.
bool RealValue(TPlotWin& w, ExprNode* tree, Real& out) {
    Complex v;
    // On failure out keeps its old value, so a caller must look at the result before using it.
    if (!FiniteValue(w, tree, v))
        return false;
    out = v.re;
    return true;
}

Rect4 Domain(const PlotItem& e) {
    return {e.rangeMin1, e.rangeMax1, e.rangeMin2, e.rangeMax2};
}

} // namespace

int HiddenLineSamples(const TPlotWin& w) {
    // A setting of 0 or -5 gives 1, and 50000 gives 10000.
    return std::clamp<int>(w.HiddenLineDivisions, 1, kMaxHiddenLineSamples);
}

bool ExplicitEntryHides(TPlotWin& w, int i, const Point3& p) {
    const PlotItem& e = w.Inventory[i];
    ExprNode* f = e.trees[kZTree].get();
    return ExplicitHides(Domain(e), e.boxMin.z, e.boxMax.z, w.Observer, p, HiddenLineSamples(w),
                         [&](Real x, Real y, Real& z) {
                             w.SetVar(VarTable::kX, x);
                             w.SetVar(VarTable::kY, y);
                             return RealValue(w, f, z);
                         });
}

bool CylindricalEntryHides(TPlotWin& w, int i, const Point3& p) {
    const PlotItem& e = w.Inventory[i];
    ExprNode* f = e.trees[kZTree].get();
    const CylinderDomain dom{e.rangeMin1, e.rangeMax1, e.rangeMin2, e.rangeMax2};
    return CylinderHides(dom, e.boxMin.z, e.boxMax.z, w.Observer, p, HiddenLineSamples(w),
                         [&](Real r, Real t, Real& z) {
                             w.SetVar(kSlotR, r);
                             w.SetVar(kSlotT, t);
                             return RealValue(w, f, z);
                         });
}

bool ImplicitEntryHides(TPlotWin& w, int i, const Point3& p) {
    const PlotItem& e = w.Inventory[i];
    ExprNode* f = e.trees[kImplicitTree].get();
    return ImplicitHides(e.boxMin, e.boxMax, w.Observer, p, HiddenLineSamples(w),
                         [&](const Point3& q, Real& value) {
                             SetPointVars(w, w.Dimension, q);
                             return RealValue(w, f, value);
                         });
}

bool ParametricEntryHides(TPlotWin& w, int i, const Point3& p) {
    if (w.TestParametric == 0)
        return false;
    const PlotItem& e = w.Inventory[i];
    // The sight segment must meet the surface's box first.
    SightInterval part;
    // The entry's ranges are surface parameters here, not x and y, so the rectangle is taken from
    // the box. A miss spares the mesh test.
    if (!CutSightToBox({e.boxMin.x, e.boxMax.x, e.boxMin.y, e.boxMax.y}, e.boxMin.z, e.boxMax.z, p,
                       w.Observer - p, part))
        return false;
    return MeshHides(e.points, e.meshDivisions1, e.meshDivisions2, w.FlatnessFactor, w.Observer, p);
}

bool PlaneEntryHides(TPlotWin& w, int i, const Point3& p) {
    const PlotItem& e = w.Inventory[i];
    const int rows = e.meshDivisions1, columns = e.meshDivisions2;
    if (rows < 1 || columns < 1)
        return false;
    const std::size_t c = static_cast<std::size_t>(columns);
    // Nodes lie row by row, columns + 1 to a row. With 2 rows and 3 columns of cells there are 12
    // nodes, so last is 11.
    const std::size_t last = (static_cast<std::size_t>(rows) + 1) * (c + 1) - 1;
    // A mesh that is empty or too short hides nothing.
    if (e.points.size() <= last)
        return false;
    const std::span<const Point3> n(e.points);
    // The corners go round the edge, not crosswise: nodes 0, 3, 11 and 8 in the 2 by 3 example.
    return QuadHides(n[0], n[c], n[last], n[last - c], w.Observer, p);
}
