/*
 * Checks the basic operations on plane vectors and points: length, distance, rotation, polar
 * conversion, projection, signed angles and bounding boxes. Many functions change their argument
 * in place and return false when the input is unusable. What they leave behind in that case
 * differs between functions, so the tests check the outputs after a failure too. Special attention
 * goes to the thresholds below which vectors count as zero and to the ends of the angle range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/GeometryConstants.h"
#include "base/PlaneGeometry.h"
#include "tests/base/GeometryExpect.h"
#include "tests/support/NonFinite.h"

namespace {

using geometry::kPi;

TEST(PlaneGeometry, NormalizeRefusesVectorsShorterThan1e8) {
    struct Case {
        Point2 v;
        bool ok;
        Point2 want;
    };
    // A refused vector keeps its value, and 2e-8 is already long enough to be scaled to 1.
    const Case cases[] = {
        {{1e-9L, 0}, false, {1e-9L, 0}},
        {{0, 0}, false, {0, 0}},
        {{2e-8L, 0}, true, {1, 0}},
        {{-3, 4}, true, {-0.6L, 0.8L}},
    };
    for (const Case& c : cases) {
        Point2 v = c.v;
        EXPECT_EQ(Normalize2(v), c.ok) << c.v.x << "," << c.v.y;
        ExpectNear(v, c.want);
    }
    Complex z{0, -2};
    EXPECT_TRUE(Normalize2(z));
    EXPECT_EQ(z, (Complex{0, -1}));
}

TEST(PlaneGeometry, SetLengthScalesAndReversesWithNegativeLength) {
    Point2 v{3, 4};
    // (3, 4) has length 5, so it doubles; the later length -1 then turns the direction round.
    EXPECT_TRUE(SetLength2(v, 10));
    ExpectNear(v, {6, 8});
    EXPECT_TRUE(SetLength2(v, -1));
    ExpectNear(v, {-0.6L, -0.8L});
    Point2 tiny{1e-9L, 1e-9L};
    EXPECT_FALSE(SetLength2(tiny, 5));
    EXPECT_EQ(tiny, (Point2{1e-9L, 1e-9L}));
}

TEST(PlaneGeometry, DistancesAndDeterminant) {
    EXPECT_EQ(Distance2({0, 0}, {3, 4}), 5);
    EXPECT_EQ(Distance2({1, 1}, {1 + 1e-9L, 1}), 0); // closer than 1e-8 counts as equal
    // |1 + 2| + |2 - 6| = 3 + 4 = 7.
    EXPECT_EQ(TaxicabDistance2(Point2{1, 2}, Point2{-2, 6}), 7);
    EXPECT_EQ(TaxicabDistance2(Complex{1, 2}, Complex{-2, 6}), 7);
    EXPECT_EQ(Det2({1, 0}, {0, 1}), 1); // second row counter-clockwise of the first
    EXPECT_EQ(Det2({0, 1}, {1, 0}), -1);
    EXPECT_EQ(Det2({2, 4}, {1, 2}), 0);
}

TEST(PlaneGeometry, MidpointMayOverwriteAnArgument) {
    Point2 a{1, 2};
    // The result goes into the object that is also the first operand, so each coordinate must be
    // read before it is overwritten: (1 + 3) / 2 = 2 and (2 - 4) / 2 = -1.
    Midpoint2(a, a, {3, -4});
    EXPECT_EQ(a, (Point2{2, -1}));
}

TEST(PlaneGeometry, RotateQuarterTurn) {
    Point2 v{1, 0};
    Rotate2(v, kPi / 2);
    ExpectNear(v, {0, 1});
    Rotate2(v, -kPi);
    ExpectNear(v, {0, -1});
}

TEST(PlaneGeometry, PolarConversionsAndTheirFailures) {
    // Starts away from the origin, so the check below proves that a failed conversion resets the
    // point.
    Point2 p{7, 7};
    EXPECT_FALSE(PolarToCartesian(2, 6e18L, p));
    EXPECT_EQ(p, Point2{});
    EXPECT_TRUE(PolarToCartesian(2, 5e18L, p)); // the limit itself still converts
    EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-15);

    Point2 q{2, kPi};
    EXPECT_TRUE(PolarToCartesianInPlace(q));
    ExpectNear(q, {-2, 0});
    Point2 bad{2, -6e18L};
    EXPECT_FALSE(PolarToCartesianInPlace(bad));
    EXPECT_EQ(bad, Point2{});

    Point2 r{2, kPi};
    EXPECT_TRUE(PolarPointToCartesian(r));
    ExpectNear(r, {-2, 0});
    // Unlike the two functions above, this one leaves the point as it was when the angle is too
    // large.
    Point2 kept{2, 6e18L};
    EXPECT_FALSE(PolarPointToCartesian(kept));
    EXPECT_EQ(kept, (Point2{2, 6e18L}));
}

TEST(PlaneGeometry, PolarRoundTripThroughArgOfPoint) {
    // Steps of 15 degrees from -165 to 165.
    for (int k = -11; k <= 11; ++k) { // ±pi itself rounds to either end
        const Real angle = k * kPi / 12;
        // p first holds radius and angle, and is then overwritten with the Cartesian coordinates.
        Point2 p{3, angle};
        ASSERT_TRUE(PolarPointToCartesian(p));
        EXPECT_NEAR(Distance2({0, 0}, p), 3, 1e-15) << k;
        EXPECT_NEAR(ArgOfPoint(p), angle, 1e-15) << k;
    }
}

TEST(PlaneGeometry, ProjectOntoLine) {
    Point2 foot;
    Real t = 0;
    EXPECT_TRUE(ProjectOntoLine2({2, 1}, {0, 0}, {1, 0}, foot, t));
    EXPECT_EQ(foot, (Point2{2, 0}));
    EXPECT_EQ(t, 2);
    // The direction is (2, 2) and the offset from the first point (1, 3), so t = 8 / 8 = 1. It
    // counts multiples of the direction vector, not length.
    EXPECT_TRUE(ProjectOntoLine2({0, 2}, {-1, -1}, {1, 1}, foot, t));
    ExpectNear(foot, {1, 1});
    EXPECT_NEAR(t, 1, 1e-18);

    // The line's two points are only 1e-9 apart and count as one. The preset values show that foot
    // and t are not touched on failure.
    foot = {5, 5};
    t = 9;
    EXPECT_FALSE(ProjectOntoLine2({2, 1}, {1, 1}, {1 + 1e-9L, 1}, foot, t));
    EXPECT_EQ(foot, (Point2{5, 5}));
    EXPECT_EQ(t, 9);
}

TEST(PlaneGeometry, AngleAtVertexIsSignedByTurnDirection) {
    struct Case {
        Point2 p1, v, p2;
        Real want;
    };
    // The angle runs from the ray to p1 to the ray to p2, positive counter-clockwise. The ray to
    // (-1, -1e-7) would strictly give slightly more than -pi, but it is close enough to opposite
    // to count as pi.
    const Case cases[] = {
        {{1, 0}, {0, 0}, {0, 1}, kPi / 2},
        {{0, 1}, {0, 0}, {1, 0}, -kPi / 2},
        {{1, 0}, {0, 0}, {-1, 0}, kPi},
        {{-1, 0}, {0, 0}, {1, 0}, kPi}, // opposite rays carry no sign
        {{1, 0}, {0, 0}, {-1, -1e-7L}, kPi},
        {{1, 0}, {0, 0}, {2, 0}, 0},
        {{1, 0}, {0, 0}, {-1, 1}, 3 * kPi / 4},
        {{1, 0}, {0, 0}, {-1, -1}, -3 * kPi / 4},
        {{1, 0}, {0, 0}, {1, -1}, -kPi / 4},
        {{2, 1}, {1, 1}, {1, 3}, kPi / 2},
        {{0, 0}, {0, 0}, {1, 1}, 0}, // p1 = v
        {{1, 1}, {1, 1}, {1, 1}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AngleAtVertex2(c.p1, c.v, c.p2), c.want, 1e-15)
            << c.p1.x << "," << c.p1.y << " at " << c.v.x << "," << c.v.y << " to " << c.p2.x << ","
            << c.p2.y;
}

TEST(PlaneGeometry, ArgOfPointQuadrantRule) {
    struct Case {
        Point2 p;
        Real want;
    };
    // With x within 1e-17 of 0 only the sign of y decides: below 0 gives -pi/2, anything else
    // pi/2, the origin included.
    const Case cases[] = {
        {{0, 0}, kPi / 2},
        {{0, -1}, -kPi / 2},
        {{1e-17L, -5}, -kPi / 2},
        {{-1e-17L, 0}, kPi / 2},
        {{2, 0}, 0},
        {{-1, 0}, kPi},
        {{1, 1}, kPi / 4},
        {{-1, 1}, 3 * kPi / 4},
        {{-1, -1}, -3 * kPi / 4},
        {{1, -1}, -kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ArgOfPoint(c.p), c.want, 1e-18) << c.p.x << "," << c.p.y;
    EXPECT_EQ(ArgOfPoint({-1, 0}), kPi); // the upper end of (-pi, pi] exactly
}

TEST(PlaneGeometry, WidenBoxAndPointInBox) {
    Point2 lo{0, 0}, hi{2, 1};
    // The result tells whether the box had to grow.
    EXPECT_FALSE(WidenBox2(lo, {1, 0.5L}, hi));
    EXPECT_FALSE(WidenBox2(lo, {2, 0}, hi)); // on the border
    EXPECT_EQ(lo, (Point2{0, 0}));
    EXPECT_EQ(hi, (Point2{2, 1}));
    // One point can move two sides at once: x = -1 lowers the left one and y = 3 raises the upper
    // one.
    EXPECT_TRUE(WidenBox2(lo, {-1, 3}, hi)); // left of and above the box
    EXPECT_EQ(lo, (Point2{-1, 0}));
    EXPECT_EQ(hi, (Point2{2, 3}));
    // Comparisons with NaN are false, so such a point must not report a change.
    EXPECT_FALSE(WidenBox2(lo, {kNaN, kNaN}, hi));

    struct Case {
        Point2 p;
        bool inside;
    };
    // The limits are passed as the x range and then the y range. Points on the border are inside,
    // as (1, 2) shows.
    const Case cases[] = {
        {{0, 0}, true},      {{-1, 1}, true},    {{1, 2}, true},     {{1.5L, 0}, false},
        {{0, -2.5L}, false}, {{kNaN, 0}, false}, {{0, kNaN}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInBox2(c.p, -1, 1, -2, 2), c.inside) << c.p.x << "," << c.p.y;
}

} // namespace
