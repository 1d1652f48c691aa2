// The trees of an intersection curve from its two surfaces: the equation of its projection on
// a coordinate plane, the lifting of that projection onto the surfaces, and its tangent, the
// cross product of the two surface normals. Start points that no longer lie on the rebuilt
// curve are dropped, and the curve is searched again.
#include <algorithm>
#include <array>
#include <cmath>

#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/SurfaceTrees.h"
#include "graphcore/TreeParts.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/PlotRWin.h"

using namespace type_code;
using tree_parts::Copy;
using tree_parts::Num;

namespace {

using TreeTriple3 = std::array<TreePtr, 3>;

// A start point counts as on the curve when the equation is at most this there and the
// lifting gives its coordinate within this (relative above 1).
constexpr Real kOnCurveTolerance = 0.001L;

constexpr NodeCode kCoordinateVars[3] = {kVarX, kVarY, kVarZ};

// The three nodes of a plane's mesh that give its normal and its point: node 0, node 1 and
// the first node of the second row, evaluated from the plane's trees at the mesh parameters
// (so they do not wait for the mesh cache, which a document read has not filled yet).
struct PlaneNodes {
    Point3 p0, p1, p2;
};

bool PlaneNodesOf(TPlotRWin& w, int plane, PlaneNodes& nodes) {
    const PlotItem& e = w.Inventory[plane];
    if (e.meshDivisions1 < 1 || e.meshDivisions2 < 1)
        return false;
    const Real dt = (e.rangeMax1 - e.rangeMin1) / e.meshDivisions1;
    const Real du = (e.rangeMax2 - e.rangeMin2) / e.meshDivisions2;
    const TFuncWin::SavedVariables saved(w);
    const bool ok = w.ProjectSurfacePoint(plane, nodes.p0, e.rangeMin1, e.rangeMin2) &&
                    w.ProjectSurfacePoint(plane, nodes.p1, e.rangeMin1, e.rangeMin2 + du) &&
                    w.ProjectSurfacePoint(plane, nodes.p2, e.rangeMin1 + dt, e.rangeMin2);
    return ok;
}

TreeTriple3 ConstantTrees(const Point3& v) {
    return {Num(v.x), Num(v.y), Num(v.z)};
}

TreeTriple3 DerivativeCopies(const PlotItem& surface) {
    return {Copy(surface.trees[4].get()), Copy(surface.trees[5].get()),
            Copy(surface.trees[6].get())};
}

// The plane's normal as constant trees, stored in the curve. A plane whose nodes do not
// evaluate keeps the stored normal.
TreeTriple3 PlaneNormal(PlotItem& curve, bool second, const PlaneNodes* nodes) {
    if (nodes)
        StorePlaneNormal(curve, second, MeshNormal(nodes->p0, nodes->p1, nodes->p2));
    return ConstantTrees(StoredPlaneNormal(curve, second));
}

// The implicit form of the plane (solve false) or the plane solved for a coordinate, with the
// coordinate in mode (1 x, 2 y, 3 z; below 1 when its normal is degenerate).
TreePtr PlaneTree(const PlaneNodes* nodes, bool solve, std::int32_t& mode) {
    mode = solve ? 1 : 0;
    if (!nodes) {
        mode = -6;
        return nullptr;
    }
    return PlaneEquationTree(nodes->p0, nodes->p1, nodes->p2, mode);
}

} // namespace

