/*
 * Turns a plot entry into the record the crossing search works on, choosing a builder by the
 * entry's type. Explicit, polar, parametric and implicit entries pass on their trees and ranges as
 * they stand, while segments and lines first have their coefficient trees evaluated in the window
 * and may come out vertical. Kind None tells the caller there is nothing to search. The tree
 * pointers are borrowed, so the entry must outlive the result and keep its trees.
 */
#include "plot2d/IntersectGraph.h"

#include <algorithm>
#include <cmath>

#include "base/GlobalConstants.h"
#include "framework/funcwin/FuncWin.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"

using namespace type_code;

namespace {

// The real parts of the trees' values; false when one is missing or has no finite value.
template <std::size_t N>
bool ValuesOf(TFuncWin& w, const PlotItem& e, const int (&slots)[N], Real (&out)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        ExprNode* tree = e.trees[slots[k]].get();
        if (!tree || !w.Evaluate(tree) || !std::isfinite(tree->value.re))
            return false;
        out[k] = tree->value.re;
    }
    return true;
}

CrossingGraph ExplicitOf(const PlotItem& e, int yTree, Real lo, Real hi) {
    CrossingGraph g;
    if (!e.trees[yTree])
        return g;
    g.kind = CrossingKind::Explicit;
    g.y = e.trees[yTree].get();
    // May be null, since only the y tree is checked: crossings are still found, but their angle is
    // then NaN.
    g.slope = e.trees[5].get();
    g.lo = lo;
    g.hi = hi;
    return g;
}

CrossingGraph VerticalOf(Real x, Real yLo, Real yHi) {
    CrossingGraph g;
    g.kind = CrossingKind::Vertical;
    g.verticalX = x;
    g.lo = g.hi = x;
    g.yLo = yLo;
    g.yHi = yHi;
    return g;
}

// The segment between its end points (a; b) and (c; d).
CrossingGraph SegmentOf(TFuncWin& w, const PlotItem& e) {
    Real v[4];
    if (!ValuesOf(w, e, {0, 1, 2, 3}, v))
        return {};
    const Real yLo = std::min(v[1], v[3]), yHi = std::max(v[1], v[3]);
    // Ends with the same x leave no x-range to follow, so the piece is described by its y-range
    // instead.
    if (std::fabs(v[2] - v[0]) <= kNearZero)
        return VerticalOf(std::min(v[0], v[2]), yLo, yHi);
    // Ends may come in either order: (3; 1) and (1; 5) give x from 1 to 3 and y from 1 to 5.
    CrossingGraph g = ExplicitOf(e, 6, std::min(v[0], v[2]), std::max(v[0], v[2]));
    g.yLo = yLo;
    g.yHi = yHi;
    return g;
}

// The line ax + by = c across the view.
CrossingGraph LineOf(TFuncWin& w, const PlotItem& e, const Rect4& view) {
    Real v[3];
    if (!ValuesOf(w, e, {0, 1, 2}, v))
        return {};
    const Real a = v[0], b = v[1], c = v[2];
    // Tested before a, so only a line without a y term becomes vertical: 2x + 0y = 6 gives x = 3.
    if (std::fabs(b) > kNearZero) {
        CrossingGraph g = ExplicitOf(e, 6, view.xMin, view.xMax);
        g.yLo = view.yMin;
        g.yHi = view.yMax;
        g.unbounded = true;
        return g;
    }
    if (std::fabs(a) > kNearZero) {
        CrossingGraph g = VerticalOf(c / a, view.yMin, view.yMax);
        g.unbounded = true;
        return g;
    }
    return {};
}

CrossingGraph CurveOf(const PlotItem& e) {
    CrossingGraph g;
    if (!e.trees[0] || !e.trees[1])
        return g;
    g.kind = CrossingKind::Curve;
    g.curveX = e.trees[0].get();
    g.curveY = e.trees[1].get();
    g.curveDX = e.trees[4].get();
    g.curveDY = e.trees[5].get();
    g.lo = e.rangeMin1;
    g.hi = e.rangeMax1;
    return g;
}

CrossingGraph ImplicitOf(const PlotItem& e) {
    CrossingGraph g;
    if (!e.trees[2])
        return g;
    g.kind = CrossingKind::Implicit;
    g.implicit = e.trees[2].get();
    g.implicitDX = e.trees[4].get();
    g.implicitDY = e.trees[5].get();
    return g;
}

} // namespace

CrossingGraph DescribeCrossingGraph(TFuncWin& w, const PlotItem& entry, const Rect4& view) {
    switch (entry.type) {
    case kExplicit: return ExplicitOf(entry, 1, entry.rangeMin1, entry.rangeMax1);
    case kPolar:
    case kParametric: return CurveOf(entry);
    case kImplicit: return ImplicitOf(entry);
    case kSegment: return SegmentOf(w, entry);
    case kLine: return LineOf(w, entry, view);
    default: return {};
    }
}
