/*
 * Checks the gamma, factorial, binomial, error-function and Gauss-density kernels against known
 * values and at the edges where they start to refuse. A kernel returns whether the result is
 * defined and writes the value, and for gamma and factorial also an integer floor, through
 * reference parameters. The direct tests reuse those variables from call to call, so an
 * expectation belongs to the call just before it. Gamma in both modes goes through the shared case
 * table instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "KernelTestSupport.h"
#include "base/GeometryConstants.h"
#include "base/GlobalConstants.h"
#include "formula/ErfTable.h"
#include "formula/KernelsGammaErf.h"

namespace {

// Rounds to the digits the format asks for, so a long double can be compared as text. The format
// needs the L modifier, and text beyond 63 characters is cut off.
std::string Printed(const char* format, Real v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

constexpr auto Gamma = Stateless<EvalGamma>;

} // namespace

TEST(KernelsGammaErf, GammaFollowsTheStirlingCorrection) {
    FormulaEngine w;
    Real g = 0;
    std::int32_t floor = 0;
    // The correction formula is accurate to about 1e-14 relative: these are its own values,
    // not those of the exact Gamma function.
    ASSERT_TRUE(GammaReal(w, 5, g, floor));
    // The formula's result lies about 1.4e-15 above 24. The narrow tolerance and the next line
    // together rule out an exact factorial.
    EXPECT_NEAR(g, 24.0000000000000014L, 1e-17L);
    EXPECT_GT(g - 24, 1e-15L);
    EXPECT_EQ(floor, 5);
    ASSERT_TRUE(GammaReal(w, 0.5L, g, floor));
    // This is about 1.2e-13 above the square root of pi, the exact value.
    EXPECT_EQ(Printed("%.17Lg", g), "1.7724538509056383");
    EXPECT_EQ(floor, 0);
    ASSERT_TRUE(GammaReal(w, 1, g, floor));
    EXPECT_EQ(Printed("%.16Lg", g), "1.000000000000025");
    ASSERT_TRUE(GammaReal(w, -0.5L, g, floor));
    EXPECT_NEAR(g, -2 * kSqrtPi, 1e-13L);
    EXPECT_EQ(floor, -1);
    // 861 is the last whole argument accepted. Logarithms are compared because the value itself is
    // huge, so the tolerance acts as a relative one. The floor is written even when 862 is
    // refused.
    ASSERT_TRUE(GammaReal(w, 861, g, floor));
    EXPECT_NEAR(std::log(g), std::lgamma(861.0L), 1e-12L);
    EXPECT_FALSE(GammaReal(w, 862, g, floor));
    EXPECT_EQ(floor, 862);
    // A pole has width: -2 + 1e-14 still counts as one, while -2 + 1e-12 below is evaluated.
    for (Real pole : {0.0L, 1e-17L, -1.0L, -2.0L, -2 + 1e-14L})
        EXPECT_FALSE(GammaReal(w, pole, g, floor)) << pole;
    for (Real x : {-3.5L, -2 + 1e-12L, 0.1L, 2.5L, 10.0L, 170.5L})
        EXPECT_TRUE(GammaReal(w, x, g, floor)) << x;
}

TEST(KernelsGammaErf, GammaTable) {
    // Real mode ignores the imaginary part, so {6, 3} gives 5! = 120. Complex mode has a much
    // lower ceiling: gamma(30) is about 8.8e30 and is refused, since e^42 is only about 1.7e18.
    // Close to the pole at -2 gamma behaves like 0.5 / (z + 2), so an offset of 0.001i gives an
    // imaginary part near -500.
    const UnaryCase cases[] = {
        {"gamma(6) real", kReal, Gamma, {6, 3}, true, {120, 0}, 1e-14L},
        {"gamma(-2.5) real", kReal, Gamma, {-2.5L, 0}, true, {std::tgamma(-2.5L), 0}, 1e-13L},
        {"gamma(-2) real", kReal, Gamma, {-2, 0}, false, kAnyValue},
        {"gamma(5) complex", kCplx, Gamma, {5, 0}, true, {24, 0}, 1e-14L},
        {"gamma(1+i)",
         kCplx,
         Gamma,
         {1, 1},
         true,
         {0.49801566811835604271L, -0.15494982830181068512L},
         1e-14L},
        {"gamma(-0.5+i)",
         kCplx,
         Gamma,
         {-0.5L, 1},
         true,
         {-0.46025215045076137657L, -0.07056854203527512793L},
         1e-14L},
        {"gamma(-2) complex", kCplx, Gamma, {-2, 0}, false, kAnyValue},
        {"gamma(-2+1e-17i)", kCplx, Gamma, {-2, 1e-17L}, false, kAnyValue},
        {"gamma(0) complex", kCplx, Gamma, {0, 0}, false, kAnyValue},
        {"gamma(30) complex beyond e^42", kCplx, Gamma, {30, 0}, false, kAnyValue},
        {"gamma(-2+0.001i)",
         kCplx,
         Gamma,
         {-2, 0.001L},
         true,
         {0.46139144706128559384L, -499.99906338485430006L},
         1e-13L},
    };
    RunUnaryCases(cases);
}

TEST(KernelsGammaErf, FactorialAndBinomial) {
    FormulaEngine w;
    Real v = 0, g = 0;
    std::int32_t floor = 0, gfloor = 0;
    // The factorial is gamma at n + 1, bit for bit, and its floor is that of the shifted argument:
    // 6 for 5!.
    ASSERT_TRUE(EvalFact(w, 5, v, floor));
    ASSERT_TRUE(GammaReal(w, 6, g, gfloor));
    EXPECT_EQ(v, g);
    EXPECT_EQ(floor, 6);
    EXPECT_NEAR(v, 120, 1e-12L);
    ASSERT_TRUE(EvalFact(w, 2.5L, v, floor));
    ASSERT_TRUE(GammaReal(w, 3.5L, g, gfloor));
    EXPECT_EQ(v, g);
    // -1 lands on the pole at 0, and 1000 lies past the gamma limit. After the refusal of 40000
    // the output reads 1.
    EXPECT_FALSE(EvalFact(w, -1, v, floor));
    EXPECT_FALSE(EvalFact(w, 1000, v, floor));
    EXPECT_FALSE(EvalFact(w, 40000, v, floor));
    EXPECT_EQ(v, 1);

    struct Case {
        Real n;
        std::int32_t k;
        bool defined;
        Real want;
    };
    // The product runs over k factors, so n may be fractional or negative: 0.5 * (-0.5) / 2 =
    // -0.125. With k at or below 0 the result is 1. 100 over 50, about 1e29, is refused.
    const Case cases[] = {
        {5, 2, true, 10},
        {0.5L, 2, true, -0.125L},
        {7, 0, true, 1},
        {7, -3, true, 1},
        {100, 50, false, 0},
        {-1, 7, true, -1},
        {60, 30, true, 1.1826458156486142e17L},
        {5, 7, true, 0},
        {5, 2147483647, true, 0}, // a zero factor ends the product
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvalBinom(w, c.n, c.k, v), c.defined) << c.n << " " << c.k;
        if (c.defined) {
            EXPECT_NEAR(v, c.want, 1e-15L * std::fmax(1, std::fabs(c.want))) << c.n << " " << c.k;
        }
    }
}

TEST(KernelsGammaErf, ErrorFunctionFromTableAndSimpson) {
    // Entry i holds erf(i / 100), so entry 640 is erf(6.4).
    const auto& t = ErfTable();
    EXPECT_EQ(t[0], 0);
    EXPECT_NEAR(t[1], 0.0112834155558496169159L, 1e-21L);
    EXPECT_NEAR(t[10], 0.1124629160182848922033L, 1e-20L);
    EXPECT_NEAR(t[640], 1, 1e-18L);
    FormulaEngine w;
    Real v = 0;
    ASSERT_TRUE(EvalErf(w, 0, v));
    EXPECT_EQ(v, 0);
    // On a grid point the table entry comes back unchanged, hence the exact comparison.
    ASSERT_TRUE(EvalErf(w, 0.01L, v));
    EXPECT_EQ(v, t[1]);
    // Simpson's rule over a piece of at most 0.01 errs by less than 1e-16.
    for (Real x : {0.005L, 0.0099L, 0.3L, 1.234L, 2.5L, 4.0L, 6.4L, 6.409L}) {
        ASSERT_TRUE(EvalErf(w, x, v));
        EXPECT_NEAR(v, std::erf(x), 1e-16L) << x;
        Real m = 0;
        ASSERT_TRUE(EvalErf(w, -x, m));
        EXPECT_EQ(m, -v) << x;
    }
    // From 6.41 on the result is exactly 1, where the true value falls short by only about 1e-19.
    ASSERT_TRUE(EvalErf(w, 6.41L, v));
    EXPECT_EQ(v, 1);
    ASSERT_TRUE(EvalErf(w, -1e300L, v));
    EXPECT_EQ(v, -1);
}

TEST(KernelsGammaErf, GaussDensity) {
    FormulaEngine w;
    Real v = 0;
    ASSERT_TRUE(EvalGauss(w, 0, v));
    EXPECT_EQ(v, kInvSqrt2Pi);
    // At 10 the density, about 7.7e-23, is still computed. Slightly farther out it is exactly 0.
    ASSERT_TRUE(EvalGauss(w, 10, v));
    EXPECT_NEAR(v, std::exp(-50.0L) / kSqrt2Pi, 1e-40L);
    EXPECT_GT(v, 0);
    ASSERT_TRUE(EvalGauss(w, -10.0001L, v));
    EXPECT_EQ(v, 0);
    ASSERT_TRUE(EvalGauss(w, 1, v));
    EXPECT_NEAR(v, std::exp(-0.5L) / kSqrt2Pi, 1e-19L);
}
