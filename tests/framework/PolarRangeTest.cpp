/*
 * Checks which angles and radii a polar grid needs to cover a box, given as x range then y range.
 * Both functions return true when the centre lies inside the box and write their range through
 * references. Inside, the angles are a full turn; outside, they run between the two corners that
 * bound the box as seen from the centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/ComplexArg.h"
#include "framework/frame2d/PolarRange.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

TEST(PolarRange, CentreInsideTheBox) {
    Real a0 = 0, a1 = 0, r0 = 0, r1 = 0;
    EXPECT_TRUE(VisibleAngleRange({-5, 5, -5, 5}, {0, 0}, a0, a1));
    EXPECT_DOUBLE_EQ(double(a0), 0.0);
    EXPECT_DOUBLE_EQ(double(a1), kTwoPi);
    EXPECT_TRUE(RadiusRange({-5, 5, -5, 5}, {0, 0}, {0, 0}, r0, r1));
    EXPECT_DOUBLE_EQ(double(r1), std::sqrt(50.0));
    EXPECT_TRUE(
        RadiusRange({-5, 5, -5, 5}, {0, 0}, {4, 1}, r0, r1)); // far corner on the view's side
    EXPECT_DOUBLE_EQ(double(r1), std::sqrt(50.0));
    // The farthest corner is now (5, 5), and 5 * 5 + 5 * 5 = 50 as before.
    EXPECT_TRUE(RadiusRange({-1, 5, -1, 5}, {0, 0}, {2, 2}, r0, r1));
    EXPECT_DOUBLE_EQ(double(r1), std::sqrt(50.0));
}

TEST(PolarRange, BoxBesideTheCentre) {
    Real a0 = 0, a1 = 0, r0 = 0, r1 = 0;
    EXPECT_FALSE(VisibleAngleRange({1, 3, 1, 3}, {0, 0}, a0, a1));
    // Seen from the origin the box lies between its lower right and upper left corner; the nearest
    // corner is (1, 1), the farthest (3, 3).
    EXPECT_DOUBLE_EQ(double(a0), double(ArgOf(3, 1)));
    EXPECT_DOUBLE_EQ(double(a1), double(ArgOf(1, 3)));
    EXPECT_FALSE(RadiusRange({1, 3, 1, 3}, {0, 0}, {2, 2}, r0, r1));
    EXPECT_DOUBLE_EQ(double(r0), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(double(r1), std::sqrt(18.0));
    // Centre right of the box: the range runs across the negative x axis.
    EXPECT_FALSE(VisibleAngleRange({-3, -1, -1, 1}, {0, 0}, a0, a1));
    EXPECT_DOUBLE_EQ(double(a0), double(ArgOf(-1, 1)));
    // A full turn is added so that the end stays above the start: the range is 135 to 225 degrees.
    EXPECT_DOUBLE_EQ(double(a1), double(ArgOf(-1, -1)) + kTwoPi);
    EXPECT_FALSE(RadiusRange({-3, -1, -1, 1}, {0, 0}, {-2, 0}, r0, r1));
    // The nearest point is (-1, 0) on the edge, not a corner; corners alone would give the square
    // root of 2.
    EXPECT_DOUBLE_EQ(double(r0), 1.0);
    EXPECT_DOUBLE_EQ(double(r1), std::sqrt(10.0));
    // Centre above the box.
    EXPECT_FALSE(VisibleAngleRange({-1, 1, -3, -1}, {0, 0}, a0, a1));
    EXPECT_DOUBLE_EQ(double(a0), double(ArgOf(-1, -1)));
    EXPECT_DOUBLE_EQ(double(a1), double(ArgOf(1, -1)));
}

} // namespace
