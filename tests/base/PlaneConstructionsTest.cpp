/*
 * Checks constructions in the plane: rotation about a point, centroids, area and perimeter, the
 * foot of a perpendicular, intersections with circles, and the circumcentre. Results come back
 * through reference parameters, while the return value tells whether the construction exists or
 * which case applied. The inputs include degenerate ones, such as empty lists, coinciding points
 * and points on one line, for which the outputs are fixed as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/GeometryConstants.h"
#include "base/PlaneConstructions.h"
#include "tests/base/GeometryExpect.h"

namespace {

using geometry::kPi;

TEST(PlaneConstructions, RotateAboutPoint) {
    Point2 p{2, 1};
    // The angle is passed as its cosine and sine. The offset (1, 0) from the centre turns into (0,
    // 1), which gives (1, 2).
    RotateAboutPoint2({1, 1}, {std::cos(kPi / 2), std::sin(kPi / 2)}, p);
    ExpectNear(p, {1, 2});
}

TEST(PlaneConstructions, CentroidsOfPointsAndPolygons) {
    const std::vector<Point2> triangle = {{0, 0}, {3, 0}, {0, 3}};
    Point2 m;
    Centroid2(m, triangle);
    ExpectNear(m, {1, 1});
    PolygonCentroid2(m, triangle);
    ExpectNear(m, {1, 1});

    // An L of three unit squares: area 3, centroid (5/6, 5/6); clockwise order gives the same.
    std::vector<Point2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The unit squares have centres (0.5, 0.5), (1.5, 0.5) and (0.5, 1.5); each coordinate
    // averages 2.5 / 3 = 5/6.
    PolygonCentroid2(m, ell);
    ExpectNear(m, {5 / 6.0L, 5 / 6.0L});
    const std::vector<Point2> original = ell;
    std::reverse(ell.begin(), ell.end());
    PolygonCentroid2(m, ell);
    ExpectNear(m, {5 / 6.0L, 5 / 6.0L});

    // Points on one line enclose no area to divide by; the result is then the first vertex (1, 1),
    // not the mean (2, 2).
    const std::vector<Point2> flat = {{1, 1}, {2, 2}, {3, 3}};
    PolygonCentroid2(m, flat);
    EXPECT_EQ(m, (Point2{1, 1}));
    Centroid2(m, {});
    EXPECT_EQ(m, Point2{});
    PolygonCentroid2(m, {});
    EXPECT_EQ(m, Point2{});
}

TEST(PlaneConstructions, PolygonAreaAndPerimeter) {
    Point2 r;
    const std::vector<Point2> square = {{1, 1}, {1, 2}, {2, 2}, {2, 1}}; // clockwise
    // The area goes to x and the perimeter to y. The area is positive although the order is
    // clockwise.
    PolygonAreaPerimeter2(square, r);
    EXPECT_EQ(r, (Point2{1, 4}));
    const std::vector<Point2> triangle = {{0, 0}, {3, 0}, {3, 4}};
    PolygonAreaPerimeter2(triangle, r);
    EXPECT_EQ(r, (Point2{6, 12}));
    PolygonAreaPerimeter2({}, r);
    EXPECT_EQ(r, Point2{});
}

TEST(PlaneConstructions, FootAndDistances) {
    Point2 foot;
    Real d1 = 0, d2 = 0, t = 0;
    // The foot (4, 0) lies beyond the second point, so the line counts as unbounded.
    EXPECT_TRUE(FootAndDistances2({4, 3}, {1, 0}, {2, 0}, foot, d1, d2, t));
    EXPECT_EQ(foot, (Point2{4, 0}));
    EXPECT_EQ(d1, 3);
    EXPECT_EQ(d2, 3);
    EXPECT_EQ(t, 3);
    // Two equal points define no line.
    EXPECT_FALSE(FootAndDistances2({4, 3}, {1, 0}, {1, 0}, foot, d1, d2, t));
}

TEST(PlaneConstructions, SegmentCircleIntersectionCodes) {
    struct Case {
        Point2 a, b;
        int16_t code;
        Point2 q0, q1;
    };
    // In the rows with two crossings the line runs toward +x, and q0 is the crossing farther along
    // it, (1, 0), while q1 is (-1, 0). When the line touches the circle, both hold the same point.
    const Case cases[] = {
        {{-3, 2}, {3, 2}, 30, {0, 0}, {0, 0}},        // misses
        {{1, 1}, {1, 1}, 30, {0, 0}, {0, 0}},         // no line
        {{1, 1}, {2, 1}, 1, {0, 1}, {0, 1}},          // touches before a
        {{-3, 1}, {3, 1}, 2, {0, 1}, {0, 1}},         // touches on the segment
        {{-2, 1}, {-1, 1}, 33, {0, 1}, {0, 1}},       // touches beyond b
        {{2, 0}, {3, 0}, 3, {1, 0}, {-1, 0}},         // both before a
        {{-3, 0}, {-2, 0}, 67, {1, 0}, {-1, 0}},      // both beyond b
        {{-0.5L, 0}, {0.5L, 0}, 35, {1, 0}, {-1, 0}}, // segment inside
        {{-3, 0}, {0, 0}, 4, {1, 0}, {-1, 0}},        // only q1 on the segment
        {{0, 0}, {3, 0}, 5, {1, 0}, {-1, 0}},         // only q0 on the segment
        {{-3, 0}, {3, 0}, 6, {1, 0}, {-1, 0}},        // both on the segment
    };
    for (const Case& c : cases) {
        // Starting at (9, 9) shows that a miss really sets both points to the origin instead of
        // leaving them alone.
        Point2 q0{9, 9}, q1{9, 9};
        EXPECT_EQ(SegmentCircleIntersection2(c.a, c.b, {0, 0}, 1, q0, q1), c.code)
            << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
        ExpectNear(q0, c.q0);
        ExpectNear(q1, c.q1);
    }
}

TEST(PlaneConstructions, CircleCircleIntersection) {
    struct Circle {
        Point2 c, s;
    };
    struct Case {
        Circle k1, k2;
        int16_t code;
    };
    // Each circle is given by its centre and a point on it, so {{1, 0}, {2, 0}} has radius 1. In
    // the third row the centres are 1 apart, which equals the difference of the radii 2 and 1: the
    // circles touch from inside.
    const Case cases[] = {
        {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, 1},       // touch from outside
        {{{0, 0}, {2, 0}}, {{1, 0}, {2, 0}}, 1},       // second touches inside the first
        {{{1, 0}, {2, 0}}, {{0, 0}, {2, 0}}, 1},       // first touches inside the second
        {{{0, 0}, {1, 0}}, {{5, 0}, {6, 0}}, 2},       // apart
        {{{0, 0}, {3, 0}}, {{1, 0}, {2, 0}}, 2},       // second inside the first
        {{{1, 0}, {2, 0}}, {{0, 0}, {3, 0}}, 2},       // first inside the second
        {{{0, 0}, {1, 0}}, {{0, 0}, {2, 0}}, 2},       // same centre
        {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, 6},       // cross, chord shorter than the distance
        {{{0, 0}, {2, 0}}, {{0.5L, 0}, {0.5L, 2}}, 3}, // cross, chord longer
    };
    for (const Case& c : cases) {
        Point2 q0, q1;
        const int16_t code = CircleCircleIntersection2(c.k1.c, c.k1.s, c.k2.c, c.k2.s, q0, q1);
        EXPECT_EQ(code, c.code) << c.k2.c.x << "," << c.k2.s.x;
        // Code 2 stands for no common point, so there is nothing to measure.
        if (code == 2)
            continue;
        const Real r1 = Distance2(c.k1.c, c.k1.s), r2 = Distance2(c.k2.c, c.k2.s);
        // Both points must lie on both circles; which crossing comes first is left open.
        for (const Point2& q : {q0, q1}) {
            EXPECT_NEAR(Distance2(c.k1.c, q), r1, 1e-15);
            EXPECT_NEAR(Distance2(c.k2.c, q), r2, 1e-15);
        }
        if (code == 1)
            EXPECT_EQ(q0, q1);
        else
            EXPECT_GT(Distance2(q0, q1), 0.5L);
    }
}

TEST(PlaneConstructions, Circumcentre) {
    Point2 m;
    // In a right triangle the circumcentre is the middle of the hypotenuse, here from (4, 0) to
    // (0, 2).
    EXPECT_TRUE(Circumcentre2({0, 0}, {4, 0}, {0, 2}, m));
    ExpectNear(m, {2, 1});
    EXPECT_TRUE(Circumcentre2({1, 1}, {3, 1}, {2, 5}, m));
    EXPECT_NEAR(Distance2(m, {1, 1}), Distance2(m, {2, 5}), 1e-15);
    // For points on one line the call fails but still sets m: both coordinates become about
    // 1.739e18, which is e^42.
    EXPECT_FALSE(Circumcentre2({0, 0}, {1, 1}, {2, 2}, m));
    EXPECT_NEAR(m.x, 1.739274941520501047e18L, 1e3L);
    EXPECT_EQ(m.x, m.y);
}

} // namespace