bool TPlotRWin::ComputeIntersectionCurve(int index) {
    if (!HasEntry(index))
        return false;
    PlotItem& e = Inventory[index];
    if (e.type != kIntersectionCurveType || !IsIntersectionKind(e.derivedKind) ||
        !HasEntry(e.firstSource) || !HasEntry(e.secondSource) || e.firstSource >= index ||
        e.secondSource >= index)
        return false;
    const PlotItem& a = Inventory[e.firstSource];
    const PlotItem& b = Inventory[e.secondSource];
    // A document may pair surfaces that do not have this kind: such a curve has nothing to
    // draw, and no start points to trace along trees it does not have.
    SurfacePair pair{e.firstSource, e.secondSource, a.type, b.type, 0};
    if (!MeetsInCurve(a.type) || !MeetsInCurve(b.type) || OrderSurfacePair(pair) != kErrNone ||
        pair.first != e.firstSource || pair.kind != e.derivedKind) {
        for (TreePtr& tree : e.trees)
            tree.reset();
        e.FreeAttachedItems();
        e.paramOption = 0;
        return false;
    }

    const std::int16_t kind = e.derivedKind;
    // The curve follows its surfaces' parameters; it has no family of its own to search.
    e.familyOn = 0;
    const bool planeA = kind == kIntersectPlaneExplicit || kind == kIntersectPlanes;
    const bool planeB = kind == kIntersectImplicitPlane || kind == kIntersectPlanes;
    PlaneNodes nodesA, nodesB;
    const PlaneNodes* pa = planeA && PlaneNodesOf(*this, e.firstSource, nodesA) ? &nodesA : nullptr;
    const PlaneNodes* pb =
        planeB && PlaneNodesOf(*this, e.secondSource, nodesB) ? &nodesB : nullptr;

    // The tangent: normal of A x normal of B.
    const TreeTriple3 na = planeA ? PlaneNormal(e, false, pa) : DerivativeCopies(a);
    const TreeTriple3 nb = planeB ? PlaneNormal(e, true, pb) : DerivativeCopies(b);
    const TreeCRef ra[3] = {na[0].get(), na[1].get(), na[2].get()};
    const TreeCRef rb[3] = {nb[0].get(), nb[1].get(), nb[2].get()};
    ExprNode* cross[3] = {};
    BuildCross3(cross, ra, rb);
    for (int k = 0; k < 3; ++k)
        e.trees[std::size_t(4 + k)].reset(cross[k]);

    // The projection's equation and the lifting L of the dependent coordinate k.
    int k = 2;
    TreePtr lift = Copy(b.trees[2].get());
    TreePtr equation;
    std::int32_t mode = 0;
    switch (kind) {
    case kIntersectExplicit:
        equation = tree_parts::Sub(Copy(a.trees[2].get()), Copy(b.trees[2].get()));
        break;
    case kIntersectImplicitExplicit:
        equation.reset(SubstitutedCopy(a.trees[3].get(), kVarZ, b.trees[2].get()));
        break;
    case kIntersectPlaneExplicit: {
        const TreePtr p = PlaneTree(pa, false, mode);
        if (p)
            equation.reset(SubstitutedCopy(p.get(), kVarZ, b.trees[2].get()));
        break;
    }
    default: { // 146, 147: B is solved for a coordinate
        lift = PlaneTree(pb, true, mode);
        k = mode >= 1 ? mode - 1 : 2;
        if (mode < 1)
            lift = Num(0);
        std::int32_t implicitMode = 0;
        const TreePtr p = kind == kIntersectPlanes ? PlaneTree(pa, false, implicitMode) : nullptr;
        const ExprNode* f = kind == kIntersectPlanes ? p.get() : a.trees[3].get();
        if (f)
            equation.reset(SubstitutedCopy(f, kCoordinateVars[k], lift.get()));
        break;
    }
    }
    e.trees[3] = std::move(equation);
    e.gridColour = static_cast<std::int16_t>(k - 2);
    // Only the dependent coordinate has a tree; a rebuild may have changed which one it is.
    for (int c = 0; c < 3; ++c)
        e.trees[std::size_t(c)].reset();
    e.trees[std::size_t(k)] = std::move(lift);

    DescribeEntry(index);
    IntersectSourceBoxes(Inventory, index);
    DropStartsOffCurve(index);
    return true;
}

bool TPlotRWin::StartOnCurve(int index, const Point3& p) {
    PlotItem& e = Inventory[index];
    const int k = DependentCoordinate(e);
    if (!e.trees[3] || k < 0)
        return false;
    SetPointVars(p);
    Complex f, lifted;
    if (!FiniteValue(*this, e.trees[3].get(), f) || std::fabs(f.re) > kOnCurveTolerance ||
        !FiniteValue(*this, e.trees[std::size_t(k)].get(), lifted))
        return false;
    const Real at = k == 0 ? p.x : k == 1 ? p.y : p.z;
    return std::fabs(lifted.re - at) <= kOnCurveTolerance * std::max(Real(1), std::fabs(at));
}

void TPlotRWin::DropStartsOffCurve(int index) {
    PlotItem& e = Inventory[index];
    if (e.attached.empty())
        return;
    const auto before = e.attached.size();
    {
        const SavedVariables saved(*this);
        std::erase_if(e.attached,
                      [&](const PlotSubRec& s) { return !StartOnCurve(index, s.start); });
    }
    if (e.attached.size() != before)
        e.paramOption = 1; // the next drawing searches the curve again
}
