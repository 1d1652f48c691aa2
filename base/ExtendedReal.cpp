/*
 * Converts a Real to its ten stored bytes and back by arithmetic on the value, not by copying its
 * memory. Encoding splits the value into a 64-bit mantissa and a biased exponent, joins the sign
 * to the exponent and writes the two fields in turn. Decoding reads the same fields and scales the
 * mantissa back. Complex values are two such encodings side by side.
 */
#include "base/ExtendedReal.h"

#include <cmath>
#include <limits>

#include "base/ByteOrder.h"

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;
constexpr std::uint64_t kQuietNaN = 0xC000000000000000ULL;
// A denormal (exponent field 0) is mantissa * 2^(1 - bias - 63).
constexpr int kDenormalShift = kBias - 1 + 63;

} // namespace

void EncodeReal(Real value, std::span<std::uint8_t, kRealBytes> out) {
    std::uint64_t mantissa = 0;
    int exponent = 0;
    if (std::isnan(value)) {
        mantissa = kQuietNaN;
        exponent = kMaxExponent;
    } else if (std::isinf(value)) {
        mantissa = kIntegerBit;
        exponent = kMaxExponent;
    } else if (value != 0) {
        const Real magnitude = std::fabs(value);
        int e = 0;
        const Real fraction =
            std::frexp(magnitude, &e); // magnitude = fraction * 2^e, fraction in [0.5, 1)
        // frexp's fraction starts at one half but the stored mantissa at one, hence e - 1: 1.0 is
        // 0.5 * 2^1, which gives exponent 16383 and mantissa 2^63.
        exponent = e - 1 + kBias;
        if (exponent >= 1) {
            mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        } else {
            // Below the normal range the scale is fixed and the integer bit stays clear: 2^-16445
            // is stored as mantissa 1.
            exponent = 0;
            mantissa = static_cast<std::uint64_t>(std::ldexp(magnitude, kDenormalShift));
        }
    }
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((std::signbit(value) ? 0x8000 : 0) | exponent);
    PutU64(out.data(), mantissa);
    PutU16(out.data() + 8, signAndExponent);
}

Real DecodeReal(std::span<const std::uint8_t, kRealBytes> in) {
    const std::uint64_t mantissa = GetU64(in.data());
    const std::uint16_t signAndExponent = GetU16(in.data() + 8);
    const int exponent = signAndExponent & kMaxExponent;
    // Only a normal exponent with the integer bit set reaches the last branch: mantissa 2^63 with
    // exponent 16383 gives 2^(63 + 0 - 63) = 1.
    Real magnitude = 0;
    if (exponent == kMaxExponent)
        magnitude = mantissa == kIntegerBit ? std::numeric_limits<Real>::infinity()
                                            : std::numeric_limits<Real>::quiet_NaN();
    else if (exponent == 0)
        magnitude = std::ldexp(static_cast<Real>(mantissa), -kDenormalShift);
    else if (!(mantissa & kIntegerBit))
        magnitude = std::numeric_limits<Real>::quiet_NaN();
    else
        magnitude = std::ldexp(static_cast<Real>(mantissa), exponent - kBias - 63);
    // Negating at the end keeps the sign of a negative zero.
    return (signAndExponent & 0x8000) ? -magnitude : magnitude;
}

void EncodeComplex(const Complex& value, std::span<std::uint8_t, kComplexBytes> out) {
    EncodeReal(value.re, out.first<kRealBytes>());
    EncodeReal(value.im, out.last<kRealBytes>());
}

Complex DecodeComplex(std::span<const std::uint8_t, kComplexBytes> in) {
    return {DecodeReal(in.first<kRealBytes>()), DecodeReal(in.last<kRealBytes>())};
}
