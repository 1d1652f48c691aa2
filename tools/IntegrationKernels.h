#pragma once
// The numeric core of the integral tools of the graph windows: six sums of one integral at once,
// Simpson's rule, and Simpson's rule nested for double integrals. They integrate a compiled tree
// in one variable slot of the window's formula layer (X 24, T 20, U 21), with every parameter at
// its current value, and give the window's variables back as they found them.
//
// A sample where the integrand has no value takes its limit there where it has one, approached
// from inside the interval (inside the rectangle for a double integral); where it has none (a
// pole, a point outside the formula's domain) it counts as 0, a fixed value, so that the same
// integral gives the same number every time; near such a point the result is only as good as
// the strips are fine (IntegrandAt, formula/IntegrandValue.h). A sample too large for the
// numbers (e^x from x = 5000) makes the results no numbers.
//
// Each returns a code: 0 done; 65 (the key A) when the user stopped it, the results are then
// partial and the caller shows nothing; 102 "nicht zu integrieren" when no sample had a value
// or a result is no finite number (results NaN); 17 "jenseits der Grenzen" for a strip count
// below 1 or a limit that is not a finite number. Trees belong to the caller.
#include <cstdint>

#include "formula/ExprNode.h"
#include "formula/NodeCodes.h"
#include "graphcore/PlotSettings.h"
#include "platform/Run.h"

class TPlotWin;

inline constexpr std::uint16_t kIntegrationDone = 0;
inline constexpr std::uint16_t kIntegrationStopped = 65;  // the key A
inline constexpr std::uint16_t kErrStripsOutOfRange = 17; // "jenseits der Grenzen"
inline constexpr std::uint16_t kErrNotIntegrable = 102;   // "nicht zu integrieren"

// Variable slots of the integration variables.
inline constexpr unsigned kIntegrateX = kVarX - kVarAt;
inline constexpr unsigned kIntegrateY = kVarY - kVarAt;
inline constexpr unsigned kIntegrateT = kVarT - kVarAt;
inline constexpr unsigned kIntegrateU = kVarU - kVarAt;

// The right end of strip i of n over r: the limits weighted (n - i)/n and i/n, each weight the
// same multiple of 1/n, so that a node that should lie on 0 does (the middle of [-1, 1], 0 in
// [-1, 2] in 30 strips, whatever n), and the upper limit itself for the last strip, so that
// rounding never moves it. In line: the loops hoist 1/n.
inline Real StripEnd(RealRange r, std::int32_t n, std::int32_t i) {
    const Real part = 1.0L / n;
    return i == n ? r.to : r.from * (Real(n - i) * part) + r.to * (Real(i) * part);
}

// Over [SumLeft, SumRight] in SumStrips strips, into SumResults: the left-end, midpoint,
// right-end, trapezoid, Simpson and random-point sums (one random point per strip). Each strip
// reuses the value at its left end: 3n + 1 evaluations.
std::uint16_t IntegrateSums(TPlotWin& w, ExprNode* f, unsigned slot);

// Simpson's rule over [range.from, range.to] in n strips: 2n + 1 evaluations.
std::uint16_t IntegrateSimpson(TPlotWin& w, ExprNode* f, unsigned slot, std::int32_t n,
                               RealRange range, Real& out);

// The double integral by Simpson's rule in both variables: the inner variable over its range in
// m strips for each of the 2n + 1 nodes of the outer variable over its range in n strips. Moves
// the focus to the window and shows "Abbruch mit Taste A" meanwhile.
struct DoubleIntegral {
    unsigned innerSlot = kIntegrateT;
    unsigned outerSlot = kIntegrateU;
    std::int32_t innerStrips = 100;
    std::int32_t outerStrips = 100;
    RealRange inner;
    RealRange outer;
};
std::uint16_t IntegrateSimpson2D(TPlotWin& w, ExprNode* f, const DoubleIntegral& plan, Real& out);

// A result made from a kernel's (a scaled one): out = value and 0 where it is a finite number,
// else out = NaN and 102 "nicht zu integrieren".
std::uint16_t FiniteResult(Real value, Real& out);

// While it lives the window has the keyboard focus (the stop key is polled on it) and its caption
// says "Abbruch mit Taste A"; afterwards the normal caption is back. Nothing changes while an
// animation runs.
class ProgressCaption {
public:
    explicit ProgressCaption(TPlotWin& w);

private:
    TRun run_; // the integration is one run
};
