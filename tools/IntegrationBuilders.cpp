/*
 * Builds the integrands for arc length, line integral, flux and surface area as formula trees and
 * integrates them numerically. The builders take derivatives of the curve or surface, put its
 * position into the field where there is one, and join the parts to a dot product or a norm. They
 * return an Integrand that owns its tree or carries an error code. The functions working with
 * inventory indices look up the entries, call a builder and pass its tree to the integrator only
 * if the code is kIntegrationDone.
 */
#include "tools/IntegrationBuilders.h"

#include <array>
#include <limits>

#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"

namespace {

using namespace type_code;
using Trees3 = std::array<TreePtr, 3>;
using Refs3 = std::array<const ExprNode*, 3>;

constexpr Real kUndefined = std::numeric_limits<Real>::quiet_NaN();

// The pointers are borrowed and hold only as long as the trees in t.
Refs3 Refs(const Trees3& t) {
    return {t[0].get(), t[1].get(), t[2].get()};
}

// For a curve or surface these trees are its coordinates. A plane curve's third pointer may be
// null, so callers must use only the first d.
Refs3 Position(const PlotItem& e) {
    return {e.trees[0].get(), e.trees[1].get(), e.trees[2].get()};
}

// The entry has its trees 0 .. d - 1.
bool HasTrees(const PlotItem& e, int d) {
    for (int k = 0; k < d; ++k)
        if (!e.trees[k])
            return false;
    return true;
}

// The derivatives of the curve's trees 0 .. d - 1 by its variable: its own derivative trees 4 ..
// where compiling made them, else made here (derived entries may come without them).
std::uint16_t Velocity(TFuncWin& w, const PlotItem& curve, int d, NodeCode variable, Trees3& v) {
    // Checked first, so after a success callers may rely on the curve's trees 0 .. d - 1 as well
    // as on v.
    if (!HasTrees(curve, d))
        return kErrNotIntegrable;
    for (int k = 0; k < d; ++k) {
        // An existing derivative tree is cloned because v must own its trees. Otherwise x = cos(T)
        // is differentiated here to -sin(T), and a failure or an empty result ends with
        // kErrNoDerivative.
        if (const ExprNode* own = curve.trees[4 + k].get())
            v[k].reset(CloneTree(own));
        else if (!w.Differentiate(curve.trees[k].get(), variable, v[k]) || !v[k])
            return kErrNoDerivative;
    }
    return kIntegrationDone;
}

// r_t x r_u of a parametric surface.
std::uint16_t Normal(TFuncWin& w, const PlotItem& surface, Trees3& normal) {
    if (surface.type != kParamSurface || !HasTrees(surface, 3))
        return kErrNotIntegrable;
    // Partial derivatives by T and by U, three components each; one that cannot be formed ends the
    // whole calculation.
    Trees3 rt, ru;
    for (int k = 0; k < 3; ++k)
        if (!w.Differentiate(surface.trees[k].get(), kVarT, rt[k]) || !rt[k] ||
            !w.Differentiate(surface.trees[k].get(), kVarU, ru[k]) || !ru[k])
            return kErrNoDerivative;
    ExprNode* cross[3] = {};
    // The order of the factors sets the direction of the normal. Swapping them would reverse the
    // sign of every flux but leave the area unchanged.
    BuildCross3(cross, Refs(rt).data(), Refs(ru).data());
    for (int k = 0; k < 3; ++k)
        normal[k].reset(cross[k]);
    return kIntegrationDone;
}

// The field's components 0 .. d - 1 at the point: X, Y (and Z) replaced by copies of the point's
// trees all at once, so that a point tree holding one of these letters is not replaced again.
Trees3 FieldAt(const PlotItem& field, const Refs3& point, int d) {
    Trees3 f;
    for (int k = 0; k < d; ++k) {
        f[k].reset(CloneTree(field.trees[k].get()));
        // Works in two passes through spare codes. For the component X+Y at the point (Y, T), the
        // letters first become slots 0 and 1, then Y and T, giving Y+T. Replacing X directly would
        // give Y+Y and then T+T. The codes of X, Y, Z and of the slots must each be consecutive.
        for (int j = 0; j < d; ++j)
            RecodeNodes(f[k].get(), NodeCode(kVarX + j), NodeCode(kExtraSlot0 + j));
        for (int j = 0; j < d; ++j)
            SubstituteVar(f[k].get(), NodeCode(kExtraSlot0 + j), point[j]);
    }
    return f;
}

// Takes ownership of the tree; slot tells the integrator which variable to run over.
Integrand Built(ExprNode* tree, unsigned slot) {
    Integrand r;
    r.tree.reset(tree);
    r.slot = slot;
    r.code = kIntegrationDone;
    return r;
}

Integrand Failed(std::uint16_t code) {
    Integrand r;
    r.code = code;
    return r;
}

// Null for an index outside the inventory, which the callers turn into kErrNotIntegrable.
const PlotItem* EntryAt(TPlotWin& w, int i) {
    return i >= 0 && i <= w.Inventory.LastIndex ? &w.Inventory[i] : nullptr;
}

} // namespace

