// The observer's moves as geometry: full turns, a turn undone, the tilt steps below and above
// the horizon, the zenith that ignores tilts, halfway in, far out and the isometric place.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/GeometryConstants.h"
#include "plot3d/ViewerMove.h"
#include "tests/plot3d/ExpectNear3.h"

namespace {

using geometry::kPi;

// A box 2 x 4 x 6 about (1, 2, 3): taxicab size 12.
Projection Scene() {
    Projection p;
    p.BoxMin = {0, 0, 0};
    p.BoxMax = {2, 4, 6};
    p.BoxCentre = {1, 2, 3};
    return p;
}

ObserverLimits Limits(const Projection& s) {
    return {[s](const Point3& p) {
                return p.x >= s.BoxMin.x && p.x <= s.BoxMax.x && p.y >= s.BoxMin.y &&
                       p.y <= s.BoxMax.y;
            },
            [s](const Point3& p) {
                const Point3 d = p - s.BoxCentre;
                return std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) > 10000 * 12;
            }};
}

// The elevation of p seen from c, in radians.
Real Elevation(const Point3& p, const Point3& c) {
    return std::atan2(p.z - c.z, std::hypot(p.x - c.x, p.y - c.y));
}

class ViewerMoveTest : public ::testing::Test {
protected:
    Projection scene_ = Scene();
    ViewerMove move_{scene_, Limits(scene_)};
    const Point3 start_{60, 80, 60};
};

TEST_F(ViewerMoveTest, SixtyStepsOfSixDegreesAreAFullTurnAndLeftUndoesRight) {
    Point3 p = start_;
    for (int k = 0; k < 60; ++k) {
        p = move_.Rotate(p, kPi / 30, true, false);
        // Every step keeps the height and the horizontal distance from the centre.
        EXPECT_NEAR(p.z, 60, 1e-13L);
        EXPECT_NEAR(std::hypot(p.x - 1, p.y - 2), std::hypot(59.0L, 78.0L), 1e-12L);
    }
    ExpectNear3(p, start_, 1e-12L);

    const Point3 quarter = [&] {
        Point3 q = start_;
        for (int k = 0; k < 15; ++k)
            q = move_.Rotate(q, kPi / 30, true, false);
        return q;
    }();
    // A quarter turn counter-clockwise about (1, 2): the offset (59, 78) becomes (-78, 59).
    ExpectNear3(quarter, {1 - 78, 2 + 59, 60}, 1e-12L);
    ExpectNear3(move_.Rotate(move_.Rotate(start_, 0.3L, true, false), 0.3L, false, false), start_,
                1e-14L);
    // A negative step turns clockwise; about the z-axis the origin is the pivot.
    ExpectNear3(move_.Rotate({1, 0, 5}, -kPi / 2, true, false), {1 - 2, 2 + 0, 5}, 1e-15L);
    ExpectNear3(move_.Rotate({3, 0, 5}, kPi / 2, true, true), {0, 3, 5}, 1e-15L);
}

TEST_F(ViewerMoveTest, TiltClimbsInFixedStepsBelowTheHorizonThenEverSmaller) {
    const Point3 c = scene_.BoxCentre;
    Point3 p{1 + 30, 2 + 40, 3 - 20}; // horizontal distance 50, below the horizon
    Real expected = std::atan2(-20.0L, 50.0L);
    for (int k = 0; k < 40; ++k) {
        const auto next = move_.Tilt(p, true, false);
        ASSERT_TRUE(next);
        // A fixed 2.25 degrees while at or below the horizon, 2.5 % of the rest above it.
        expected += expected > 0 ? 0.025L * (kPi / 2 - expected) : kPi / 80;
        EXPECT_NEAR(Elevation(*next, c), expected, 1e-15L) << k;
        // The observer moves on its vertical line.
        EXPECT_EQ(next->x, p.x);
        EXPECT_EQ(next->y, p.y);
        p = *next;
    }
    EXPECT_GT(expected, 0.4L);
    EXPECT_LT(expected, kPi / 2);
    // Down mirrors up.
    const Point3 level{1 + 50, 2, 3};
    EXPECT_NEAR(Elevation(*move_.Tilt(level, false, false), c), -kPi / 80, 1e-15L);
}

TEST_F(ViewerMoveTest, AnObserverStraightAboveTheCentreIgnoresTilts) {
    EXPECT_FALSE(move_.Tilt({1, 2, 50}, true, false));
    EXPECT_FALSE(move_.Tilt({1, 2, -50}, false, false));
    // About the z-axis the pivot is the origin.
    EXPECT_FALSE(move_.Tilt({0, 0, 50}, true, true));
    EXPECT_TRUE(move_.Tilt({1, 2, 50}, true, true));
}

TEST_F(ViewerMoveTest, InOutFarOutAndIsometric) {
    EXPECT_EQ(*move_.In(start_), (Point3{30.5L, 41, 31.5L}));
    // Halfway from (3, 2, 9) is (2, 2, 6): over the box's x-y rectangle, refused.
    EXPECT_FALSE(move_.In({3, 2, 9}));
    EXPECT_EQ(move_.Out(start_), (Point3{119, 158, 117}));
    const Point3 far = move_.FarOut(start_);
    const Point3 d = far - scene_.BoxCentre, d0 = start_ - scene_.BoxCentre;
    EXPECT_NEAR(std::sqrt(Dot3(d, d)), 12000, 1e-9L);
    ExpectNear3((12000 / std::sqrt(Dot3(d0, d0))) * d0, d, 1e-9L);
    EXPECT_EQ(move_.FarOut(scene_.BoxCentre), scene_.BoxCentre);
    EXPECT_EQ(move_.Isometric(), (Point3{96000, 96000, 96000}));
}

} // namespace
