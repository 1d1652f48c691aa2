/*
 * Checks the geometry that cuts segments against boxes and planes. The clipping functions
 * overwrite the two end points they are given and return whether anything lies inside the box,
 * InsertCutPoint keeps cut points sorted by their parameter, and the plane functions store a plane
 * in normalised form or classify where a segment meets it.
 */
#include <gtest/gtest.h>

#include "framework/frame2d/ClipSegment.h"
#include "framework/frame2d/FramePlane.h"

namespace {

// The given end points, the mode and what must come back. With extend set, the points stand for
// the whole line through them, so (0, 0) to (0.5, 0) grows to the full width of the box. On a miss
// p2 and q2 equal p and q, since the points must then stay unchanged.
struct ClipCase {
    Point2 p, q;
    bool extend;
    bool result;
    Point2 p2, q2;
};

TEST(ClipSegmentToBox, UnitBoxCases) {
    const ClipCase cases[] = {
        {{0, 0}, {2, 0}, false, true, {0, 0}, {1, 0}},
        {{-2, 0}, {2, 0}, false, true, {-1, 0}, {1, 0}},
        {{2, 2}, {3, 3}, false, false, {2, 2}, {3, 3}},
        {{0, 0}, {0.5L, 0}, true, true, {-1, 0}, {1, 0}},
        {{0, 0}, {0.5L, 0}, false, true, {0, 0}, {0.5L, 0}},
        {{-2, -2}, {2, 2}, false, true, {-1, -1}, {1, 1}},
        {{0, -3}, {0, 3}, false, true, {0, -1}, {0, 1}}, // vertical: top and bottom only
        {{0.5L, 0.5L}, {0.5L, 0.5L}, false, true, {0.5L, 0.5L}, {0.5L, 0.5L}},
        {{5, 5}, {5, 5}, false, false, {5, 5}, {5, 5}},
        {{0, 2}, {2, 0}, false, true, {1, 1}, {1, 1}},   // touches a corner
        {{2, 0}, {-2, 0}, false, true, {1, 0}, {-1, 0}}, // order follows the direction
        {{3, 0}, {2, 0}, true, true, {1, 0}, {-1, 0}},   // a line keeps all crossings
    };
    for (const ClipCase& c : cases) {
        Point2 p = c.p, q = c.q;
        EXPECT_EQ(ClipSegmentToBox(-1, 1, -1, 1, p, q, c.extend), c.result);
        EXPECT_EQ(p, c.p2) << double(c.p.x) << "," << double(c.p.y);
        EXPECT_EQ(q, c.q2) << double(c.q.x) << "," << double(c.q.y);
    }
    // A segment of no length inside the box still counts as a hit.
    Point2 p{0, 0}, q{0, 0};
    EXPECT_TRUE(ClipSegmentToRect4({-1, 1, -1, 1}, p, q, false));
}

TEST(ClipSegmentToBox, NotANumberMissesTheBox) {
    // Ordered comparisons with NaN are false, so a test that rejects points only by being less or
    // greater than a bound would let these through.
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    Point2 p{nan, 0}, q{0, nan};
    EXPECT_FALSE(ClipSegmentToBox(-1, 1, -1, 1, p, q, true));
}

TEST(InsertCutPoint, EqualParametersGoInFrontExceptBehindTheFirst) {
    CutPointList list;
    InsertCutPoint(list, {1, 0}, 0.5L, false);
    InsertCutPoint(list, {2, 0}, 0.5L, false); // same t as the first: behind it
    InsertCutPoint(list, {3, 0}, 0.7L, false);
    InsertCutPoint(list, {4, 0}, 0.7L, false); // in front of the equal one
    InsertCutPoint(list, {5, 0}, 1.5L, false); // outside [0, 1]: dropped
    // Five were offered and one was dropped; the order by insertion number is 1, 2, 4, 3.
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(list.items[0].point.x, 1);
    EXPECT_EQ(list.items[1].point.x, 2);
    EXPECT_EQ(list.items[2].point.x, 4);
    EXPECT_EQ(list.items[3].point.x, 3);
}

TEST(FramePlane, StoresPlaneThroughThreePoints) {
    FramePlane plane;
    ASSERT_TRUE(plane.SetPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_DOUBLE_EQ(double(plane.PlaneValue(0, 0, 2)), 2.0);
    // The three points lie on one line and define no plane.
    EXPECT_FALSE(plane.SetPlane({0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
    EXPECT_DOUBLE_EQ(double(plane.PlaneValue(0, 0, -3)), -3.0); // the old plane stays
    // The normal (0, 3, 4) has length 5, so the record is scaled in place and d becomes 10 / 5 =
    // 2. PlaneValue subtracts d, which gives -2 at the origin.
    PlaneRecord r{0, 3, 4, 10};
    ASSERT_TRUE(plane.SetPlaneFromCoefficients(r));
    EXPECT_DOUBLE_EQ(double(r.d), 2.0);
    EXPECT_DOUBLE_EQ(double(plane.PlaneValue(0, 0, 0)), -2.0);
    PlaneRecord zero{0, 0, 0, 1};
    EXPECT_FALSE(plane.SetPlaneFromCoefficients(zero));
}

TEST(SegmentPlaneIntersection, ClassifiesWhereTheSegmentMeetsThePlane) {
    // The plane z = 0. The codes tell where the crossing lies: -1 before p, 0 at p, 1 between, 2
    // at q, 3 beyond q; 17 is a segment within the plane and 26 one parallel to it.
    const PlaneRecord z0{0, 0, 1, 0};
    struct Case {
        Point3 p, q;
        std::int32_t code;
        Real t;
    } cases[] = {
        {{0, 0, -1}, {0, 0, 1}, 1, 0.5L}, {{0, 0, 0}, {0, 0, 1}, 0, 0},
        {{0, 0, -1}, {0, 0, 0}, 2, 1},    {{0, 0, 1}, {0, 0, 2}, -1, -1},
        {{0, 0, -2}, {0, 0, -1}, 3, 2},   {{0, 0, 0}, {1, 0, 0}, 17, 0},
        {{0, 0, 1}, {1, 0, 1}, 26, 0},
    };
    for (const Case& c : cases) {
        Point3 point;
        Real t = 0;
        EXPECT_EQ(SegmentPlaneIntersection(z0, c.p, c.q, point, t, 1e-9L), c.code);
        // A segment within the plane or parallel to it has no single crossing, so its t is not
        // compared.
        if (c.code < 17) {
            EXPECT_DOUBLE_EQ(double(t), double(c.t));
        }
    }
}

} // namespace