Integrand ArcLengthIntegrand(TFuncWin& w, const PlotItem& curve) {
    const std::uint16_t t = curve.type;
    if (t != kExplicit && t != kPolar && t != kParametric && t != kSpaceCurve)
        return Failed(kErrNotIntegrable);
    const bool explicitCurve = t == kExplicit;
    // A polar curve is treated like a parametric one: trees 0 and 1 are taken as its coordinates
    // and differentiated by T.
    const int d = t == kSpaceCurve ? 3 : 2;
    Trees3 v;
    // A code other than 0 means failure, so this test relies on kIntegrationDone being 0.
    if (const std::uint16_t code = Velocity(w, curve, d, explicitCurve ? kVarX : kVarT, v))
        return Failed(code);
    // A zero third component lets plane curves share the norm for space. For y = x^2 with tree 0
    // equal to X, the velocity is (1, 2x, 0) and the integrand sqrt(1 + 4x^2).
    if (d == 2)
        v[2].reset(NewConstantNode(0));
    Integrand r = Built(BuildNorm3(v[0].get(), v[1].get(), v[2].get()),
                        explicitCurve ? kIntegrateX : kIntegrateT);
    w.Simplify(r.tree.get());
    return r;
}

Integrand LineIntegrand(TFuncWin& w, std::int16_t dimension, const PlotItem& field,
                        const PlotItem& curve) {
    const bool plane = dimension == kDimension2D;
    // Field and curve must both belong to the window's dimension. An explicit curve is refused
    // here, although it has an arc length.
    const bool fits =
        plane ? field.type == kSystem && (curve.type == kPolar || curve.type == kParametric)
              : field.type == kSpaceSystem && curve.type == kSpaceCurve;
    const int d = plane ? 2 : 3;
    if (!fits || !HasTrees(field, d))
        return Failed(kErrNotIntegrable);
    Trees3 v;
    if (const std::uint16_t code = Velocity(w, curve, d, kVarT, v))
        return Failed(code);
    // Velocity has already confirmed the curve's trees, so Position gives no null pointers among
    // the first d. The field (-Y, X) on the circle (cos T, sin T) gives sin^2 + cos^2 = 1.
    const Trees3 f = FieldAt(field, Position(curve), d);
    return Built(plane ? BuildDot2(f[0].get(), v[0].get(), f[1].get(), v[1].get())
                       : BuildDot3(Refs(f).data(), Refs(v).data()),
                 kIntegrateT);
}

