#include "plot2d/IntersectSearch.h"

#include <algorithm>
#include <cmath>

#include "framework/funcwin/FuncWin.h"
#include "graphcore/TreeParts.h"
#include "plot2d/SubintervalSearch.h"

using namespace tree_parts;

namespace {

// |D| at a touching crossing, where D does not change sign.
constexpr Real kTouchingZero = 1e-16L;

constexpr unsigned SlotOf(NodeCode code) {
    return code - kVarAt;
}

using enum CrossingKind;

// The graph followed along its variable and the graph whose equation is solved.
struct Pairing {
    const CrossingGraph* along = nullptr;
    const CrossingGraph* other = nullptr;
    NodeCode variable = kVarX;
    Real lo = 0;
    Real hi = 0;
};

Pairing PairingOf(int crossingCase, const CrossingGraph& f, const CrossingGraph& g) {
    // Cases whose followed graph is f; in the others it is g.
    constexpr int kAlongF[] = {0, 2, 3, 6, 9, 12, 13};
    const bool alongF =
        std::find(std::begin(kAlongF), std::end(kAlongF), crossingCase) != std::end(kAlongF);
    Pairing p{alongF ? &f : &g, alongF ? &g : &f};
    switch (p.along->kind) {
    case Curve: p.variable = kVarT; break;
    case Vertical: p.variable = kVarY; break;
    default: p.variable = kVarX; break;
    }
    p.lo = p.along->kind == Vertical ? p.along->yLo : p.along->lo;
    p.hi = p.along->kind == Vertical ? p.along->yHi : p.along->hi;
    if (p.along->kind == Explicit && p.other->kind == Explicit) {
        p.lo = std::max(p.lo, p.other->lo);
        p.hi = std::min(p.hi, p.other->hi);
    }
    return p;
}

// The other graph's equation, zero on it: y(X) - Y, F(X, Y) or X - c.
TreePtr Residual(const CrossingGraph& other) {
    switch (other.kind) {
    case Explicit: return Sub(Copy(other.y), Leaf(kVarY));
    case Implicit: return Copy(other.implicit);
    case Vertical: return Sub(Leaf(kVarX), Num(other.verticalX));
    default: return nullptr;
    }
}

// The residual at the point of the followed graph: D(variable) = 0 where they meet.
TreePtr Difference(const Pairing& p) {
    TreePtr d = Residual(*p.other);
    if (!d)
        return nullptr;
    const CrossingGraph& a = *p.along;
    switch (a.kind) {
    case Explicit: SubstituteVar(d.get(), kVarY, a.y); break;
    case Curve:
        SubstituteVar(d.get(), kVarX, a.curveX);
        SubstituteVar(d.get(), kVarY, a.curveY);
        break;
    case Vertical: {
        const TreePtr c = Num(a.verticalX);
        SubstituteVar(d.get(), kVarX, c.get());
        break;
    }
    default: return nullptr;
    }
    return d;
}

bool ValueAt(TFuncWin& w, ExprNode* tree, Real& out) {
    if (!tree || !w.Evaluate(tree) || !std::isfinite(tree->value.re))
        return false;
    out = tree->value.re;
    return true;
}

// The point of the followed graph where its variable (already set) has the value s.
bool PointOf(TFuncWin& w, const CrossingGraph& a, Real s, Point2& p) {
    switch (a.kind) {
    case Explicit: p.x = s; return ValueAt(w, a.y, p.y);
    case Curve: return ValueAt(w, a.curveX, p.x) && ValueAt(w, a.curveY, p.y);
    case Vertical: p = {a.verticalX, s}; return true;
    default: return false;
    }
}

// The direction of the graph at the window's variables; NaN where it has no value.
Point2 DirectionOf(TFuncWin& w, const CrossingGraph& g) {
    constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
    Point2 d{nan, nan};
    switch (g.kind) {
    case Explicit:
        if (ValueAt(w, g.slope, d.y))
            d.x = 1;
        break;
    case Curve:
        if (!ValueAt(w, g.curveDX, d.x) || !ValueAt(w, g.curveDY, d.y))
            d = {nan, nan};
        break;
    case Vertical: d = {0, 1}; break;
    case Implicit: {
        Real fx = 0, fy = 0;
        if (ValueAt(w, g.implicitDX, fx) && ValueAt(w, g.implicitDY, fy))
            d = {-fy, fx};
        break;
    }
    default: break;
    }
    return d;
}

// The other graph is there at the point: inside an explicit graph's x-range or a vertical
// piece's y-range. A line is there wherever its equation holds, also off the view, except
// where an explicit graph meets a vertical line: that crossing counts inside the line's drawn
// y-range only.
bool OnOtherGraph(const CrossingGraph& along, const CrossingGraph& other, const Point2& p,
                  Real slack) {
    if (other.unbounded && !(along.kind == Explicit && other.kind == Vertical))
        return true;
    switch (other.kind) {
    case Explicit: return p.x >= other.lo - slack && p.x <= other.hi + slack;
    case Vertical: return p.y >= other.yLo - slack && p.y <= other.yHi + slack;
    default: return true;
    }
}

// The crossing at the parameter s; false when the point has no value or lies off the other
// graph.
bool CrossingAt(TFuncWin& w, const Pairing& p, Real s, Real slack, Crossing& out) {
    const TFuncWin::SavedVariables saved(w);
    w.SetVar(SlotOf(p.variable), s);
    Point2 point;
    bool ok = PointOf(w, *p.along, s, point) && OnOtherGraph(*p.along, *p.other, point, slack);
    if (ok) {
        w.SetVar(SlotOf(kVarX), point.x);
        w.SetVar(SlotOf(kVarY), point.y);
        if (p.variable == kVarT)
            w.SetVar(SlotOf(kVarT), s);
        out = {point, AngleBetween(DirectionOf(w, *p.along), DirectionOf(w, *p.other)), s};
    }
    return ok;
}

} // namespace

