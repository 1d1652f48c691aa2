#pragma once
// In-line forms of the hottest kernels for the evaluator's tree walk. Each gives exactly the
// result and the definedness of the kernel it stands for (formula/KernelsArith.h,
// formula/KernelsLog.h, formula/KernelsTrig.h); the kernels stay the reference, and the cases
// that are rare on a plotted curve (negative powers, other exponents) still go to them.
#include <cmath>
#include <cstdint>

#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"
#include "formula/EvaluatorBits.h"
#include "formula/KernelsArith.h"

namespace evaluator {

// A range of sizes inside [e^-5000, e^5000] whose bounds are doubles: comparing with a double
// is cheaper than loading an 80-bit limit, and most values lie well inside.
inline constexpr double kSafeSizeMin = 1e-300;
inline constexpr double kSafeSizeMax = 1e300;

QV_EVAL_INLINE bool WellInsideRealLimits(Real size) {
    return size <= static_cast<Real>(kSafeSizeMax) && size >= static_cast<Real>(kSafeSizeMin);
}

// RealMultiply: clamped to [-e^5000, e^5000]; undefined when both factors exceed e^5000;
// two factors below e^-5000 give 0. A product between e^-5000 and e^5000 in size needs none of
// these cases (both factors large or both tiny would put it outside), so it is tested first.
QV_EVAL_INLINE bool MultiplyReal(Real a, Real b, Real& out) {
    const Real p = a * b;
    const Real fp = std::fabs(p);
    if (WellInsideRealLimits(fp) || (fp <= kExp5000 && fp >= kExpMinus5000)) {
        out = p;
        return true;
    }
    return MultiplyClamped(a, b, out);
}

// RealDivide: sign = 1 when a and b are both negative or both not negative, else -1 (written
// first). Undefined when abs(a) > e^5000 or abs(b) < e^-5000; the quotient is clamped to
// +-e^5000 by the sign and flushed to 0 below e^-5000.
QV_EVAL_INLINE bool DivideReal(Real a, Real b, Real& out, std::int32_t& sign) {
    out = 1;
    sign = ((a < 0) == (b < 0)) ? 1 : -1;
    const Real fa = std::fabs(a), fb = std::fabs(b);
    const bool ordinary =
        fa <= static_cast<Real>(kSafeSizeMax) && fb >= static_cast<Real>(kSafeSizeMin);
    if (!ordinary && (fa > kExp5000 || fb < kExpMinus5000))
        return false;
    const Real q = a / b;
    const Real fq = std::fabs(q);
    if (WellInsideRealLimits(fq)) {
        out = q;
        return true;
    }
    out = fq > kExp5000 ? (sign < 0 ? -kExp5000 : kExp5000) : (fq < kExpMinus5000 ? 0 : q);
    return true;
}

// The product of two complex values that are known to lie within e^42 in 1-norm, with the
// output limits of ComplexMultiply: undefined beyond e^42, flushed to 0 below 1e-16.
QV_EVAL_INLINE bool MultiplyComplexBounded(const Complex& a, const Complex& b, Complex& out) {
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
QV_EVAL_INLINE bool MultiplyComplex(const Complex& a, const Complex& b, Complex& out) {
    if (ExceedsComplexLimit(a) || ExceedsComplexLimit(b)) {
        out = {kExp42, kExp42};
        return false;
    }
    return MultiplyComplexBounded(a, b, out);
}

// ComplexAsInteger through a local of its own, so that the caller's n can stay in a register.
QV_EVAL_INLINE bool WholeNumberOutOfLine(const Complex& z, std::int32_t& n) {
    std::int32_t whole = 0;
    const bool isWhole = ComplexAsInteger(z, whole);
    n = whole;
    return isWhole;
}

// ComplexAsInteger, with the common case of an exact whole number decided in line. The
// conversion goes through double (exact for these integers): a direct conversion would switch
// the x87 rounding mode.
QV_EVAL_INLINE bool WholeNumber(Real re, Real im, std::int32_t& n) {
    if (im == 0 && std::fabs(re) < 2147483647) {
        const auto candidate = static_cast<std::int32_t>(static_cast<double>(re));
        if (static_cast<Real>(candidate) == re) {
            n = candidate;
            return true;
        }
    }
    return WholeNumberOutOfLine(Complex{re, im}, n); // the value goes to memory only here
}
QV_EVAL_INLINE bool WholeNumber(const Complex& z, std::int32_t& n) {
    return WholeNumber(z.re, z.im, n);
}

// WholeNumber of a value that lies in memory, such as a constant exponent: an exact whole
// number is read from the bits of its real part, without loading it into the x87 unit;
// everything else goes to ComplexAsInteger.
QV_EVAL_INLINE bool WholeNumberInMemory(const Complex& z, std::int32_t& n) {
    const ExtendedBits b = BitsOf(z.re);
    if (IsZeroInMemory(z.im)) {
        const int exponent = (b.signAndExponent & 0x7FFF) - 16383; // value = 1.f * 2^exponent
        if (b.significand == 0 && (b.signAndExponent & 0x7FFF) == 0) {
            n = 0;
            return true;
        }
        if (exponent >= 0 && exponent <= 30 && (b.significand >> 63) != 0) {
            const int fractionBits = 63 - exponent;
            if ((b.significand & ((std::uint64_t{1} << fractionBits) - 1)) == 0) {
                const std::uint64_t size = b.significand >> fractionBits;
                if (size < 2147483647) {
                    const auto whole = static_cast<std::int32_t>(size);
                    n = (b.signAndExponent & 0x8000) != 0 ? -whole : whole;
                    return true;
                }
            }
        }
    }
    return WholeNumberOutOfLine(z, n);
}

// The largest exponent, and the range of bases, for which square-and-multiply needs none of
// the limit checks: every partial power x^k has k <= n, so with 1e-300 <= |x| <= 1e300 and
// n <= 7 it stays within 1e-2100 and 1e2100, well inside e^-5000 and e^5000 (real mode).
inline constexpr std::int32_t kCheckFreePowerMax = 7;

// Square-and-multiply for an exponent known when compiling, so the products come out as
// straight code in the order of the loop: p collects the odd steps, v runs through the
// squares. Works for Real and for the complex products given by Times.
template <std::uint32_t N, typename T, typename Times>
QV_EVAL_INLINE T SquareAndMultiplyFixed(T v, T p, Times times) {
    if constexpr (N == 0) {
        return p;
    } else {
        if constexpr ((N & 1) != 0)
            p = times(p, v);
        if constexpr (N > 1)
            return SquareAndMultiplyFixed<N / 2>(times(v, v), p, times);
        else
            return p;
    }
}

// Dispatches a whole exponent 0..7 to its straight-line form.
template <typename T, typename Times>
QV_EVAL_INLINE T SmallPower(std::int32_t n, T v, T one, Times times) {
    if (n == 2)
        return SquareAndMultiplyFixed<2>(v, one, times);
    if (n == 3)
        return SquareAndMultiplyFixed<3>(v, one, times);
    switch (n) {
    case 0: return one;
    case 1: return SquareAndMultiplyFixed<1>(v, one, times);
    case 2: return SquareAndMultiplyFixed<2>(v, one, times);
    case 3: return SquareAndMultiplyFixed<3>(v, one, times);
    case 4: return SquareAndMultiplyFixed<4>(v, one, times);
    case 5: return SquareAndMultiplyFixed<5>(v, one, times);
    case 6: return SquareAndMultiplyFixed<6>(v, one, times);
    default: return SquareAndMultiplyFixed<7>(v, one, times);
    }
}

// Whether x^n in real mode needs none of the limit checks (see kCheckFreePowerMax), and the
// power formed without them.
QV_EVAL_INLINE bool IsCheckFreePower(std::int32_t n, Real x) {
    return static_cast<std::uint32_t>(n) <= kCheckFreePowerMax &&
           WellInsideRealLimits(std::fabs(x));
}
QV_EVAL_INLINE Real CheckFreePower(std::int32_t n, Real x) {
    return SmallPower(n, x, Real{1}, [](Real a, Real b) { return a * b; });
}

// Whether z^n in complex mode needs none of the limit checks. The 1-norm of a product lies
// between half and all of the product of the 1-norms, so for a 1-norm within [1e-2, 100] and
// n <= 7 every partial power stays between 8e-16 and 1e14: inside both limits.
QV_EVAL_INLINE bool IsCheckFreePower(std::int32_t n, Real re, Real im) {
    const Real size = std::fabs(re) + std::fabs(im);
    return static_cast<std::uint32_t>(n) <= kCheckFreePowerMax && size >= static_cast<Real>(1e-2) &&
           size <= 100;
}

// x^n for n >= 0 by square-and-multiply through MultiplyReal (RealIntPower). Where no partial
// power can reach a limit, the same products are formed without the checks.
QV_EVAL_INLINE bool PowerReal(std::int32_t n, Real x, Real& out) {
    if (IsCheckFreePower(n, x)) {
        out = CheckFreePower(n, x);
        return true;
    }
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
    const Real size = std::fabs(z.re) + std::fabs(z.im);
    if (size > kExp42) {
        out = {kExp42, kExp42};
        return false;
    }
    if (IsCheckFreePower(n, z.re, z.im)) {
        out = SmallPower(n, z, kComplexOne, [](const Complex& a, const Complex& b) {
            return Complex{a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
        });
        return true;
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

inline constexpr Real kTrigArgumentLimit = 5e18L; // real sine and cosine refuse larger arguments
inline constexpr Real kExpArgumentLimit = 5000;   // the real exponential's limit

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

} // namespace evaluator
