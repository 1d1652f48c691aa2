/*
 * Checks the mathematical constants against each other and against library functions, for example
 * by squaring a root, so that few long literals have to be repeated here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/GlobalConstants.h"

TEST(GlobalConstants, ValuesAndLimits) {
    EXPECT_TRUE(InitGlobalConstants());
    constexpr Real pi = std::numbers::pi_v<Real>;
    // Four units of relative precision. Where the expected value is far from 1 the tolerance is
    // multiplied by its size, as in 180 * tol.
    constexpr Real tol = 4 * std::numeric_limits<Real>::epsilon();
    EXPECT_NEAR(kSqrtPi * kSqrtPi, pi, tol * pi);
    EXPECT_NEAR(kLnSqrtPi, std::log(pi) / 2, tol);
    EXPECT_NEAR(kTwoOverSqrtPi * kSqrtPi, 2, tol);
    EXPECT_NEAR(kSqrt2Pi * kInvSqrt2Pi, 1, tol);
    EXPECT_NEAR(kSqrt2 * kSqrt2, 2, tol);
    EXPECT_NEAR(kHalfSqrt3 * 2, kSqrt3, tol);
    // (sqrt(24) / 3) squared is 24 / 9.
    EXPECT_NEAR(kSqrt24Over3 * kSqrt24Over3, Real{24} / 9, tol);
    EXPECT_NEAR(kGoldenRatio * kGoldenRatio, kGoldenRatio + 1, tol);
    EXPECT_NEAR(std::exp(kLn10), 10, 10 * tol);
    EXPECT_NEAR(kDegPerRad * pi, 180, 180 * tol);
    // e^42 is about 1.739e18; e^5000 and e^-5000 lie far outside the double range.
    EXPECT_NEAR(kExp42, 1.73927494152050104739e18L, 1e18L * tol);
    EXPECT_NEAR(std::log(kExp5000), 5000, 5000 * tol);
    EXPECT_NEAR(std::log(kExpMinus5000), -5000, 5000 * tol);
    EXPECT_GT(kExp5000, std::numeric_limits<double>::max());
    EXPECT_EQ(kComplexOne, (Complex{1, 0}));
    EXPECT_EQ(kComplexZero, (Complex{0, 0}));
}
