#include "plot2d/RevolutionIntegrals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;

namespace {

constexpr Real kPiValue = std::numbers::pi_v<Real>;
constexpr Real kUndefined = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kLeastNormal = 1e-8L; // |(a, b)| of an axis at least this: a^2 + b^2 >= 1e-16
constexpr Real kOnAxis = 1e-13L;     // shell limits nearer the axis count as on it

// A curve's coordinate trees (the entry's own), their derivatives and its variable.
struct CurveParts {
    const ExprNode* x = nullptr;
    const ExprNode* y = nullptr;
    std::array<TreePtr, 3> d; // x', y'
    unsigned slot = kIntegrateT;
    std::uint16_t code = kErrNotIntegrable;
};

CurveParts PartsOf(TFuncWin& w, const PlotItem& curve) {
    CurveParts p;
    const std::uint16_t t = curve.type;
    if (t != type_code::kExplicit && t != type_code::kPolar && t != type_code::kParametric)
        return p;
    const bool explicitCurve = t == type_code::kExplicit;
    p.slot = explicitCurve ? kIntegrateX : kIntegrateT;
    p.code = CurveVelocity(w, curve, 2, explicitCurve ? kVarX : kVarT, p.d);
    p.x = curve.trees[0].get();
    p.y = curve.trees[1].get();
    return p;
}

// The axis scaled so that (a, b) is a unit normal.
RevolutionAxis Unit(const RevolutionAxis& axis) {
    const Real n = std::hypot(axis.a, axis.b);
    return {axis.a / n, axis.b / n, axis.c / n};
}

// a x + b y - c: the signed distance of the curve point from a unit axis.
TreePtr Distance(const CurveParts& p, const RevolutionAxis& u) {
    return Sub(Add(Mul(Num(u.a), Copy(p.x)), Mul(Num(u.b), Copy(p.y))), Num(u.c));
}

// The integrand that the build function makes from the curve's parts, simplified.
template <class Build>
Integrand Made(TFuncWin& w, const PlotItem& curve, Build build) {
    CurveParts p = PartsOf(w, curve);
    Integrand r;
    r.code = p.code;
    if (p.code != kIntegrationDone)
        return r;
    r.tree = build(p);
    r.slot = p.slot;
    w.Simplify(r.tree.get());
    return r;
}

const PlotItem* EntryOf(TPlotWin& w, int i) {
    return i >= 0 && i <= w.Inventory.LastIndex ? &w.Inventory[i] : nullptr;
}

// No value: every sum NaN, and the code.
std::uint16_t Refused(TPlotWin& w, std::uint16_t code) {
    w.SumResults.fill(kUndefined);
    return code;
}

// The sums of the integrand with the caption of a long computation; SumResults[kSimpsonRule]
// becomes |factor * S|.
std::uint16_t AbsoluteSum(TPlotWin& w, const Integrand& f, Real factor) {
    Real& result = w.SumResults[kSimpsonRule];
    if (f.code != kIntegrationDone)
        return Refused(w, f.code);
    ProgressCaption caption(w);
    if (const std::uint16_t code = IntegrateSums(w, f.tree.get(), f.slot))
        return code;
    return FiniteResult(std::fabs(factor * result), result);
}

// The Simpson element of the sums over the range; SumLeft and SumRight become its ends.
std::uint16_t SimpsonOver(TPlotWin& w, ExprNode* f, RealRange r, Real& out) {
    w.SumLeft = r.from;
    w.SumRight = r.to;
    const std::uint16_t code = IntegrateSums(w, f, kIntegrateX);
    out = w.SumResults[kSimpsonRule];
    return code;
}

// The shell volume of [a, b] (measured from the axis) for the plain and the mirrored
// integrands: the part of the longer side without a mirror image, plus the part where both
// sides overlap, counted once. A part left of the axis counts positive.
std::uint16_t ShellVolume(TPlotWin& w, ExprNode* plain, ExprNode* mirrored, RealRange r,
                          Real& out) {
    const Real a = r.from;
    const Real b = r.to;
    if (a + kOnAxis > 0 || b < kOnAxis) {
        const std::uint16_t code = SimpsonOver(w, plain, r, out);
        if (b < kOnAxis)
            out = -out;
        return code;
    }
    Real alone = 0;
    std::uint16_t code =
        b > -a ? SimpsonOver(w, plain, {-a, b}, alone) : SimpsonOver(w, plain, {a, -b}, alone);
    if (b <= -a)
        alone = -alone;
    Real both = 0;
    if (code == kIntegrationDone)
        code = SimpsonOver(w, mirrored, {0, std::min(-a, b)}, both);
    out = alone + both;
    return code;
}

// SumLeft and SumRight as they were, when it ends.
class KeepInterval {
public:
    explicit KeepInterval(TPlotWin& w) : w_(w), left_(w.SumLeft), right_(w.SumRight) {}
    ~KeepInterval() {
        w_.SumLeft = left_;
        w_.SumRight = right_;
    }
    KeepInterval(const KeepInterval&) = delete;
    KeepInterval& operator=(const KeepInterval&) = delete;

private:
    TPlotWin& w_;
    Real left_;
    Real right_;
};

// A new integrand of the two graphs that the build function writes into a fresh node.
template <class Build>
TreePtr Between(Build build) {
    TreePtr tree{NewConstantNode(0)};
    build(tree.get());
    return tree;
}

} // namespace

