/*
 * Evaluates the hyperbolic functions, their inverses and the inverse cotangent. Each method with
 * its own real branch takes it first, using the math library within explicit range limits. In
 * complex mode cosh, sinh and tanh are built from the exponential, and their reciprocals run those
 * same methods again and divide. The inverses go back to the logarithm or to the inverse circular
 * kernels, turned by a factor i where needed. A failure in an inner kernel is passed up as
 * undefined.
 */
#include "formula/KernelsHyperbolic.h"

#include <cmath>
#include <numbers>

#include "base/GlobalConstants.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsTrig.h"

namespace {

// e^z and e^-z, the two halves of the complex cosh and sinh.
bool ExpAndReciprocal(const FormulaEngine& w, const Complex& z, Complex& e, Complex& r) {
    // The exponential is evaluated once and inverted. ComplexDivide refuses a divisor below 1e-16
    // in 1-norm, so where e^z is that small cosh and sinh are undefined; a reciprocal that small
    // becomes 0.
    return EvalExp(w, z, e) && ComplexDivide(w, kComplexOne, e, r);
}

// 1 / f, where f is the complex result of kernel.
template <class Kernel>
bool Reciprocal(const FormulaEngine& w, const Complex& z, Complex& out, Kernel kernel) {
    // A zero of f needs no test of its own: ComplexDivide refuses it, as for csch at 0, where sinh
    // is 0.
    Complex f;
    return kernel(w, z, f) && ComplexDivide(w, kComplexOne, f, out);
}

// Real coth and csch: 1 / f(x) with f = tanh or sinh; far out the value is farValue.
template <class F>
bool RealReciprocalNearZero(Real x, Real farValue, Real& out, std::int32_t& branch, F f) {
    const Real s = x < 0 ? -1 : 1;
    out = s;
    if (std::fabs(x) < kExpLimit) {
        const Real t = f(x);
        // The guard avoids a division by 0. At x = 0 this writes 1e16 and branch 1, and the return
        // below still reports undefined.
        out = std::fabs(t) <= kNearZero ? s / kNearZero : 1 / t;
        branch = t < 0 ? -1 : 1;
    } else {
        out = farValue;
    }
    return std::fabs(x) > kNearZero;
}

// -i f(iz): an inverse hyperbolic function from an inverse circular one.
template <class Kernel>
bool RotatedInverse(const FormulaEngine& w, const Complex& z, Complex& out, Kernel kernel) {
    // For argtanh the kernel is the arc tangent: arctan(iz) = i argtanh z, and the factor -i takes
    // the i away again.
    Complex s;
    if (!kernel(w, TimesI(z), s))
        return false;
    out = TimesMinusI(s);
    return true;
}

} // namespace

bool EvalCosh(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        const bool inRange = std::fabs(z.re) < kExpLimit;
        out.re = inRange ? std::cosh(z.re) : -kExp42;
        // The flag is set through a const engine and is not cleared here, so it outlasts this
        // call.
        if (!inRange)
            w.overflow = true;
        return inRange;
    }
    Complex e, r;
    if (!ExpAndReciprocal(w, z, e, r))
        return false;
    out = {(e.re + r.re) / 2, (e.im + r.im) / 2};
    return true;
}

bool EvalSinh(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        const bool inRange = std::fabs(z.re) < kExpLimit;
        out.re = inRange ? std::sinh(z.re) : (z.re > 0 ? kExp42 : -kExp42);
        if (!inRange)
            w.overflow = true;
        return inRange;
    }
    Complex e, r;
    if (!ExpAndReciprocal(w, z, e, r))
        return false;
    out = {(e.re - r.re) / 2, (e.im - r.im) / 2};
    return true;
}

bool EvalTanh(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (std::fabs(z.re) < kExpLimit)
            out.re = std::tanh(z.re);
        else
            out.re = z.re >= 0 ? 1 : -1;
        return true;
    }
    Complex e;
    if (!EvalExp(w, {2 * z.re, 2 * z.im}, e))
        return false;
    // Equals sinh z / cosh z with both multiplied by 2 e^z, so one exponential is enough. A
    // numerator beyond e^42 in 1-norm is refused, so far to the right tanh is undefined here,
    // where the real branch gives 1.
    return ComplexDivide(w, {e.re - 1, e.im}, {e.re + 1, e.im}, out);
}

