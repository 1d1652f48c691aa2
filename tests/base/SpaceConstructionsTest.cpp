/*
 * Checks rotations, angles, projections, centres and random directions in space against figures
 * small enough to work out by hand. Results come back through reference arguments, and the
 * circumcentre and circumsphere functions also return a code that is 0 on success. Regular cases
 * are tested by the property that defines the result, such as equal distances to all the vertices.
 * Degenerate input (coincident, collinear or coplanar points, a vanishing axis) must still leave
 * defined results behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/GeometryConstants.h"
#include "base/Random.h"
#include "base/SpaceConstructions.h"
#include "tests/base/GeometryExpect.h"

namespace {

using geometry::kPi;

TEST(SpaceConstructions, RotateAboutAxis) {
    // The turn is given as its cosine and sine, here 0 and 1 for a quarter turn; the part along
    // the axis, z = 5, stays as it was.
    ExpectNear(RotateAboutAxis3({0, 0, 1}, 0, 1, {1, 0, 5}), {0, 1, 5});
    const Real s = 1 / std::sqrt(3.0L);
    // A third of a turn about the diagonal cycles the axes.
    ExpectNear(RotateAboutAxis3({s, s, s}, -0.5L, std::sqrt(3.0L) / 2, {1, 0, 0}), {0, 1, 0});
}

TEST(SpaceConstructions, AngleAtVertexIsUnsigned) {
    struct Case {
        Point3 p1, v, p2;
        Real want;
    };
    // The order of the arms does not matter, and an arm of no length gives 0. In the sixth case
    // the arms are (1, 0, 0) and (-1, 0, 1), so the cosine is -1/sqrt(2) and the angle 135
    // degrees.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, kPi / 2},
        {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, kPi / 2},
        {{1, 0, 0}, {0, 0, 0}, {-2, 0, 0}, kPi},
        {{1, 0, 0}, {0, 0, 0}, {3, 0, 0}, 0},
        {{1, 1, 1}, {1, 1, 1}, {3, 0, 0}, 0},
        {{2, 1, 1}, {1, 1, 1}, {0, 1, 2}, 3 * kPi / 4},
        {{1, 0, 0}, {0, 0, 0}, {1, 1, std::sqrt(2.0L)}, kPi / 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AngleAtVertex3(c.p1, c.v, c.p2), c.want, 1e-15) << c.want;
}

TEST(SpaceConstructions, PolygonAreaPerimeterOfATiltedSquare) {
    // The sides (h, h, 0) and (0, 0, 1) both have length 1, so the area in r.x is 1 and the
    // perimeter in r.y is 4.
    const Real h = 1 / std::sqrt(2.0L);
    const std::vector<Point3> square = {{5, 0, 0}, {5 + h, h, 0}, {5 + h, h, 1}, {5, 0, 1}};
    Point2 r;
    PolygonAreaPerimeter3(square, r);
    EXPECT_NEAR(r.x, 1, 1e-15);
    EXPECT_NEAR(r.y, 4, 1e-15);
}

TEST(SpaceConstructions, ProjectAndSplit) {
    Point3 foot;
    Real t = 0;
    // The parameter is 3 * 2 / (2 * 2) = 1.5 and is not held to the segment: the foot lies beyond
    // the second point.
    EXPECT_TRUE(ProjectOntoLine3({1, 2, 3}, {0, 0, 0}, {0, 0, 2}, foot, t));
    EXPECT_EQ(foot, (Point3{0, 0, 3}));
    EXPECT_EQ(t, 1.5L);
    // Two equal points span no line, so the point serves as its own foot with parameter 0.
    EXPECT_FALSE(ProjectOntoLine3({1, 2, 3}, {1, 1, 1}, {1, 1, 1}, foot, t));
    EXPECT_EQ(foot, (Point3{1, 2, 3}));
    EXPECT_EQ(t, 0);

    Point3 along, rest;
    SplitAlongAxis3({1, 2, 3}, {0, 2, 0}, along, rest);
    EXPECT_EQ(along, (Point3{0, 2, 0}));
    EXPECT_EQ(rest, (Point3{1, 0, 3}));
    // An axis this short counts as no axis: nothing lies along it and the whole vector is the
    // rest.
    SplitAlongAxis3({1, 2, 3}, {0, 1e-9L, 0}, along, rest);
    EXPECT_EQ(along, Point3{});
    EXPECT_EQ(rest, (Point3{1, 2, 3}));
}

TEST(SpaceConstructions, Circumcentre) {
    const Point3 a{1, 0, 2}, b{3, 1, 0}, c{0, 4, 1};
    Point3 m;
    EXPECT_EQ(Circumcentre3(a, b, c, m), 0);
    EXPECT_NEAR(Distance3(m, a), Distance3(m, b), 1e-15);
    EXPECT_NEAR(Distance3(m, a), Distance3(m, c), 1e-15);
    Point3 n;
    PlaneNormal3(a, b, c, n, true);
    EXPECT_NEAR(Dot3(m - a, n), 0, 1e-15); // in the plane of the triangle
    EXPECT_EQ(Circumcentre3({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, m), 129);
    EXPECT_TRUE(std::isfinite(m.x));
}

TEST(SpaceConstructions, InscribedSphereOfCornerTetrahedron) {
    const std::array<Point3, 4> p = {Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0},
                                     Point3{0, 0, 1}};
    // The radius is three times the volume over the surface: (3 * 1/6) / (3/2 + sqrt(3)/2) = 1 /
    // (3 + sqrt(3)).
    const Real r = 1 / (3 + std::sqrt(3.0L));
    for (const auto& order :
         {p, std::array<Point3, 4>{p[0], p[2], p[1], p[3]}}) { // both orientations
        Point3 centre;
        std::array<Point3, 4> touch;
        InscribedSphere3(order, centre, touch);
        ExpectNear(centre, {r, r, r});
        ExpectNear(touch[3], {r, r, 0}); // on the face opposite (0, 0, 1)
        for (const Point3& t : touch)
            EXPECT_NEAR(Distance3(centre, t), r, 1e-15);
        ExpectNear(touch[0], {1 / 3.0L, 1 / 3.0L, 1 / 3.0L}); // on the slanted face x + y + z = 1
    }
    Point3 centre;
    std::array<Point3, 4> touch;
    // Four points in one plane enclose no sphere; the centre and the touching points all fall on
    // the second vertex.
    InscribedSphere3({Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{1, 1, 0}}, centre,
                     touch);
    EXPECT_EQ(centre, (Point3{1, 0, 0}));
    for (const Point3& t : touch)
        EXPECT_EQ(t, (Point3{1, 0, 0}));
}

TEST(SpaceConstructions, Circumsphere) {
    const std::array<Point3, 4> p = {Point3{1, 0, 0}, Point3{0, 2, 1}, Point3{-1, 0, 3},
                                     Point3{2, 2, 2}};
    Point3 m;
    EXPECT_EQ(Circumsphere3(p, m), 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(Distance3(m, p[0]), Distance3(m, p[i]), 1e-15) << i;
    EXPECT_EQ(
        Circumsphere3({Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{1, 1, 0}}, m),
        143);
    EXPECT_TRUE(std::isfinite(m.x));
}

TEST(SpaceConstructions, RandomDirectionAroundAnAxis) {
    ProgramRandom().Seed(7);
    const Point3 axis{0, 0, -2};
    for (int i = 0; i < 20; ++i) {
        Point3 w;
        RandomDirectionAround3(0.6L, 0.6L, 0, 2 * kPi, axis, w);
        // The direction has length 1 whatever the axis length: an across part of 0.6 leaves sqrt(1
        // - 0.36) = 0.8 along the axis, which points down.
        EXPECT_NEAR(Dot3(w, w), 1, 1e-15);
        EXPECT_NEAR(w.z, -0.8L, 1e-15); // the axis direction, normalised
        EXPECT_NEAR(std::hypot(w.x, w.y), 0.6L, 1e-15);
    }
    Point3 w;
    RandomDirectionAround3(0, 0.5L, 1, 2, {3, 0, 0}, w);
    EXPECT_NEAR(Dot3(w, w), 1, 1e-15);
    EXPECT_GE(w.x, std::sqrt(0.75L) - 1e-15);
    RandomDirectionAround3(2, 2, 0, 0, {0, 0, 1}, w); // across part too long: nothing along
    EXPECT_EQ(w.z, 0);
    EXPECT_TRUE(std::isfinite(w.x));
}

} // namespace