int CrossingCase(CrossingKind f, CrossingKind g) {
    // Rows f, columns g, both in the order explicit, vertical, curve, implicit.
    constexpr int kCases[4][4] = {
        {0, 12, 1, 2},
        {4, -1, 5, 6},
        {9, 13, -1, 3},
        {10, 14, 11, kBothImplicitCase},
    };
    const auto index = [](CrossingKind k) { return static_cast<int>(k) - 1; };
    if (f == None || g == None)
        return kNoCrossingCase;
    return kCases[index(f)][index(g)];
}

Real AngleBetween(Point2 a, Point2 b) {
    // Scaled to a largest component of 1, so short directions keep their angle.
    const auto scaled = [](Point2& v) {
        const Real m = std::max(std::fabs(v.x), std::fabs(v.y));
        if (!std::isfinite(m) || m == 0)
            return false;
        v = {v.x / m, v.y / m};
        return true;
    };
    if (!scaled(a) || !scaled(b))
        return std::numeric_limits<Real>::quiet_NaN();
    return std::fabs(AngleAtVertex2(a, {0, 0}, b));
}

int FindNextCrossing(TFuncWin& w, const CrossingGraph& f, const CrossingGraph& g, Real tolerance,
                     std::int16_t& subinterval, Crossing& out) {
    const int crossingCase = CrossingCase(f.kind, g.kind);
    if (crossingCase == kNoCrossingCase || crossingCase == kBothImplicitCase)
        return kCrossingNotFound;
    const Pairing p = PairingOf(crossingCase, f, g);
    // An explicit graph meets a vertical line at its x, if at all.
    if (p.other->kind == Vertical && p.along->kind == Explicit) {
        const Real c = p.other->verticalX;
        const bool inside = c >= p.lo && c <= p.hi;
        return inside && CrossingAt(w, p, c, tolerance, out) ? kCrossingFound : kCrossingNotFound;
    }
    const TreePtr d = Difference(p);
    if (!d)
        return kCrossingNotFound;
    TreePtr slope;
    if (!w.Differentiate(d.get(), p.variable, slope))
        slope.reset();
    w.SetSolverTolerance(tolerance);
    // A change of sign of D counts where the bisection closed on it (its value is small
    // there); a touching crossing where D' changes sign and D vanishes. The point must lie on
    // the other graph too.
    TreeZeroJudge zero(w, d.get(), slope.get(), SlotOf(p.variable), kNoBound, kTouchingZero);
    const auto judge = [&](Real a, Real b, Real& s) {
        const PieceOutcome outcome = zero.Judge(a, b, s);
        if (outcome == PieceOutcome::Accepted && !CrossingAt(w, p, s, tolerance, out))
            return PieceOutcome::Rejected;
        return outcome;
    };
    return SearchSubintervals(p.lo, p.hi, subinterval, judge).code;
}