bool EvalSech(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        // Beyond the limit out keeps the 0 set above, which is what sech tends to.
        if (std::fabs(z.re) < kExpLimit)
            out.re = 1 / std::cosh(z.re);
        return true;
    }
    return Reciprocal(w, z, out, EvalCosh);
}

bool EvalCoth(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& branch) {
    out = kComplexZero;
    if (!w.complexMode) {
        const Real x = z.re;
        // The far value is the limit of coth, +-1. Nearer in, x = 0.5 gives 1 / 0.4621, about
        // 2.164.
        return RealReciprocalNearZero(x, x < 0 ? -1 : 1, out.re, branch,
                                      [](Real v) { return std::tanh(v); });
    }
    return Reciprocal(w, z, out, EvalTanh);
}

bool EvalCsch(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& branch) {
    out = kComplexZero;
    if (!w.complexMode)
        return RealReciprocalNearZero(z.re, 0, out.re, branch, [](Real v) { return std::sinh(v); });
    return Reciprocal(w, z, out, EvalSinh);
}

bool EvalArgSinh(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (z.im != 0)
            return false;
        // Formed on abs(x) and given the sign back: x + sqrt(x^2 + 1) itself cancels to 0
        // for large negative x.
        const Real a = std::fabs(z.re);
        // x = -0.75 gives a = 0.75, a root of 1.25 and v = ln 2, so the result is -0.693.
        const Real v = std::log(a + std::sqrt(a * a + 1));
        out.re = z.re < 0 ? -v : v;
        return true;
    }
    return ComplexArgSinh(w, z, out);
}

bool EvalArgCosh(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        const Real x = z.re;
        // From 1 on the radicand is not negative. x = 1 is included and gives ln 1 = 0.
        if (x < 1 || z.im != 0)
            return false;
        out.re = std::log(x + std::sqrt(x * x - 1));
        return true;
    }
    // arccos z = -i ln(z + sqrt(z^2 - 1)), so i arccos z is that logarithm: the same value
    // as in real mode for z >= 1.
    Complex s;
    if (!EvalArcCos(w, z, s))
        return false;
    out = TimesI(s);
    return true;
}

bool EvalArgTanh(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        const Real x = z.re;
        // Keeps x away from both ends, where the quotient would be 0 or divide by 0. x = 0.6 gives
        // ln(1.6 / 0.4) / 2, about 0.693.
        if (std::fabs(x) + kNearZero > 1 || z.im != 0)
            return false;
        out.re = std::log((1 + x) / (1 - x)) / 2;
        return true;
    }
    return RotatedInverse(w, z, out, EvalArcTan);
}

bool EvalArgCoth(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        const Real x = z.re;
        if (std::fabs(x) < 1 + kNearZero || z.im != 0)
            return false;
        // Numerator and denominator have the same sign on both sides of the gap: x = -3 gives
        // ln(-2 / -4) / 2, about -0.347.
        out.re = std::log((x + 1) / (x - 1)) / 2;
        return true;
    }
    Complex q;
    // The two ends fail in different places: z = 1 in the division, z = -1 in the logarithm of 0.
    if (!ComplexDivide(w, {z.re + 1, z.im}, {z.re - 1, z.im}, q) || !EvalLn(w, q, out))
        return false;
    out = {out.re / 2, out.im / 2};
    return true;
}

bool EvalArcCot(const FormulaEngine& w, Complex z, Complex& out) {
    Complex t;
    const bool defined = EvalArcTan(w, z, t);
    // Subtracting from pi/2 instead of inverting z keeps the value continuous through 0: z = -1
    // gives 3 pi/4, z = 0 gives pi/2. Writing 0 - t.im turns a zero part into +0, not -0.
    out = {std::numbers::pi_v<Real> / 2 - t.re, 0 - t.im};
    return defined;
}
