/*
 * Checks the labels on an axis scale: plain decimals, multiples of pi as fractions, and an
 * optional unit character at the end. The character for pi and the one for the unit are passed in,
 * here 'p' and 0xB0.
 */
#include <gtest/gtest.h>

#include "base/GeometryConstants.h"
#include "framework/frame2d/ScaleNumber.h"

namespace {

using geometry::kPi;

struct NumberCase {
    Real v;
    // The last digit is the number of decimals, and 10 more appends the unit: 12 gives two
    // decimals and the unit.
    int code;
    bool pi;
    std::string text;
};

TEST(FormatScaleNumber, DecimalsPiAndUnit) {
    // Without decimals the value is cut, not rounded. With pi the factor becomes a nearby
    // fraction, 0.1234 giving 10/81 = 0.12346; a numerator or denominator of 1 is left out, but
    // zero keeps its "0p".
    const NumberCase cases[] = {
        {1.5L, 2, false, "1.50"},
        {2.7L, 0, false, "2"},
        {-2.7L, 0, false, "-2"},
        {0.5L, 12, false, "0.50\xB0"},
        {kPi / 2, 1, true, "p/2"},
        {kPi, 1, true, "p"},
        {3 * kPi / 2, 1, true, "3p/2"},
        {-kPi, 1, true, "-p"},
        {0, 1, true, "0p"},
        {kPi, 11, true, "p\xB0"},
        {0.3333L * kPi, 1, true, "p/3"},
        {0.1234L * kPi, 1, true, "10p/81"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(FormatScaleNumber(c.v, c.code, c.pi, 'p', 0xB0), c.text)
            << double(c.v) << " " << c.code;
}

// Values beyond the int range saturate; texts longer than the 19-character buffer are cut, the
// unit character kept.
TEST(FormatScaleNumber, HugeValuesStayWithinTheBuffer) {
    EXPECT_EQ(FormatScaleNumber(1e30L, 0, false, 'p', 0xB0), "2147483647");
    EXPECT_EQ(FormatScaleNumber(-1e30L, 0, false, 'p', 0xB0), "-2147483648");
    EXPECT_EQ(FormatScaleNumber(std::numeric_limits<Real>::quiet_NaN(), 0, false, 'p', 0xB0), "0");
    const std::string cut = FormatScaleNumber(1e25L, 4, false, 'p', 0xB0);
    EXPECT_EQ(cut, "1" + std::string(18, '0'));
    EXPECT_EQ(cut.size(), kScaleNumberLength);
    // The digits alone would fill the buffer many times over, so room for the unit has to be kept
    // back before cutting.
    const std::string withUnit = FormatScaleNumber(-1e300L, 19, false, 'p', 0xB0);
    EXPECT_EQ(withUnit.size(), kScaleNumberLength);
    EXPECT_EQ(withUnit.back(), '\xB0');
    EXPECT_LE(FormatScaleNumber(1e300L * kPi, 10, true, 'p', 0xB0).size(), kScaleNumberLength);
}

} // namespace
