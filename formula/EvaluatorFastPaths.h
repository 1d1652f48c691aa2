#pragma once
// In-line forms of the hottest kernels for the evaluator's tree walk. Each gives exactly the
// result and the definedness of the kernel it stands for (formula/KernelsArith.h,
// formula/KernelsLog.h, formula/KernelsTrig.h); the kernels stay the reference, and the cases
// that are rare on a plotted curve (negative powers, other exponents) still go to them.
#include <cmath>
#include <cstdint>

#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"

// The evaluator's helpers are forced in line when the build optimises: a value passed to a
// function that is not in line goes through memory, which is slow for 80-bit values. An
// unoptimised build leaves them as calls, which keeps the frames of the recursive walk small.
#ifdef __OPTIMIZE__
#define QV_EVAL_INLINE [[gnu::always_inline]] inline
#else
#define QV_EVAL_INLINE inline
#endif

namespace evaluator {

// RealMultiply: clamped to [-e^5000, e^5000]; undefined when both factors exceed e^5000;
// two factors below e^-5000 give 0. A product between e^-5000 and e^5000 in size needs none of
// these cases (both factors large or both tiny would put it outside), so it is tested first.
QV_EVAL_INLINE bool MultiplyReal(Real a, Real b, Real& out) {
    const Real p = a * b;
    const Real fp = std::fabs(p);
    if (fp <= kExp5000 && fp >= kExpMinus5000) {
        out = p;
        return true;
    }
    const Real fa = std::fabs(a), fb = std::fabs(b);
    if (fa > kExp5000 && fb > kExp5000) {
        out = kExp42;
        return false;
    }
    if (fa < kExpMinus5000 && fb < kExpMinus5000) {
        out = 0;
        return true;
    }
    out = p > kExp5000 ? kExp5000 : (p < -kExp5000 ? -kExp5000 : p);
    return true;
}

// RealDivide: sign = 1 when a and b are both negative or both not negative, else -1 (written
// first). Undefined when abs(a) > e^5000 or abs(b) < e^-5000; the quotient is clamped to
// +-e^5000 by the sign and flushed to 0 below e^-5000.
QV_EVAL_INLINE bool DivideReal(Real a, Real b, Real& out, std::int32_t& sign) {
    out = 1;
    sign = ((a < 0) == (b < 0)) ? 1 : -1;
    if (std::fabs(a) > kExp5000 || std::fabs(b) < kExpMinus5000)
        return false;
    const Real q = a / b;
    const Real fq = std::fabs(q);
    out = fq > kExp5000 ? (sign < 0 ? -kExp5000 : kExp5000) : (fq < kExpMinus5000 ? 0 : q);
    return true;
}

// The product of two complex values that are known to lie within e^42 in 1-norm, with the
// output limits of ComplexMultiply: undefined beyond e^42, flushed to 0 below 1e-16.
QV_EVAL_INLINE bool MultiplyComplexBounded(const Complex& a, const Complex& b,
                                                          Complex& out) {
    const Real re = a.re * b.re - a.im * b.im;
    const Real im = a.im * b.re + a.re * b.im;
    const Real size = std::fabs(re) + std::fabs(im);
    if (size > kExp42) {
        out = {re, im};
        return false;
    }
    out = size < kNearZero ? Complex{} : Complex{re, im};
    return true;
}

QV_EVAL_INLINE bool ExceedsComplexLimit(const Complex& z) {
    return std::fabs(z.re) + std::fabs(z.im) > kExp42;
}

// ComplexMultiply in complex mode: undefined when a factor or the product exceeds e^42 in
// 1-norm; a product below 1e-16 becomes 0.
QV_EVAL_INLINE bool MultiplyComplex(const Complex& a, const Complex& b,
                                                   Complex& out) {
    if (ExceedsComplexLimit(a) || ExceedsComplexLimit(b)) {
        out = {kExp42, kExp42};
        return false;
    }
    return MultiplyComplexBounded(a, b, out);
}

// ComplexAsInteger, with the common case of an exact whole number decided in line. The
// conversion goes through double (exact for these integers): a direct conversion would switch
// the x87 rounding mode.
QV_EVAL_INLINE bool WholeNumber(const Complex& z, std::int32_t& n) {
    if (z.im == 0 && std::fabs(z.re) < 2147483647) {
        const auto candidate = static_cast<std::int32_t>(static_cast<double>(z.re));
        if (static_cast<Real>(candidate) == z.re) {
            n = candidate;
            return true;
        }
    }
    return ComplexAsInteger(z, n);
}

// x^n for n >= 0 by square-and-multiply through MultiplyReal (RealIntPower).
QV_EVAL_INLINE bool PowerReal(std::int32_t n, Real x, Real& out) {
    out = 1;
    for (auto m = static_cast<std::uint32_t>(n); m > 0;) {
        if ((m & 1) && !MultiplyReal(out, x, out))
            return false;
        m >>= 1;
        if (m > 0 && !MultiplyReal(x, x, x))
            return false;
    }
    return true;
}

// z^n for n >= 0 in complex mode (ComplexIntPower). Every factor after the first use of z is
// a product already kept within e^42, so only z itself needs the factor test.
QV_EVAL_INLINE bool PowerComplex(std::int32_t n, Complex z, Complex& out) {
    out = kComplexOne;
    if (n == 0)
        return true;
    if (ExceedsComplexLimit(z)) {
        out = {kExp42, kExp42};
        return false;
    }
    for (auto m = static_cast<std::uint32_t>(n); m > 0;) {
        if ((m & 1) && !MultiplyComplexBounded(out, z, out))
            return false;
        m >>= 1;
        if (m > 0 && !MultiplyComplexBounded(z, z, z))
            return false;
    }
    return true;
}

inline constexpr Real kTrigArgumentLimit = 5e18L;   // real sine and cosine refuse larger arguments
inline constexpr Real kExpArgumentLimit = 5000;     // the real exponential's limit

// EvalSin and EvalCos in real mode.
QV_EVAL_INLINE bool SineReal(Real x, Complex& out) {
    if (std::fabs(x) > kTrigArgumentLimit) {
        out = {};
        return false;
    }
    out = {std::sin(x), 0};
    return true;
}
QV_EVAL_INLINE bool CosineReal(Real x, Complex& out) {
    if (std::fabs(x) > kTrigArgumentLimit) {
        out = {};
        return false;
    }
    out = {std::cos(x), 0};
    return true;
}

// EvalExp in real mode: 0 for x <= -5000, undefined for x >= 5000.
QV_EVAL_INLINE bool ExpReal(Real x, Complex& out) {
    if (std::fabs(x) < kExpArgumentLimit) {
        out = {std::exp(x), 0};
        return true;
    }
    out = {};
    return x < 0;
}

}  // namespace evaluator
