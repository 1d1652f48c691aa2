/*
 * Checks the codec that turns extended-precision numbers into ten bytes and back. The expected
 * bytes come from the processor's own memory image of the value, both for hand-picked limits and
 * for random bit patterns. Comparisons are mostly made on bytes, because equality of values would
 * miss the sign of a zero. NaNs, irregular encodings and the layout of complex numbers have their
 * own tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "base/ExtendedReal.h"

namespace {

using Bytes10 = std::array<std::uint8_t, kRealBytes>;
using Limits = std::numeric_limits<Real>;

Bytes10 Encode(Real v) {
    Bytes10 b{};
    EncodeReal(v, b);
    return b;
}

// How the processor itself stores the value: the reference the codec must match bit for bit.
Bytes10 HardwareBytes(Real v) {
    Bytes10 b{};
    // Copies just the ten value bytes; a long double usually occupies more storage, and its
    // padding has no defined content.
    std::memcpy(b.data(), &v, kRealBytes);
    return b;
}

TEST(ExtendedReal, OneIsStoredAsX87Bytes) {
    // The low byte comes first: 1.0 has the biased exponent 0x3FFF, stored as FF 3F, and the
    // explicit integer bit is the 0x80 in byte 7. For -2.0 the exponent 0x4000 and the sign bit
    // give 0xC000.
    EXPECT_EQ(Encode(1.0L), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    EXPECT_EQ(Encode(-2.0L), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}));
    EXPECT_EQ(Encode(0.0L), Bytes10{});
    EXPECT_EQ(Encode(-0.0L), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}));
}

TEST(ExtendedReal, SpecialAndBoundaryValuesRoundTripBitExactly) {
    const Real values[] = {
        1.0L,
        0.1L,
        -0.1L,
        0.0L,
        -0.0L,
        3.14159265358979323846264338327950288L,
        Limits::max(),
        Limits::lowest(),
        Limits::min(),
        -Limits::min(),
        Limits::denorm_min(),
        -Limits::denorm_min(),
        Limits::denorm_min() * 12345,
        Limits::min() - Limits::denorm_min(), // largest denormal
        Limits::infinity(),
        -Limits::infinity(),
        1e-4000L,
        -1e4000L,
        0x1p16383L,
        2147483647.0L,
    };
    for (Real v : values) {
        const Bytes10 bytes = Encode(v);
        EXPECT_EQ(bytes, HardwareBytes(v)) << static_cast<double>(v);
        const Real back = DecodeReal(bytes);
        EXPECT_EQ(HardwareBytes(back), bytes) << static_cast<double>(v);
    }
}

TEST(ExtendedReal, RandomBitPatternsDecodeAsTheProcessorReadsThem) {
    // The fixed seed gives the same patterns on each run, so a reported index can be reproduced.
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t mantissa = random();
        const std::uint16_t sign = (random() & 1) ? 0x8000 : 0;
        // The remainder is at most 0x7FFE, which keeps out 0x7FFF, the exponent of infinities and
        // NaNs.
        std::uint16_t exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        if (i % 4 == 0)
            exponent = 0; // denormals: integer bit clear
        // The integer bit has to agree with the exponent, otherwise the pattern would be a
        // pseudo-denormal or an unnormal and would not come back bit for bit.
        if (exponent == 0)
            mantissa &= ~(1ULL << 63);
        else
            mantissa |= 1ULL << 63;
        Bytes10 bytes{};
        for (int k = 0; k < 8; ++k)
            bytes[k] = static_cast<std::uint8_t>(mantissa >> (8 * k));
        bytes[8] = static_cast<std::uint8_t>(exponent);
        bytes[9] = static_cast<std::uint8_t>((sign | exponent) >> 8);
        Real expected = 0;
        std::memcpy(&expected, bytes.data(), kRealBytes);
        const Real decoded = DecodeReal(bytes);
        ASSERT_EQ(HardwareBytes(decoded), bytes) << i;
        ASSERT_EQ(decoded, expected) << i;
        ASSERT_EQ(Encode(decoded), bytes) << i;
    }
}

TEST(ExtendedReal, NaNsAndInvalidEncodings) {
    EXPECT_EQ(Encode(Limits::quiet_NaN()), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}));
    EXPECT_EQ(Encode(-Limits::quiet_NaN())[9], 0xFF);
    EXPECT_TRUE(std::isnan(DecodeReal(Bytes10{1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})));
    // All exponent bits are set but the integer bit is clear: read as NaN, not as infinity.
    EXPECT_TRUE(std::isnan(DecodeReal(Bytes10{0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F})));
    EXPECT_TRUE(std::isnan(DecodeReal(Bytes10{0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}))); // unnormal
    // A pseudo-denormal (exponent 0, integer bit set) has the value of the smallest normals.
    EXPECT_EQ(DecodeReal(Bytes10{0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}), Limits::min());
}

TEST(ExtendedReal, ComplexIsRealPartThenImaginaryPart) {
    std::array<std::uint8_t, kComplexBytes> bytes{};
    EncodeComplex({1.0L, -0.1L}, bytes);
    const Bytes10 re = Encode(1.0L), im = Encode(-0.1L);
    EXPECT_TRUE(std::equal(re.begin(), re.end(), bytes.begin()));
    // The imaginary part follows directly after ten bytes, without padding.
    EXPECT_TRUE(std::equal(im.begin(), im.end(), bytes.begin() + kRealBytes));
    EXPECT_EQ(DecodeComplex(bytes), (Complex{1.0L, -0.1L}));
}

} // namespace