Integrand FluxIntegrand(TFuncWin& w, const PlotItem& field, const PlotItem& surface) {
    if (field.type != kSpaceSystem || !HasTrees(field, 3))
        return Failed(kErrNotIntegrable);
    // Normal also checks the surface's type and trees, so it must succeed before Position(surface)
    // is used.
    Trees3 normal;
    if (const std::uint16_t code = Normal(w, surface, normal))
        return Failed(code);
    const Trees3 f = FieldAt(field, Position(surface), 3);
    return Built(BuildDot3(Refs(f).data(), Refs(normal).data()), kIntegrateT);
}

Integrand SurfaceAreaIntegrand(TFuncWin& w, const PlotItem& surface) {
    Trees3 n;
    if (const std::uint16_t code = Normal(w, surface, n))
        return Failed(code);
    // The order of the components does not matter to a norm. The surface (T, U, 0) has the normal
    // (0, 0, 1), so the integrand is 1 and the area is that of the parameter rectangle.
    return Built(BuildNorm3(n[1].get(), n[2].get(), n[0].get()), kIntegrateT);
}

std::uint16_t ArcLength(TPlotWin& w, int curve) {
    const PlotItem* c = EntryAt(w, curve);
    const Integrand f = c ? ArcLengthIntegrand(w, *c) : Failed(kErrNotIntegrable);
    if (f.code != kIntegrationDone) {
        // Overwrites the sums of an earlier curve, so that they cannot be taken for results of
        // this one.
        w.SumResults.fill(kUndefined);
        return f.code;
    }
    // A named local, so it lives until the integration has returned.
    ProgressCaption caption(w);
    return IntegrateSums(w, f.tree.get(), f.slot);
}

std::uint16_t LineIntegral(TPlotWin& w, int field, int curve, Real& out) {
    // Set before anything can fail, so an early return leaves NaN and no old value.
    out = kUndefined;
    const PlotItem* f = EntryAt(w, field);
    const PlotItem* c = EntryAt(w, curve);
    const Integrand g = f && c ? LineIntegrand(w, w.Dimension, *f, *c) : Failed(kErrNotIntegrable);
    if (g.code != kIntegrationDone)
        return g.code;
    ProgressCaption caption(w);
    return IntegrateSimpson(w, g.tree.get(), g.slot, w.LineStrips, {w.LineLeft, w.LineRight}, out);
}

std::uint16_t FluxIntegral(TPlotWin& w, int field, int surface, Real& out) {
    out = kUndefined;
    const PlotItem* f = EntryAt(w, field);
    const PlotItem* s = EntryAt(w, surface);
    const Integrand g = f && s ? FluxIntegrand(w, *f, *s) : Failed(kErrNotIntegrable);
    if (g.code != kIntegrationDone)
        return g.code;
    // T comes first and U second, each with its own strip count and range taken from the window's
    // flux settings.
    const DoubleIntegral plan{kIntegrateT,
                              kIntegrateU,
                              w.FluxTStrips,
                              w.FluxUStrips,
                              {w.FluxTLow, w.FluxTHigh},
                              {w.FluxULow, w.FluxUHigh}};
    return IntegrateSimpson2D(w, g.tree.get(), plan, out);
}

std::uint16_t SurfaceArea(TPlotWin& w, int surface, std::int32_t m, std::int32_t n, RealRange t,
                          RealRange u, Real& out) {
    out = kUndefined;
    const PlotItem* s = EntryAt(w, surface);
    const Integrand g = s ? SurfaceAreaIntegrand(w, *s) : Failed(kErrNotIntegrable);
    if (g.code != kIntegrationDone)
        return g.code;
    // Strip counts and ranges come from the caller here, not from the window's fields as for the
    // flux.
    return IntegrateSimpson2D(w, g.tree.get(), {kIntegrateT, kIntegrateU, m, n, t, u}, out);
}

std::uint16_t CurveVelocity(TFuncWin& w, const PlotItem& curve, int d, NodeCode variable,
                            std::array<TreePtr, 3>& v) {
    // Makes the local helper available outside. On an error v may already hold the components made
    // before it, so the code must be checked first.
    return Velocity(w, curve, d, variable, v);
}
