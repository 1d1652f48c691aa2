// The arithmetic of animations and photo series: increments and linked slots, the moves at the
// slider limits, the keys, the real-time clock and the playback order of photos.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphcore/AnimationSteps.h"

namespace {

VarTable Limits(Real lower, Real upper) {
    VarTable vars{};
    for (int i = 0; i < VarTable::kSlots; ++i) {
        vars.lower[i] = {lower, 0};
        vars.upper[i] = {upper, 0};
    }
    return vars;
}

std::vector<Real> RunFrames(AnimationPlan& plan, VarTable& vars, int slot, int frames) {
    std::vector<Real> values;
    for (int k = 0; k < frames; ++k) {
        StepAnimation(plan, vars);
        values.push_back(vars.values[slot].re);
    }
    return values;
}

TEST(AnimationSteps, AtTheUpperLimitAutorevTurnsAndAutozykStartsAgain) {
    // -10 to 10 in 100 steps: 0.2 per frame; from 9.5 the frame that would pass 10 keeps 9.9.
    struct Case {
        bool reverse;
        std::vector<Real> expected;
    } cases[] = {
        {true, {9.7L, 9.9L, 9.9L, 9.7L, 9.5L}},
        {false, {9.7L, 9.9L, -10, -9.8L, -9.6L}},
    };
    for (const Case& c : cases) {
        VarTable vars = Limits(-10, 10);
        vars.values[1] = {9.5L, 3};
        AnimationPlan plan = PlanAnimation(vars, 1, c.reverse, 1, 100, {}, 0.1L);
        const std::vector<Real> values = RunFrames(plan, vars, 1, 5);
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_NEAR(values[k], c.expected[k], 1e-12L) << c.reverse << " frame " << k;
        EXPECT_EQ(vars.values[1].im, 3) << "only the real part moves";
    }
}

// A cycle through zero stops there at zero itself, not at the rounding left over from the steps
// before: y = A sin(x) at A = 0 is the x axis, and a tiny A of either sign puts half the curve a
// row off the axis where the axis lies on a row boundary. Ranges and step counts whose steps
// are not exact in binary, forwards and backwards.
TEST(AnimationSteps, ACycleThroughZeroPassesZeroExactly) {
    const struct Case {
        Real lower;
        Real upper;
        std::int32_t steps;
    } cases[] = {{-5, 5, 50}, {-1, 1, 30}, {-3, 7, 100}, {-2.5L, 2.5L, 70}};
    for (const Case& c : cases)
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(std::to_string(double(c.lower)) + " .. " +
                         std::to_string(double(c.upper)) + (backwards ? ", backwards" : ""));
            VarTable vars = Limits(c.lower, c.upper);
            vars.values[1] = {backwards ? c.upper : c.lower, 0};
            AnimationPlan plan = PlanAnimation(vars, 1, true, 1, c.steps, {}, 0.1L);
            if (backwards)
                plan.step[1] = -plan.step[1];
            Real nearest = 1;
            for (Real v : RunFrames(plan, vars, 1, c.steps))
                if (std::abs(v) < std::abs(nearest))
                    nearest = v;
            EXPECT_EQ(nearest, 0) << "the frame nearest to zero";
        }
}

TEST(AnimationSteps, LinkedSlotsMoveWithTheChosenOneEachByItsOwnRange) {
    VarTable vars = Limits(-10, 10);
    vars.upper[2] = {30, 0}; // B: 0.4 per frame
    SliderLinks links{};
    links[1] = links[2] = 1;
    AnimationPlan linked = PlanAnimation(vars, 2, false, 1, 100, links, 0.1L);
    EXPECT_EQ(linked.first, 1);
    EXPECT_EQ(linked.last, 2);
    StepAnimation(linked, vars);
    EXPECT_NEAR(vars.values[1].re, 0.2L, 1e-15L);
    EXPECT_NEAR(vars.values[2].re, 0.4L, 1e-15L);
    EXPECT_EQ(vars.values[3].re, 0);

    // An unlinked letter moves alone; an empty range moves by 1 / steps.
    vars.upper[3] = vars.lower[3];
    AnimationPlan alone = PlanAnimation(vars, 3, true, 1, 100, links, 0.1L);
    EXPECT_EQ(alone.step[3], 0.01L);
    StepAnimation(alone, vars);
    EXPECT_NEAR(vars.values[1].re, 0.2L, 1e-15L);
}

