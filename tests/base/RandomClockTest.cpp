/*
 * Checks that seeded random draws repeat and stay in range, and that the time of day can come from
 * a chosen source. Equal seeds must give equal sequences, both for a generator of one's own and
 * for the program's shared one. The clock is read once from a fixed time and once after that
 * source is taken away.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "base/Clock.h"
#include "base/Random.h"

namespace {

TEST(RandomGenerator, SeededSequencesRepeatAndStayIn31Bits) {
    RandomGenerator a(42), b(7);
    b.Seed(42);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t r = a.Next();
        EXPECT_EQ(r, b.Next());
        EXPECT_GE(r, 0);
    }
    RandomGenerator c(43);
    a.Seed(42);
    EXPECT_NE(a.Next(), c.Next());
}

TEST(RandomBetween, MillionthGridInsideTheInterval) {
    RandomGenerator g(3);
    EXPECT_EQ(RandomBetween(g, 2.5L, 2.5L), 2.5L);
    std::array<int, 10> deciles{};
    for (int i = 0; i < 10000; ++i) {
        const Real r = RandomBetween(g, 0, 1);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
        const Real steps = r * 1000000;
        EXPECT_NEAR(static_cast<double>(steps), std::round(static_cast<double>(steps)), 1e-6);
        ++deciles[static_cast<int>(r * 10)];
    }
    // About 1000 of the 10000 draws belong in each tenth, with a standard deviation near 30, so
    // 800 leaves ample room.
    for (int count : deciles)
        EXPECT_GT(count, 800);
    const Real s = RandomBetween(g, -4, -2);
    EXPECT_TRUE(s >= -4 && s < -2);
}

TEST(RandomBetween, ProgramGeneratorIsSeedable) {
    ProgramRandom().Seed(11);
    const Real first = RandomBetween(0, 10);
    ProgramRandom().Seed(11);
    EXPECT_EQ(RandomBetween(0, 10), first);
}

TEST(Clock, TestSourceReplacesTheSystemClock) {
    SetClockSource([] { return TimeOfDay{13, 45, 30, 567}; });
    // The 567 milliseconds count as 56 hundredths: the last digit is dropped, not rounded.
    EXPECT_EQ(ClockHundredths(), 13 * 360000 + 45 * 6000 + 30 * 100 + 56);
    SetClockSource({});
    const std::int32_t now = ClockHundredths();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, 24 * 360000);
}

} // namespace
