/*
 * Checks the greatest common divisor, the search for a simple fraction near a number, and the text
 * for multiples of pi such as "3p/2", where both are of use.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/GeometryConstants.h"
#include "base/PiFraction.h"

namespace {

using geometry::kPi;

TEST(Gcd, AbsoluteValuesAndZeros) {
    EXPECT_EQ(Gcd(-12, 18), 6);
    EXPECT_EQ(Gcd(18, -12), 6);
    EXPECT_EQ(Gcd(0, 0), 0);
    EXPECT_EQ(Gcd(-7, 0), 7);
    EXPECT_EQ(Gcd(0, 9), 9);
    // 2^31 leaves remainder 2 when divided by 6, so the result is 2.
    EXPECT_EQ(Gcd(INT_MIN, 6), 2);
    EXPECT_EQ(Gcd(INT_MIN, 0), INT_MAX); // 2^31 itself is no int
}

struct FractionCase {
    Real x;
    int limit;
    int numerator;
    int denominator;
};

TEST(ApproximateFraction, FirstDenominatorWithinTolerance) {
    // 0.3333 stops at 1/3 although 3333/10000 is exact. For 1e12 the numerator saturates.
    const FractionCase cases[] = {
        {0.3333L, 100, 1, 3},
        {0.1234L, 100, 10, 81},
        {0, 100, 0, 1},
        {-1.5L, 100, -3, 2},
        {2, 100, 2, 1},
        {0.5L, 1, 0, 1},      // 0.5 rounds to 0
        {0.3333L, 0, 0, 1},   // a limit below 1 counts as 1
        {0.0049L, 100, 0, 1}, // no q meets the tolerance: q = 100 stays, n = 0 reduces to 0/1
        {1e12L, 100, 2147483647, 100},
    };
    for (const FractionCase& c : cases) {
        // q carries the largest allowed denominator in and the one found out, so it is reset for
        // each row.
        int n = 0, q = c.limit;
        ApproximateFraction(c.x, n, q);
        EXPECT_EQ(n, c.numerator) << static_cast<double>(c.x);
        EXPECT_EQ(q, c.denominator) << static_cast<double>(c.x);
    }
}

TEST(FormatPiMultiple, FractionsOfPi) {
    // A factor or denominator of 1 is left out, but zero is written as "0p".
    const std::pair<Real, const char*> cases[] = {
        {kPi / 2, "p/2"}, {kPi, "p"},        {3 * kPi / 2, "3p/2"}, {-kPi, "-p"},
        {0, "0p"},        {-2 * kPi, "-2p"}, {-kPi / 3, "-p/3"},    {0.1234L * kPi, "10p/81"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(FormatPiMultiple(value, 100, 'p'), text) << text;
    EXPECT_EQ(FormatPiMultiple(kPi / 4, 100, 0xB6), "\xB6/4");
}

} // namespace
