/*
 * Computes logarithms, roots and powers in the engine's real and complex modes. EvalPowerOp sends
 * whole exponents to repeated squaring, which also serves negative bases, and other exponents to
 * RealPower or, in complex mode, to e^(p ln z). Complex roots are taken in polar form, from the
 * modulus and the angle. Arguments too close to 0 are caught before a logarithm is taken of them.
 */
#include "formula/KernelsLog.h"

#include <cmath>

#include "base/ComplexArg.h"
#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsTrig.h"

namespace {

// Modulus of z, 0 when its square is below 1e-16.
Real Modulus(const Complex& z) {
    const Real s = z.re * z.re + z.im * z.im;
    // EvalRoot compares this result with exactly 0 before it takes a logarithm, so the flush must
    // give a true 0. It applies to a modulus below 1e-8.
    return s < kNearZero ? 0 : std::sqrt(s);
}

// magnitude * (cos angle, sin angle).
Complex Polar(const FormulaEngine& w, Real magnitude, Real angle) {
    Complex c;
    CisReal(w, angle, c);
    return {magnitude * c.re, magnitude * c.im};
}

// out = out * x^abs(n) by square-and-multiply; false as soon as a product is undefined.
template <class T, class Multiply>
bool SquareAndMultiply(std::int32_t n, T x, T& out, Multiply multiply) {
    // The magnitude as unsigned, so that the most negative n has one too.
    std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    while (m > 0) {
        // n = 13 is 1101 in binary: out takes x, skips x^2, then takes x^4 and x^8. The output
        // aliases an input, so multiply must take its factors by value.
        if ((m & 1) && !multiply(out, x, out))
            return false;
        m >>= 1;
        // No square is formed after the last bit: it would not be used, and its overflow would
        // make a defined power undefined.
        if (m > 0 && !multiply(x, x, x))
            return false;
    }
    return true;
}

} // namespace

bool EvalLn(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (z.im != 0 || z.re < kNearZero)
            return false;
        out.re = std::log(z.re);
        return true;
    }
    // The limit applies to the square, so it lies higher than in real mode: 1e-10 has a logarithm
    // there but none here.
    const Real s = z.re * z.re + z.im * z.im;
    if (s < kNearZero)
        return false;
    out = {std::log(s) / 2, ComplexArg(z)};
    return true;
}

bool EvalLog(const FormulaEngine& w, Complex z, Complex& out) {
    if (!EvalLn(w, z, out))
        return false;
    const Real f = 1 / kLn10;
    out.re *= f;
    out.im *= f;
    return true;
}

bool EvalSqrt(const FormulaEngine& w, Complex z, Complex& out) {
    out = kComplexZero;
    if (!w.complexMode) {
        if (z.re < 0) {
            out.re = -kExp42;
            return false;
        }
        out.re = std::sqrt(z.re);
        return true;
    }
    out = Polar(w, std::sqrt(Modulus(z)), ComplexArg(z) / 2);
    return true;
}

bool EvalRoot(const FormulaEngine& w, std::int32_t n, Complex z, Complex& out) {
    out = z;
    if (n == 0)
        return false;
    if (!w.complexMode) {
        const Real x = z.re;
        // The remainder of a negative odd n is -1, so the test for 0 holds for both signs of n.
        if (n % 2 == 0 && x < 0)
            return false;
        const Real sign = x < 0 ? -1 : 1;
        const Real a = std::fabs(x);
        out = {sign, 0};
        if (a < kNearZero) {
            out.re = n > 0 ? 0 : kExp42;
            return n > 0;
        }
        // The sign is kept apart because the logarithm needs a positive number: n = 3, x = -8
        // gives -e^(ln 8 / 3) = -2.
        out.re = sign * std::exp(std::log(a) / n);
        return true;
    }
    const Real r = Modulus(z);
    if (r == 0) {
        // The root of 0 is 0; a negative root of 0 has no finite value.
        out = n > 0 ? kComplexZero : Complex{kExp42, 0};
        return n > 0;
    }
    out = Polar(w, std::exp(std::log(r) / n), ComplexArg(z) / n);
    return true;
}

bool RealIntPower(const FormulaEngine& w, std::int32_t n, Real x, Real& out) {
    out = 1;
    std::int32_t sign = 0;
    // The base is inverted first and then raised: n = -2, x = 4 gives 0.25 and then 0.0625. A base
    // of 0 fails here, while n = 0 gives 1 for every x.
    if (n < 0 && !RealDivide(w, 1, x, x, sign))
        return false;
    return SquareAndMultiply(n, x, out,
                             [&w](Real a, Real b, Real& r) { return RealMultiply(w, a, b, r); });
}

bool ComplexIntPower(const FormulaEngine& w, std::int32_t n, Complex z, Complex& out) {
    out = kComplexOne;
    if (n < 0 && !ComplexDivide(w, kComplexOne, z, z))
        return false;
    return SquareAndMultiply(
        n, z, out, [&w](Complex a, Complex b, Complex& r) { return ComplexMultiply(w, a, b, r); });
}

bool RealPower(const FormulaEngine& w, Real x, Real y, Real& out) {
    out = 0;
    if (x < 0)
        return false;
    // Stands in for ln 0, so that the exponent decides: at x = 0, y = 2 gives p = -10000 and the
    // result 0, y = -2 gives 10000 and overflow.
    const Real l = x < kNearZero ? -kExpLimit : std::log(x);
    const Real p = y * l;
    if (p < -kExpLimit)
        return true;
    if (p > kExpLimit) {
        w.overflow = true;
        return false;
    }
    out = std::exp(p);
    return true;
}

bool EvalPowerOp(const FormulaEngine& w, Complex z, Complex p, Complex& out) {
    std::int32_t n = 0;
    // Must come before the real branch, since RealPower refuses a negative base: (-2)^3 is -8 only
    // by this path.
    if (ComplexAsInteger(p, n))
        return ComplexIntPower(w, n, z, out);
    if (!w.complexMode) {
        out.im = 0;
        return RealPower(w, z.re, p.re, out.re);
    }
    Complex l, e;
    return EvalLn(w, z, l) && ComplexMultiply(w, l, p, e) && EvalExp(w, e, out);
}