bool IsLine(const RevolutionAxis& axis) {
    const Real normal = std::hypot(axis.a, axis.b);
    return std::isfinite(normal) && normal >= kLeastNormal && std::isfinite(axis.c);
}

Integrand VolumeIntegrand(TFuncWin& w, const PlotItem& curve, const RevolutionAxis& axis) {
    const RevolutionAxis u = Unit(axis);
    return Made(w, curve, [&](const CurveParts& p) {
        TreePtr turn = Sub(Mul(Num(u.a), Copy(p.d[1].get())), Mul(Num(u.b), Copy(p.d[0].get())));
        return Mul(Fn(kSquare, Distance(p, u)), std::move(turn));
    });
}

Integrand SurfaceIntegrand(TFuncWin& w, const PlotItem& curve, const RevolutionAxis& axis) {
    const RevolutionAxis u = Unit(axis);
    return Made(w, curve, [&](const CurveParts& p) {
        return Mul(Own(BuildNorm2(p.d[0].get(), p.d[1].get())), Fn(kAbs, Distance(p, u)));
    });
}

Integrand SectorIntegrand(TFuncWin& w, const PlotItem& curve) {
    return Made(w, curve, [](const CurveParts& p) {
        return Own(BuildDiff2(p.x, p.d[1].get(), p.y, p.d[0].get()));
    });
}

std::uint16_t VolumeOfRevolution(TPlotWin& w, int curve, const RevolutionAxis& axis) {
    const PlotItem* c = EntryOf(w, curve);
    if (!IsLine(axis))
        return Refused(w, kErrContradictory);
    return AbsoluteSum(w, c ? VolumeIntegrand(w, *c, axis) : Integrand{}, kPiValue);
}

std::uint16_t RevolutionSurface(TPlotWin& w, int curve, const RevolutionAxis& axis) {
    const PlotItem* c = EntryOf(w, curve);
    if (!IsLine(axis))
        return Refused(w, kErrContradictory);
    return AbsoluteSum(w, c ? SurfaceIntegrand(w, *c, axis) : Integrand{}, 2 * kPiValue);
}

std::uint16_t SectorArea(TPlotWin& w, int curve) {
    const PlotItem* c = EntryOf(w, curve);
    return AbsoluteSum(w, c ? SectorIntegrand(w, *c) : Integrand{}, 0.5L);
}

std::uint16_t VolumeBetweenGraphs(TPlotWin& w, int f, int g, TurnAxis axis, Real c) {
    const PlotItem* upper = EntryOf(w, f);
    const PlotItem* lower = EntryOf(w, g);
    const auto graph = [](const PlotItem* e) {
        return e && e->type == type_code::kExplicit ? e->trees[1].get() : nullptr;
    };
    const ExprNode* fy = graph(upper);
    const ExprNode* gy = graph(lower);
    Real& result = w.SumResults[kSimpsonRule];
    if (!fy || !gy || !std::isfinite(c))
        return Refused(w, fy && gy ? kErrStripsOutOfRange : kErrNotIntegrable);
    const KeepInterval keep(w);
    const RealRange entered{w.SumLeft, w.SumRight};
    ProgressCaption caption(w);
    Real volume = 0;
    std::uint16_t code = kIntegrationDone;
    if (axis == TurnAxis::Horizontal) {
        const TreePtr washer = Between([&](ExprNode* t) { w.BuildWasherIntegrand(t, fy, gy, c); });
        code = SimpsonOver(w, washer.get(), entered, volume);
    } else {
        const TreePtr plain =
            Between([&](ExprNode* t) { w.BuildShellIntegrand(t, fy, gy, c, false); });
        const TreePtr mirrored =
            Between([&](ExprNode* t) { w.BuildShellIntegrand(t, fy, gy, c, true); });
        code =
            ShellVolume(w, plain.get(), mirrored.get(), {entered.from - c, entered.to - c}, volume);
    }
    if (code != kIntegrationDone)
        return code;
    return FiniteResult(volume, result);
}