TEST(AnimationSteps, KeysChangeSpeedAndDirectionExceptInRealTime) {
    VarTable vars = Limits(-10, 10);
    AnimationPlan plan = PlanAnimation(vars, 1, false, 1, 100, {}, 0.1L);
    Real speed = 1;
    EXPECT_EQ(ApplyAnimationKey('S', plan, speed, false), AnimationKey::None);
    ApplyAnimationKey('S', plan, speed, false);
    EXPECT_EQ(speed, 1.5625L);
    EXPECT_NEAR(plan.step[1], 0.2L * 1.5625L, 1e-15L);
    ApplyAnimationKey(' ', plan, speed, false);
    EXPECT_NEAR(plan.step[1], -0.3125L, 1e-15L);
    EXPECT_EQ(ApplyAnimationKey('P', plan, speed, false), AnimationKey::Pause);

    for (char key : {'S', 'L', ' ', 'P'})
        EXPECT_EQ(ApplyAnimationKey(key, plan, speed, true), AnimationKey::None) << key;
    EXPECT_EQ(speed, 1.5625L);
    EXPECT_NEAR(plan.step[1], -0.3125L, 1e-15L);
    EXPECT_EQ(ApplyAnimationKey('A', plan, speed, true), AnimationKey::Stop);

    // The speed stays within the range a document can hold; the steps follow it.
    for (int k = 0; k < 40; ++k)
        ApplyAnimationKey('S', plan, speed, false);
    EXPECT_EQ(speed, kMaxAnimationSpeed);
    EXPECT_NEAR(plan.step[1], -2, 1e-12L);
    for (int k = 0; k < 80; ++k)
        ApplyAnimationKey('L', plan, speed, false);
    EXPECT_EQ(speed, kMinAnimationSpeed);
}

TEST(AnimationSteps, RealTimeFollowsTheClockAcrossMidnight) {
    struct Case {
        std::int32_t start, now;
        Real expected;
    } cases[] = {
        {4500000, 4500250, 2.5L}, // 12:30:00 to 12:30:02.50
        {8639900, 100, 2},        // 23:59:59 to 00:00:01
        {0, 1000, 10},
    };
    for (const Case& c : cases) {
        RealTimeClock clock(c.start, 1);
        Real step = 0.1L;
        // Five frames of 0.1 were drawn since the start: the step is rescaled to the clock.
        EXPECT_NEAR(clock.Tick(c.now, 1.5L, step), 1 + c.expected, 1e-15L) << c.now;
        EXPECT_NEAR(step, c.expected / 5, 1e-15L) << c.now;
    }
}

TEST(AnimationSteps, PhotosPlayCyclicallyOrBackAndForthAndSpaceTurns) {
    struct Case {
        int last;
        bool reverse;
        int turnAfter; // the number of photos shown before space; -1 for none
        std::vector<int> expected;
    } cases[] = {
        {29, false, -1, {0, 1, 2}},
        {4, false, -1, {0, 1, 2, 3, 4, 0, 1}},
        {4, true, -1, {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2}},
        {4, false, 2, {0, 1, 2, 1, 0, 4, 3}},
        {4, true, 2, {0, 1, 2, 1, 0, 1, 2}},
        {1, true, -1, {0, 1, 0, 1, 0}},
        {1, false, -1, {0, 1, 0, 1}},
        {0, true, -1, {0, 0, 0}},
        {-3, false, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        PhotoPlayer player(c.last, c.reverse);
        std::vector<int> shown;
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            shown.push_back(player.Next());
            if (static_cast<int>(k) + 1 == c.turnAfter)
                player.Turn();
        }
        EXPECT_EQ(shown, c.expected) << c.last << " " << c.reverse << " " << c.turnAfter;
    }
}

TEST(AnimationSteps, PhotoDelayKeysStayWithinTheirBounds) {
    struct Case {
        std::int32_t delay;
        char key;
        std::int32_t expected;
    } cases[] = {
        {150, 'L', 155},
        {150, 'S', 145},
        {6, 'S', 1},
        {5, 'S', 5},
        {0, 'S', 0},
        {150, ' ', 150},
        {kMaxPhotoDelay, 'L', kMaxPhotoDelay},
        {2147483647, 'L', kMaxPhotoDelay},
    };
    for (const Case& c : cases) {
        std::int32_t delay = c.delay;
        ApplyPhotoDelayKey(c.key, delay);
        EXPECT_EQ(delay, c.expected) << c.delay << " " << c.key;
    }
}

} // namespace
