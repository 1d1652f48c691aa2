/*
 * Checks how PrepareAxisScale fits tick intervals, decimals and lattice indices to the visible
 * part of the plane. The call changes the AxisSettings in place and fills a LatticeRange, so a
 * test that reuses settings must reset whatever an earlier call altered. The return value reports
 * a grown interval or an index overflow, and is 0 when the interval was only halved.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/frame2d/AxisScale.h"

namespace {

ViewFrame ViewOfWidth(Real halfWidth, Real centreX = 0) {
    ViewFrame v;
    v.viewCentre = {centreX, 0};
    v.halfWidth = halfWidth;
    v.SetupView({0, 0, 500, 500});
    return v;
}

TEST(PrepareAxisScale, IntervalsGrowTenfoldAndHalveOnce) {
    AxisSettings s;
    LatticeRange r;
    EXPECT_EQ(PrepareAxisScale(s, ViewOfWidth(1000), r), kScaleIntervalGrew);
    EXPECT_DOUBLE_EQ(double(s.tickInterval.x), 100.0);
    // With ticks every 100 and a view from -1000 to 1000, the indices run from -1000/100 to
    // 1000/100.
    EXPECT_EQ(r.i0, -10);
    EXPECT_EQ(r.i1, 10);
    s = {};
    // In a view from -5 to 5 an interval of 20 leaves only the tick at 0. One halving gives 10,
    // which is still too wide, yet it is not halved again.
    s.tickInterval.x = 20;
    EXPECT_EQ(PrepareAxisScale(s, ViewOfWidth(5), r), 0);
    EXPECT_DOUBLE_EQ(double(s.tickInterval.x), 10.0);
    s.ticksShown = false;
    s.tickInterval.x = 20;
    PrepareAxisScale(s, ViewOfWidth(5), r);
    EXPECT_DOUBLE_EQ(double(s.tickInterval.x), 20.0); // no halving without ticks
}

TEST(PrepareAxisScale, DecimalsGrowUpToFourWhileNumbersAreShown) {
    struct Case {
        std::int16_t code;
        Real interval;
        std::int16_t flags;
        std::int16_t expected;
    } cases[] = {
        {1, 0.25L, kScaleNumbersX, 1},    {1, 0.05L, kScaleNumbersX, 2},
        {1, 0.00001L, kScaleNumbersX, 4}, {11, 0.05L, kScaleNumbersX, 12},
        {1, 0.05L, kScaleNumbersY, 1},    {6, 0.00001L, kScaleNumbersX, 6},
    };
    for (const Case& c : cases) {
        AxisSettings s;
        s.decimals.x = c.code;
        s.tickInterval.x = c.interval;
        s.scaleFlags = c.flags;
        // An interval of 0.00001 across a width of 0.02 makes 2000 steps. The high limit keeps the
        // interval from growing, and hiding the ticks keeps it from being halved, so only the
        // decimals can change.
        s.maxIntervals = 32000;
        s.ticksShown = false;
        LatticeRange r;
        PrepareAxisScale(s, ViewOfWidth(0.01L), r);
        EXPECT_EQ(s.decimals.x, c.expected) << c.code << " " << double(c.interval);
    }
}

TEST(PrepareAxisScale, IndexOverflowSwitchesTicksOff) {
    AxisSettings s;
    LatticeRange r;
    // Ticks around x = 1e12 need indices beyond the range, while y is centred on 0 and stays
    // valid.
    EXPECT_EQ(PrepareAxisScale(s, ViewOfWidth(5, 1e12L), r), kScaleIndexOverflow);
    EXPECT_FALSE(s.ticksShown);
    EXPECT_FALSE(r.xValid);
    EXPECT_TRUE(r.yValid);
}

// Intervals that are zero, denormal, negative or not finite, and a non-positive interval limit,
// end in a usable lattice instead of looping.
TEST(PrepareAxisScale, UnusableIntervalsEnd) {
    const Real cases[] = {
        0,  std::numeric_limits<Real>::denorm_min(), 1e-4000L,
        -1, std::numeric_limits<Real>::infinity(),   std::numeric_limits<Real>::quiet_NaN()};
    for (Real interval : cases) {
        AxisSettings s;
        s.tickInterval = {interval, interval};
        LatticeRange r;
        PrepareAxisScale(s, ViewOfWidth(5), r);
        EXPECT_TRUE(r.xValid && r.yValid) << double(interval);
        EXPECT_GT(s.tickInterval.x, 0);
        EXPECT_LE(r.i1 - r.i0, s.maxIntervals + 1);
    }
    AxisSettings s;
    // No count of intervals can meet a negative limit, so the growth needs an end of its own.
    s.maxIntervals = -3;
    LatticeRange r;
    PrepareAxisScale(s, ViewOfWidth(5), r);
    EXPECT_DOUBLE_EQ(double(s.tickInterval.x), 10.0);
}

} // namespace
