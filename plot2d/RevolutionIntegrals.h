#pragma once
// Volumes and areas that a curve sweeps: the solid and the surface of a curve turning about a
// line a x + b y = c, the area the ray from the origin sweeps along a curve, and the solid the
// region between two graphs y = f(x) and y = g(x) sweeps about a horizontal or vertical line.
//
// Each integrates over the window's [SumLeft, SumRight] in SumStrips strips with the six sums
// (IntegrationKernels.h) and puts the value into SumResults[kSimpsonRule]. The codes are the
// kernels' (0, 65 the key A, 17, 102), plus 102 for an entry of another type, 117 when a
// derivative cannot be formed, 6 "widersprüchliche Daten" for an axis with a = b = 0. A value
// that is not a finite number is never left as a result: the code is then 102 and the value NaN.
#include <cstdint>

#include "base/Complex.h"
#include "framework/docwin/ErrorCodes.h"
#include "tools/IntegrationBuilders.h"

class TFuncWin;
class TPlotWin;
struct PlotItem;

// The line a x + b y = c; (0, 1, 0) is the x-axis, (1, 0, 0) the y-axis.
struct RevolutionAxis {
    Real a = 0;
    Real b = 1;
    Real c = 0;
};

// Whether the axis is a line: a^2 + b^2 at least 1e-16 and every number finite.
bool IsLine(const RevolutionAxis& axis);

// The integrands of a curve (201 in X; 202, 203 in T) with its coordinates x, y, derivatives x',
// y' and the axis scaled to a unit normal: (a x + b y - c)^2 (a y' - b x') for the volume,
// sqrt(x'^2 + y'^2) |a x + b y - c| for the surface, x y' - y x' for the sector.
Integrand VolumeIntegrand(TFuncWin& w, const PlotItem& curve, const RevolutionAxis& axis);
Integrand SurfaceIntegrand(TFuncWin& w, const PlotItem& curve, const RevolutionAxis& axis);
Integrand SectorIntegrand(TFuncWin& w, const PlotItem& curve);

// pi |integral| of the volume integrand: a curve that runs back over itself cancels its part.
std::uint16_t VolumeOfRevolution(TPlotWin& w, int curve, const RevolutionAxis& axis);
// 2 pi |integral| of the surface integrand.
std::uint16_t RevolutionSurface(TPlotWin& w, int curve, const RevolutionAxis& axis);
// |integral| / 2 of the sector integrand.
std::uint16_t SectorArea(TPlotWin& w, int curve);

// The line the region between two graphs turns about: y = c or x = c.
enum class TurnAxis { Horizontal, Vertical };

// The volume of the region between the graphs f (above) and g (both 201) turning about the
// line: washers about y = c, not made positive, so that f below g gives a negative volume;
// shells about x = c, the parts on both sides of the axis counted once where they overlap, a
// region left of the axis counted positive. SumLeft and SumRight keep the interval as entered.
std::uint16_t VolumeBetweenGraphs(TPlotWin& w, int f, int g, TurnAxis axis, Real c);
