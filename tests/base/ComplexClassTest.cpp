/*
 * Feeds tables of complex numbers to the sorting into magnitude classes 1 to 5 and to the
 * conversion to a whole number, printing the input of a row that fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"

TEST(ComplexClass, MagnitudeClassBy1Norm) {
    struct Case {
        Complex z;
        int cls;
    };
    // A bound counts to the lower class: e^42 itself is still 3. {1e18, -1e18} has modulus
    // 1.41e18, below e^42 (1.739e18), but 1-norm 2e18, hence class 4.
    const Case cases[] = {
        {{0, 0}, 1},       {{0, 1e-2200L}, 1},
        {{1e-20L, 0}, 2},  {{6e-17L, -6e-17L}, 3}, // the 1-norm counts, not the modulus
        {{1, 1}, 3},       {{kExp42, 0}, 3},
        {{1e20L, 0}, 4},   {{1e18L, -1e18L}, 4},
        {{0, 1e2200L}, 5}, {{std::numeric_limits<Real>::quiet_NaN(), 0}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComplexMagnitudeClass(c.z), c.cls) << c.z.re << " " << c.z.im;
}

TEST(ComplexClass, AsInteger) {
    struct Case {
        Complex z;
        bool whole;
        std::int32_t n;
    };
    const Case cases[] = {
        {{3.0000000001L, 0}, true, 3},
        {{-7, 5e-10L}, true, -7},
        {{2.5L, 0}, false, 2}, // halves round toward zero
        {{-2.5L, 0}, false, -2},
        {{2.5000001L, 0}, false, 3},
        {{4, 1e-8L}, false, 4},
        {{2147483646, 0}, true, 2147483646},
        {{2147483647, 0}, false, 2147483647},
        {{-3e9L, 0}, false, -2147483647},
    };
    for (const Case& c : cases) {
        // No row expects 12345, so a refused number must still store its rounded value.
        std::int32_t n = 12345;
        EXPECT_EQ(ComplexAsInteger(c.z, n), c.whole) << c.z.re;
        EXPECT_EQ(n, c.n) << c.z.re;
    }
    // For NaN just the refusal is checked, not n.
    std::int32_t n = 0;
    EXPECT_FALSE(ComplexAsInteger({std::numeric_limits<Real>::quiet_NaN(), 0}, n));
}
