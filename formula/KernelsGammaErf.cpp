/*
 * Evaluates the gamma function and the factorial built on it, the binomial coefficient, the error
 * function and the normal density. EvalGamma picks its path by w.complexMode: GammaReal computes
 * with plain real arithmetic and carries a flag for bad arguments, while ComplexGamma takes the
 * same steps through kernels and leaves at the first failure. Both mirror a negative real part to
 * 2 - x, form a Stirling term for an argument shifted up by six, then divide the shift and the
 * correction out.
 */
#include "formula/KernelsGammaErf.h"

#include <cmath>
#include <numbers>

#include "base/GlobalConstants.h"
#include "base/NumberHelpers.h"
#include "base/PlaneGeometry.h"
#include "formula/ErfTable.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsRounding.h"
#include "formula/KernelsTrig.h"

namespace {

constexpr Real kPiReal = std::numbers::pi_v<Real>;
constexpr Real kGammaNearInteger = 1e-13L;
constexpr Real kFactLimit = 32767;
// Keeps 100 a below 641 in EvalErf, so the index into the table ends at 640.
constexpr Real kErfCutoff = 6.409999L;
constexpr Real kGaussCutoff = 10;

// Coefficients c1 .. c5 of the continued fraction that corrects the Stirling term.
constexpr Real kGammaC[5] = {0.7125185551707076126L, 5.450392255494850957L, 0.3310636497758603913L,
                             2.991421067864064476L, 0.2154275622150660652L};

// F = 1 + 1 / (24 t + S - 0.5) with S = 1 / (c1 t + 1 / (c2 t + ... 1 / (c5 t))).
Real StirlingCorrection(Real t) {
    // Works from the innermost term c5 t outwards. At t = 5.5, s ends near 0.253 and the factor
    // near 1.00759.
    Real s = 0;
    for (int j = 4; j >= 0; --j)
        s = 1 / (kGammaC[j] * t + s);
    return 1 + 1 / (24 * t + s - 0.5L);
}

bool StirlingCorrection(const FormulaEngine& w, const Complex& t, Complex& f) {
    Complex s = kComplexZero;
    for (int j = 4; j >= 0; --j)
        if (!ComplexDivide(w, kComplexOne, {kGammaC[j] * t.re + s.re, kGammaC[j] * t.im + s.im}, s))
            return false;
    if (!ComplexDivide(w, kComplexOne, {24 * t.re + s.re - 0.5L, 24 * t.im + s.im}, f))
        return false;
    f.re += 1;
    return true;
}

// Has none of the limits of ComplexMultiply: the shift product p may pass e^42, which
// ComplexDivide accepts in a divisor.
Complex Mul(const Complex& a, const Complex& b) {
    return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

// Gamma(z) in complex mode; the same steps as GammaReal on complex values.
bool ComplexGamma(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexOne;
    const std::int32_t n = RoundToInt(z.re);
    if (n < 1 && TaxicabDistance2(z, Complex{Real(n), 0}) < kNearZero)
        return false;
    const bool reflect = z.re < 0;
    Complex s;
    // Gamma(z) = s / Gamma(2 - z) with s = pi (1 - z) / sin(pi z), so s must be formed before z is
    // replaced.
    if (reflect) {
        Complex sine;
        if (!EvalSin(w, {kPiReal * z.re, kPiReal * z.im}, sine) ||
            !ComplexDivide(w, {kPiReal * (1 - z.re), -kPiReal * z.im}, sine, s))
            return false;
        z = {2 - z.re, -z.im};
    }
    Complex p = z;
    for (int k = 1; k <= 5; ++k)
        p = Mul(p, {z.re + k, z.im});
    const Complex t{z.re + 5.5L, z.im};
    Complex l, e, f;
    if (!EvalLn(w, t, l))
        return false;
    const Complex tl = Mul(t, l);
    // ComplexDivide refuses a numerator beyond e^42 in 1-norm, so the complex result ends far
    // earlier than the real one, whose exponent may come near 5000.
    if (!EvalExp(w, {tl.re - t.re, tl.im - t.im}, e) || !ComplexDivide(w, e, p, out) ||
        !StirlingCorrection(w, t, f) ||
        !ComplexDivide(w, {kSqrt2Pi * out.re, kSqrt2Pi * out.im}, f, out))
        return false;
    return !reflect || ComplexDivide(w, s, out, out);
}

} // namespace

bool GammaReal(const FormulaEngine&, Real x, Real& out, std::int32_t& floorOut) {
    out = 1;
    floorOut = PieceIndex(std::floor(x));
    bool bad = std::fabs(x) < kNearZero;
    const bool reflect = x < 0;
    Real s = 0;
    // For x = -0.5, s is 1.5 pi / sin(-pi/2), about -4.712, and x becomes 2.5. Gamma(2.5) is about
    // 1.3293, so the result is -3.5449.
    if (reflect) {
        s = std::sin(kPiReal * x);
        bad = bad || std::fabs(s) < kNearZero || x - std::floor(x) < kGammaNearInteger;
        if (!bad)
            s = kPiReal * (1 - x) / s;
        x = 2 - x;
    }
    const Real p = x * (x + 1) * (x + 2) * (x + 3) * (x + 4) * (x + 5);
    const Real t = x + 5.5L;
    const Real e = t * std::log(t) - t;
    if (std::fabs(e) >= kExpLimit)
        bad = true;
    else if (!bad)
        out = std::exp(e) / p;
    // A bad argument passes here with out still 1: something is written, but it is no gamma value.
    out = kSqrt2Pi * out / StirlingCorrection(t);
    if (reflect)
        out = s / out;
    return !bad;
}

bool EvalGamma(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& floorOut) {
    if (w.complexMode)
        return ComplexGamma(w, z, out);
    out.im = 0;
    return GammaReal(w, z.re, out.re, floorOut);
}

bool EvalFact(const FormulaEngine& w, Real x, Real& out, std::int32_t& floorOut) {
    out = 1;
    if (std::fabs(x) > kFactLimit)
        return false;
    return GammaReal(w, x + 1, out, floorOut);
}

bool EvalBinom(FormulaEngine& w, Real n, std::int32_t k, Real& out) {
    out = 1;
    // Once a factor n - j is 0 the coefficient stays 0: stop there instead of running on
    // through the remaining factors of a large k. A k near 2^31 with n near k still takes
    // seconds, so the loop polls the abort key as SUM and PROD do.
    for (std::int32_t j = 0; j < k && out != 0; ++j) {
        // Each factor is divided at once: n = 5, k = 2 gives 1 * 5 / 2 = 2.5, then 2.5 * 4 / 1 =
        // 10.
        out = out * (n - j) / (k - j);
        if (std::fabs(out) > kExp42 || w.evalAbort.Step())
            return false;
    }
    return true;
}

bool EvalErf(const FormulaEngine&, Real x, Real& out) {
    const Real s = x < 0 ? -1 : 1;
    const Real a = std::fabs(x);
    // The negated test also catches NaN, which leaves with 1 and never reaches the conversion to
    // int.
    if (!(a <= kErfCutoff)) {
        out = s;
        return true;
    }
    // x = 0.537 gives k = 53, x0 = 0.53 and h = 0.00035, a 20th of the rest.
    const int k = static_cast<int>(std::floor(100 * a));
    const Real x0 = k * 0.01L;
    const Real h = (a - x0) * 0.05L;
    // Simpson's rule over 20 steps from x0 to a.
    Real sum = 0;
    for (int j = 0; j <= 20; ++j) {
        const Real t = x0 + j * h;
        const Real weight = (j == 0 || j == 20) ? 1 : (j % 2 ? 4 : 2);
        sum += weight * std::exp(-t * t);
    }
    out = s * (ErfTable()[k] + kTwoOverSqrtPi * h * sum / 3);
    return true;
}

bool EvalGauss(const FormulaEngine&, Real x, Real& out) {
    out = std::fabs(x) > kGaussCutoff ? 0 : std::exp(-x * x / 2) * kInvSqrt2Pi;
    return true;
}
