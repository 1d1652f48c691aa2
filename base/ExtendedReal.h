#pragma once
// The 10-byte little-endian x87 extended real of the files: 64-bit mantissa with an explicit
// integer bit, then 15-bit biased exponent and sign. Built field by field, so the layout does
// not depend on how the compiler stores long double.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Complex.h"

inline constexpr std::size_t kRealBytes = 10;
inline constexpr std::size_t kComplexBytes = 2 * kRealBytes;

// Zeros, denormals and infinities are exact; every NaN becomes the quiet NaN with its sign.
void EncodeReal(Real value, std::span<std::uint8_t, kRealBytes> out);
// Encodings the processor rejects (integer bit clear with a non-zero exponent, the
// exponent 0x7FFF with anything but the infinity mantissa) read as NaN.
Real DecodeReal(std::span<const std::uint8_t, kRealBytes> in);

// Real part, then imaginary part.
void EncodeComplex(const Complex& value, std::span<std::uint8_t, kComplexBytes> out);
Complex DecodeComplex(std::span<const std::uint8_t, kComplexBytes> in);
