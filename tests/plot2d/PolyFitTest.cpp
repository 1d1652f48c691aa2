// The polynomial through given points: exact for small cases, accurate for nine points, close
// points are no obstacle, two points with one x are.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plot2d/PolyFit.h"

namespace {

// Checks InterpolatingPolynomial against known coefficients and, through ValueAt, against the
// points themselves. ValueAt runs Horner's scheme from the highest possible coefficient down, so a
// fit must set those it does not need to zero.
Real ValueAt(const PolyCoefficients& c, Real x) {
    Real y = 0;
    for (int k = kMaxPolyPoints - 1; k >= 0; --k)
        y = y * x + c[k];
    return y;
}

TEST(PolyFit, ThreePointsOnAParabolaGiveXSquared) {
    const std::vector<Point2> points{{0, 0}, {1, 1}, {2, 4}};
    PolyCoefficients c{};
    ASSERT_TRUE(InterpolatingPolynomial(points, c));
    EXPECT_NEAR(c[0], 0, 1e-18L);
    EXPECT_NEAR(c[1], 0, 1e-18L);
    EXPECT_NEAR(c[2], 1, 1e-18L);
    for (int k = 3; k < kMaxPolyPoints; ++k)
        EXPECT_EQ(c[k], 0) << k;
}

TEST(PolyFit, NinePointsOnADegreeEightPolynomialGiveItsCoefficientsBack) {
    const PolyCoefficients p{3, -2, 0.5L, 7, -1, 0.25L, 2, -0.125L, 1};
    // The shifts place the nine x at -4 to 4 and at 1 to 9; the second set is one-sided, with
    // powers up to 9^8 = 43046721.
    for (Real shift : {Real(-4), Real(1)}) {
        SCOPED_TRACE(double(shift));
        std::vector<Point2> points;
        for (int k = 0; k < kMaxPolyPoints; ++k)
            points.push_back({shift + k, ValueAt(p, shift + k)});
        PolyCoefficients c{};
        ASSERT_TRUE(InterpolatingPolynomial(points, c));
        // The tolerance is relative, which works because no coefficient in p is zero: for -0.125
        // it is 1.25e-10.
        for (int k = 0; k < kMaxPolyPoints; ++k)
            EXPECT_NEAR(c[k], p[k], 1e-9L * std::fabs(p[k])) << k;
    }
}

TEST(PolyFit, ClosePointsFitAndPointsWithOneXDoNot) {
    struct Case {
        const char* what;
        std::vector<Point2> points;
        bool fits;
    };
    const Case cases[] = {
        {"close x", {{0, 1}, {0.0001L, 2}, {0.0002L, 5}}, true},
        {"tiny x", {{1e-30L, 1}, {2e-30L, 3}}, true},
        {"two points: a line", {{1, 1}, {3, 5}}, true},
        {"one x twice", {{0, 0}, {1, 1}, {1, 2}}, false},
        {"no points", {}, false},
        {"ten points", std::vector<Point2>(10, Point2{}), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PolyCoefficients c{};
        // A marker: a refused fit must leave the output as it was.
        c[0] = 42;
        EXPECT_EQ(InterpolatingPolynomial(k.points, c), k.fits);
        if (!k.fits) {
            EXPECT_EQ(c[0], 42);
            continue;
        }
        // The tolerance grows with the value but never falls below 1e-12: for y = 5 it is 6e-12.
        for (const Point2& p : k.points)
            EXPECT_NEAR(ValueAt(c, p.x), p.y, 1e-12L * (1 + std::fabs(p.y)));
    }
}

} // namespace
