#include "formula/KernelsTrig.h"

#include <cmath>

#include "base/GlobalConstants.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsHyperbolic.h"
#include "formula/KernelsLog.h"

namespace {

// Beyond this the extended sine and cosine of a real argument carry no information.
constexpr Real kTrigLimit = 5e18L;

// Real tan, sec, csc and cot of x: num / den, undefined beyond 5e18 or where the divisor is
// below 1e-16 in size; state = the divisor's sign.
bool RealQuotient(Real x, Real num, Real den, Complex& out, std::int32_t& state) {
    if (std::fabs(x) > kTrigLimit || std::fabs(den) < kNearZero)
        return false;
    state = den >= 0 ? 1 : -1;
    out.re = num / den;
    return true;
}

// Sine and cosine of x from one kernel: the same bits as the two taken one by one.
struct SineCosine {
    Real sin;
    Real cos;
};
SineCosine SinCos(Real x) {
    SineCosine sc;
    ::sincosl(x, &sc.sin, &sc.cos);
    return sc;
}

} // namespace

bool EvalExp(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (std::fabs(z.re) < kExpLimit) {
            out.re = std::exp(z.re);
            return true;
        }
        if (z.re > 0)
            w.overflow = true; // too large for the number range
        return z.re < 0;
    }
    if (Norm1(z) > kExp42)
        return false;
    if (std::fabs(z.re) < kExpLimit) {
        CisReal(w, z.im, out);
        const Real m = std::exp(z.re);
        out.re *= m;
        out.im *= m;
        return true;
    }
    return z.re < 0;
}

void CisReal(const FormulaEngine&, Real y, Complex& out) {
    const SineCosine sc = SinCos(y);
    out = {sc.cos, sc.sin};
}

bool EvalCis(const FormulaEngine& w, Complex z, Complex& out) {
    if (std::fabs(z.im) < kNearZero) {
        CisReal(w, z.re, out);
        return true;
    }
    return EvalExp(w, TimesI(z), out);
}

bool EvalCos(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (std::fabs(z.re) > kTrigLimit)
            return false;
        out.re = std::cos(z.re);
        return true;
    }
    // cos z = cosh(iz) = (e^(iz) + e^(-iz)) / 2.
    return EvalCosh(w, TimesI(z), out);
}

bool EvalSin(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (std::fabs(z.re) > kTrigLimit)
            return false;
        out.re = std::sin(z.re);
        return true;
    }
    // sin z = -i sinh(iz) = (e^(iz) - e^(-iz)) / (2i).
    if (!EvalSinh(w, TimesI(z), out))
        return false;
    out = TimesMinusI(out);
    return true;
}

bool EvalTan(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state) {
    out = kComplexZero;
    if (!w.complexMode) {
        const SineCosine sc = SinCos(z.re);
        return RealQuotient(z.re, sc.sin, sc.cos, out, state);
    }
    Complex t;
    if (!EvalTanh(w, TimesI(z), t))
        return false;
    out = TimesMinusI(t);
    return true;
}

bool EvalSec(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state) {
    out = kComplexZero;
    if (!w.complexMode)
        return RealQuotient(z.re, 1, std::cos(z.re), out, state);
    Complex c;
    return EvalCos(w, z, c) && ComplexDivide(w, kComplexOne, c, out);
}

bool EvalCsc(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state) {
    out = kComplexZero;
    if (!w.complexMode)
        return RealQuotient(z.re, 1, std::sin(z.re), out, state);
    Complex s;
    return EvalSin(w, z, s) && ComplexDivide(w, kComplexOne, s, out);
}

bool EvalCot(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state) {
    out = kComplexZero;
    if (!w.complexMode) {
        const SineCosine sc = SinCos(z.re);
        return RealQuotient(z.re, sc.cos, sc.sin, out, state);
    }
    Complex t;
    return EvalTan(w, z, t, state) && ComplexDivide(w, kComplexOne, t, out);
}

bool EvalArcCos(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (std::fabs(z.im) > 0 || std::fabs(z.re) > 1)
            return false;
        out.re = std::acos(z.re);
        return true;
    }
    Complex q, s;
    if (!ComplexMultiply(w, z, z, q))
        return false;
    q.re -= 1;
    if (!EvalSqrt(w, q, s) || !EvalLn(w, {z.re + s.re, z.im + s.im}, out))
        return false;
    out = TimesMinusI(out);
    return true;
}

bool ComplexArgSinh(const FormulaEngine& w, Complex z, Complex& out) {
    // ln(a + sqrt(a^2 + 1)) with a = z or -z, whichever lies in the right half-plane (on the
    // imaginary axis: the upper half), where the sum does not cancel; the function is odd.
    const bool flip = z.re < 0 || (z.re == 0 && z.im < 0);
    const Complex a = flip ? Complex{-z.re, -z.im} : z;
    Complex q, s;
    if (!ComplexMultiply(w, a, a, q))
        return false;
    q.re += 1;
    if (!EvalSqrt(w, q, s) || !EvalLn(w, {a.re + s.re, a.im + s.im}, out))
        return false;
    if (flip)
        out = {-out.re, -out.im};
    return true;
}

bool EvalArcSin(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (std::fabs(z.im) > 0 || std::fabs(z.re) > 1)
            return false;
        out.re = std::asin(z.re);
        return true;
    }
    // arcsin z = -i argsinh(iz)
    if (!ComplexArgSinh(w, TimesI(z), out))
        return false;
    out = TimesMinusI(out);
    return true;
}

bool EvalArcTan(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        out.re = std::atan(z.re);
        return true;
    }
    const Complex iz = TimesI(z);
    Complex r;
    if (!ComplexDivide(w, {1 + iz.re, iz.im}, {1 - iz.re, -iz.im}, r) || !EvalLn(w, r, out))
        return false;
    out = {out.im / 2, -out.re / 2};
    return true;
}
