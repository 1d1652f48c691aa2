#pragma once
// Extended reals that lie in memory, read from their bits: tests and conversions that need no
// 80-bit load, which is one of the dearest steps of the x87 unit.
#include <cstdint>
#include <cstring>

#include "base/Complex.h"

// The evaluator's helpers are forced in line when the build optimises: a value passed to a
// function that is not in line goes through memory, which is slow for 80-bit values. An
// unoptimised build leaves them as calls, which keeps the frames of the recursive walk small.
#ifdef __OPTIMIZE__
#define QV_EVAL_INLINE [[gnu::always_inline]] inline
#else
#define QV_EVAL_INLINE inline
#endif

namespace evaluator {

// The fields of an x87 extended real: 64 significant bits with the leading one written out,
// and 15 exponent bits below the sign.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};
QV_EVAL_INLINE ExtendedBits BitsOf(const Real& x) {
    ExtendedBits b;
    std::memcpy(&b.significand, &x, sizeof b.significand);
    std::memcpy(&b.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof b.signAndExponent);
    return b;
}

// Whether a value in memory is +0 or -0, read from its bits.
QV_EVAL_INLINE bool IsZeroInMemory(const Real& x) {
    const ExtendedBits b = BitsOf(x);
    return b.significand == 0 && (b.signAndExponent & 0x7FFF) == 0;
}

// A value from memory, loaded as a 32-bit float where it is one exactly (small whole numbers,
// halves, ...): an 80-bit load costs several times as much as the bit work and a 32-bit load.
QV_EVAL_INLINE Real LoadExtended(const Real& x) {
    const ExtendedBits b = BitsOf(x);
    const int exponent = (b.signAndExponent & 0x7FFF) - 16383;
    const std::uint32_t sign = static_cast<std::uint32_t>(b.signAndExponent & 0x8000) << 16;
    constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 40) - 1; // bits a float lacks
    std::uint32_t bits;
    if ((b.significand >> 63) != 0 && (b.significand & kBelowFloat) == 0 && exponent >= -126 &&
        exponent <= 127)
        bits = sign | static_cast<std::uint32_t>(exponent + 127) << 23 |
               static_cast<std::uint32_t>(b.significand >> 40 & 0x7FFFFF);
    else if (b.significand == 0 && (b.signAndExponent & 0x7FFF) == 0)
        bits = sign;
    else
        return x;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

QV_EVAL_INLINE bool IsNegativeInMemory(const Real& x) {
    return (BitsOf(x).signAndExponent & 0x8000) != 0;
}

} // namespace evaluator
