#pragma once
// Integrals of inventory entries: each builds its integrand tree from copies of the entries'
// compiled trees, runs an integration kernel with the window's integration settings, and frees
// the integrand. They return the kernels' codes (IntegrationKernels.h), and 102 "nicht zu
// integrieren" for an entry of another type or without the trees it needs, 117 "nicht
// abzuleiten" when a derivative cannot be formed. Each moves the focus to the window and shows
// "Abbruch mit Taste A" while it runs.
#include <array>
#include <cstdint>

#include "formula/ExprTree.h"
#include "graphcore/PlotSettings.h"
#include "tools/IntegrationKernels.h"

class TFuncWin;
class TPlotWin;
struct PlotItem;

inline constexpr std::uint16_t kErrNoDerivative = 117; // "nicht abzuleiten"

// An integrand tree, or the code that tells why there is none.
struct Integrand {
    TreePtr tree;
    unsigned slot = kIntegrateT; // its variable
    std::uint16_t code = kErrNotIntegrable;
};

// |r'| of a curve (201 in X; 202, 203 in T; 304 in T with its z component), simplified.
Integrand ArcLengthIntegrand(TFuncWin& w, const PlotItem& curve);
// F(r(t)) . r'(t) of a field (210 in a 2-D window, 310 in a 3-D one) along a curve (202 or 203;
// 304): the field's X, Y (and Z) become the curve's components all at once.
Integrand LineIntegrand(TFuncWin& w, std::int16_t dimension, const PlotItem& field,
                        const PlotItem& curve);
// F(r(t, u)) . (r_t x r_u) of a field (310) through a parametric surface (303).
Integrand FluxIntegrand(TFuncWin& w, const PlotItem& field, const PlotItem& surface);
// |r_t x r_u| of a parametric surface (303).
Integrand SurfaceAreaIntegrand(TFuncWin& w, const PlotItem& surface);

// The arc length of the curve entry over [SumLeft, SumRight] in SumStrips strips: all six sums
// in SumResults, the length itself (Simpson's rule) in SumResults[kSimpsonRule].
std::uint16_t ArcLength(TPlotWin& w, int curve);
// Simpson's rule in T over [LineLeft, LineRight] in LineStrips strips.
std::uint16_t LineIntegral(TPlotWin& w, int field, int curve, Real& out);
// Nested Simpson's rule: T inner over [FluxTLow, FluxTHigh] in FluxTStrips strips, U outer over
// [FluxULow, FluxUHigh] in FluxUStrips strips.
std::uint16_t FluxIntegral(TPlotWin& w, int field, int surface, Real& out);
// Nested Simpson's rule, T inner in m strips, U outer in n strips; never negative for
// increasing ranges.
std::uint16_t SurfaceArea(TPlotWin& w, int surface, std::int32_t m, std::int32_t n, RealRange t,
                          RealRange u, Real& out);

// The derivatives of the curve's trees 0 .. d - 1 (x, y, z) by its variable into v: its own
// derivative trees where compiling made them, else formed here. 0; 102 when the curve lacks a
// tree; 117 when a derivative cannot be formed.
std::uint16_t CurveVelocity(TFuncWin& w, const PlotItem& curve, int d, NodeCode variable,
                            std::array<TreePtr, 3>& v);
