/*
 * Checks the basic vector operations in space: lengths, products, bounds, spherical coordinates,
 * normals and perpendicular frames. Several functions write their result over an argument, so the
 * tests also pass the same variable as input and output. Operations that can fail return false,
 * and the tables state what the output holds then: the untouched input for normalising and
 * spherical conversion, a substitute direction for a plane normal. Exact comparison is used where
 * the chosen numbers carry no rounding, a tolerance elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/GeometryConstants.h"
#include "base/SpaceGeometry.h"
#include "tests/base/GeometryExpect.h"

namespace {

using geometry::kPi;

Real Length(const Point3& v) {
    return std::sqrt(Dot3(v, v));
}

TEST(SpaceGeometry, NormalizeComparesTheLengthItself) {
    struct Case {
        Point3 v;
        bool ok;
        Point3 want;
    };
    // The limit for a usable length lies between 1e-17 and 1e-9, and a refused vector keeps its
    // old components.
    const Case cases[] = {
        {{1e-9L, 0, 0}, true, {1, 0, 0}}, // Normalize2 refuses this length, Normalize3 does not
        {{1e-17L, 0, 0}, false, {1e-17L, 0, 0}},
        {{0, 0, 0}, false, {0, 0, 0}},
        {{2, -1, 2}, true, {2 / 3.0L, -1 / 3.0L, 2 / 3.0L}},
    };
    for (const Case& c : cases) {
        Point3 v = c.v;
        EXPECT_EQ(Normalize3(v), c.ok) << c.v.x;
        ExpectNear(v, c.want);
    }
    Point3 v{0, 3, 4};
    // A negative length turns the vector round: (0, 3, 4) has length 5, so the factor is -10 / 5 =
    // -2.
    EXPECT_TRUE(SetLength3(v, -10));
    ExpectNear(v, {0, -6, -8});
    Point3 tiny{1e-17L, 0, 0};
    EXPECT_FALSE(SetLength3(tiny, 5));
    EXPECT_EQ(tiny, (Point3{1e-17L, 0, 0}));
}

TEST(SpaceGeometry, DistancesHaveNoCutOff) {
    EXPECT_EQ(Distance3({0, 0, 0}, {0, 1e-9L, 0}), 1e-9L);
    EXPECT_NEAR(Distance3({1, 1, 1}, {1, 1, 1 + 1e-9L}), 1e-9L, 1e-18L);
    // The differences are 2, 3 and 6, and 4 + 9 + 36 = 49.
    EXPECT_EQ(Distance3({1, 2, 3}, {3, 5, 9}), 7);
    EXPECT_EQ(TaxicabDistance3({1, 2, 3}, {0, 4, -1}), 7);
    EXPECT_EQ(Midpoint3({1, 2, 3}, {3, -2, 4}), (Point3{2, 0, 3.5L}));
}

TEST(SpaceGeometry, CrossProductIsRightHandedAndMayOverwriteItsArguments) {
    const Point3 ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    Point3 r;
    Cross3(r, ex, ey);
    EXPECT_EQ(r, ez);
    Cross3(r, ey, ex);
    EXPECT_EQ(r, (Point3{0, 0, -1}));
    Cross3(r, ey, ez);
    EXPECT_EQ(r, ex);

    const Point3 a0{1, 2, 3}, b0{-2, 0.5L, 4};
    Point3 want;
    Cross3(want, a0, b0);
    Point3 a = a0;
    // Each component of the product needs the old values of the other two, so a result stored
    // piece by piece into its own argument would spoil the later components.
    Cross3(a, a, b0);
    EXPECT_EQ(a, want);
    Point3 b = b0;
    Cross3(b, a0, b);
    EXPECT_EQ(b, want);
    // The product is (6.5, -10, 4.5), exact in binary, so both dot products come to exactly 0: 6.5
    // - 20 + 13.5 with a0.
    EXPECT_EQ(Dot3(want, a0), 0);
    EXPECT_EQ(Dot3(want, b0), 0);
}

TEST(SpaceGeometry, Determinant) {
    const Point3 ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    EXPECT_EQ(Det3(ex, ey, ez), 1);
    EXPECT_EQ(Det3(ey, ex, ez), -1);
    EXPECT_EQ(Det3(ex, ez, ey), -1);
    EXPECT_EQ(Det3({1, 2, 3}, {4, 5, 6}, {7, 8, 9}), 0);
    const Point3 a{2, -1, 3}, b{0.5L, 4, 1}, c{-3, 2, 2};
    Point3 bc;
    Cross3(bc, b, c);
    // The determinant is the triple product: bc is (6, -4, 13), and with a this gives 12 + 4 + 39
    // = 55.
    EXPECT_EQ(Det3(a, b, c), Dot3(a, bc));
}

TEST(SpaceGeometry, ComponentwiseBounds) {
    Point3 m;
    MaxPoint3({1, 5, -2}, {3, 0, -2}, m);
    EXPECT_EQ(m, (Point3{3, 5, -2}));
    MinPoint3({1, 5, -2}, {3, 0, -2}, m);
    EXPECT_EQ(m, (Point3{1, 0, -2}));
    Point3 b{3, 0, -2};
    MaxPoint3({1, 5, -2}, b, b);
    EXPECT_EQ(b, (Point3{3, 5, -2}));

    Point3 lo{0, 0, 0}, hi{1, 1, 1};
    WidenBox3(lo, {0.5L, 0.5L, 0.5L}, hi);
    EXPECT_EQ(lo, (Point3{0, 0, 0}));
    EXPECT_EQ(hi, (Point3{1, 1, 1}));
    // Each coordinate widens the box on its own: x lowers lo, y raises hi, and z lies inside
    // already and changes neither.
    WidenBox3(lo, {-1, 2, 0.5L}, hi);
    EXPECT_EQ(lo, (Point3{-1, 0, 0}));
    EXPECT_EQ(hi, (Point3{1, 2, 1}));
}

TEST(SpaceGeometry, ScaleBySmallestComponent) {
    struct Case {
        Point3 v, want;
    };
    // The divisor is the smallest magnitude that is not negligible, so signs survive. In the first
    // case 1e-20 is passed over and 2 divides all three; if every component is negligible, the
    // vector stays unchanged.
    const Case cases[] = {
        {{2, -4, 1e-20L}, {1, -2, 5e-21L}},
        {{3, 3, 6}, {1, 1, 2}},
        {{0, -0.5L, 2}, {0, -1, 4}},
        {{-6, 3, -3}, {-2, 1, -1}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-17L, 0, -1e-16L}, {1e-17L, 0, -1e-16L}},
    };
    for (const Case& c : cases) {
        Point3 v = c.v;
        ScaleBySmallestComponent3(v);
        EXPECT_EQ(v, c.want) << c.v.x << "," << c.v.y << "," << c.v.z;
    }
}

TEST(SpaceGeometry, SphericalToCartesian) {
    struct Case {
        Point3 p;
        bool ok;
        Point3 want;
    };
    // The input holds the radius, the angle around z and the angle down from +z. At the pole the
    // angle around z has no effect; angles as large as 6e18 are refused and the point is left
    // alone.
    const Case cases[] = {
        {{2, 0, kPi / 2}, true, {2, 0, 0}},       {{1, 1.234L, 0}, true, {0, 0, 1}},
        {{1, kPi / 2, kPi / 2}, true, {0, 1, 0}}, {{3, 0, kPi}, true, {0, 0, -3}},
        {{1, 0, 6e18L}, false, {1, 0, 6e18L}},    {{1, -6e18L, 0}, false, {1, -6e18L, 0}},
    };
    for (const Case& c : cases) {
        Point3 p = c.p;
        EXPECT_EQ(SphericalToCartesian(p), c.ok) << c.p.y << "," << c.p.z;
        ExpectNear(p, c.want);
    }
}

TEST(SpaceGeometry, SphericalRoundTrip) {
    for (Real a : {-3.0L, -1.5L, 0.0L, 0.7L, 2.0L, 3.1L})
        for (Real b : {0.2L, 1.0L, kPi / 2, 2.5L, 3.0L}) {
            Point3 p{2.5L, a, b};
            ASSERT_TRUE(SphericalToCartesian(p));
            const Real r = Length(p);
            EXPECT_NEAR(r, 2.5L, 1e-15);
            EXPECT_NEAR(std::acos(p.z / r), b, 1e-15) << a << "," << b;
            EXPECT_NEAR(ArgOfPoint({p.x, p.y}), a, 1e-15) << a << "," << b;
        }
}

TEST(SpaceGeometry, PlaneNormal) {
    struct Case {
        Point3 p1, p2, p3;
        bool unit;
        bool ok;
        Point3 want;
    };
    // The normal is (p2 - p1) x (p3 - p1), left at its full length unless a unit normal is asked
    // for: (2, 0, 0) x (0, 3, 0) = (0, 0, 6). Points on one line return false but still yield a
    // unit vector across it, (dy, -dx, 0) normalised, so direction (2, 4, 2) gives (4, -2, 0) /
    // sqrt(20). A line parallel to z or a single point gives the x direction.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, true, true, {0, 0, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, true, true, {0, 0, -1}}, // clockwise seen from +z
        {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, false, true, {0, 0, 6}},
        {{1, 1, 1}, {1, 2, 1}, {1, 1, 5}, true, true, {1, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, true, false, {0, -1, 0}},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, false, false, {0, -1, 0}},
        {{1, 1, 0},
         {3, 5, 2},
         {5, 9, 4},
         true,
         false,
         {4 / std::sqrt(20.0L), -2 / std::sqrt(20.0L), 0}},
        {{0, 0, 1}, {0, 0, 2}, {0, 0, 5}, true, false, {1, 0, 0}},
        {{4, 4, 4}, {4, 4, 4}, {4, 4, 4}, true, false, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting from nines shows up a normal that was never written.
        Point3 n{9, 9, 9};
        EXPECT_EQ(PlaneNormal3(c.p1, c.p2, c.p3, n, c.unit), c.ok);
        ExpectNear(n, c.want);
    }
}

TEST(SpaceGeometry, PerpendicularPair) {
    Point3 u, v;
    PerpendicularPair3({1, 2, 2}, u, v, false);
    // Here u is (-y, x, 0) of the normal and v is the normal crossed with u, so without scaling
    // their lengths differ from the normal's.
    EXPECT_EQ(u, (Point3{-2, 1, 0}));
    EXPECT_EQ(v, (Point3{-2, -4, 5}));

    for (const Point3 n :
         {Point3{1, 2, 2}, Point3{0, 0, -2}, Point3{-3, 0.5L, 7}, Point3{1e-17L, 0, 4}}) {
        // With scaling on, both vectors take the normal's length. The last normal is almost
        // parallel to z: its x and y alone would give a u only 1e-17 long.
        PerpendicularPair3(n, u, v, true);
        EXPECT_NEAR(Length(u), Length(n), 1e-15);
        EXPECT_NEAR(Length(v), Length(n), 1e-15);
        EXPECT_NEAR(Dot3(u, n), 0, 1e-15);
        EXPECT_NEAR(Dot3(v, n), 0, 1e-15);
        EXPECT_NEAR(Dot3(u, v), 0, 1e-15);
        EXPECT_GT(Det3(u, v, n), 0); // u, v, n form a right-handed frame
    }
    PerpendicularPair3({0, 0, 2}, u, v, true);
    EXPECT_EQ(u, (Point3{2, 0, 0}));
    EXPECT_EQ(v, (Point3{0, 2, 0}));
    PerpendicularPair3({0, 0, 0}, u, v, true);
    EXPECT_EQ(u, Point3{});
    EXPECT_EQ(v, Point3{});

    Point3 n{0, 0, 3};
    // v must come from the old normal: (0, 0, 3) x (1, 0, 0) = (0, 3, 0), while the overwritten
    // one crossed with u would give zero.
    PerpendicularPair3(n, n, v, false); // u written over the normal it was made from
    EXPECT_EQ(n, (Point3{1, 0, 0}));
    EXPECT_EQ(v, (Point3{0, 3, 0}));
}

TEST(SpaceGeometry, Store3ShortsFillsPenInOrder) {
    PenSpec pen;
    Store3Shorts(pen, 12, 3, -1);
    EXPECT_EQ(pen.colourIndex, 12);
    EXPECT_EQ(pen.penWidth, 3);
    EXPECT_EQ(pen.penStyle, -1);
}

} // namespace
