#pragma once
// The program's pseudo-random generator: 31-bit values (0 to 2147483647), seeded once from the
// clock at start; tests seed it to get repeatable numbers.
#include <cstdint>

#include "base/Complex.h"

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // The next value, 0 to 2147483647.
    std::int32_t Next();

private:
    std::uint64_t state_ = 0;
};

// The generator that dialog placement, window placement and RandomBetween draw from.
RandomGenerator& ProgramRandom();
void SeedProgramRandomFromClock();

// a + (b - a) * 0.000001 * (r mod 1000000) with r the next value of the generator: a number
// of [a, b) on a grid of one millionth of the interval.
Real RandomBetween(RandomGenerator& generator, Real a, Real b);
Real RandomBetween(Real a, Real b);
