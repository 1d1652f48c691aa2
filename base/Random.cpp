#include "base/Random.h"

#include <chrono>

void RandomGenerator::Seed(std::uint64_t seed) {
    // Spread the seed over the state so that nearby seeds give unrelated sequences.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    state_ = z ^ (z >> 31);
}

std::int32_t RandomGenerator::Next() {
    // 64-bit linear congruential step; the top 31 bits are the best ones.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int32_t>(state_ >> 33);
}

RandomGenerator& ProgramRandom() {
    static RandomGenerator generator;
    return generator;
}

void SeedProgramRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    ProgramRandom().Seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

Real RandomBetween(RandomGenerator& generator, Real a, Real b) {
    return a + (b - a) * 0.000001L * (generator.Next() % 1000000);
}

Real RandomBetween(Real a, Real b) {
    return RandomBetween(ProgramRandom(), a, b);
}
