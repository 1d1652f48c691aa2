#include "quiz/GuessCheck.h"

#include <algorithm>
#include <cmath>

void GuessComparison::Add(std::optional<Real> problem, std::optional<Real> guess) {
    if (!problem)
        return;
    ++problemValues_;
    if (!guess)
        return;
    ++compared_;
    largest_ = std::max(largest_, std::fabs(*problem - *guess));
}

GuessVerdict GuessComparison::Verdict() const {
    // A difference that is the tolerance up to rounding counts as reaching it.
    constexpr Real kRounding = 1e-9L;
    if (largest_ >= kGuessTolerance * (1 - kRounding))
        return GuessVerdict::Wrong;
    // A guess without values where the problem has them must not pass for right.
    if (compared_ == 0 || 2 * compared_ < problemValues_)
        return GuessVerdict::TooFewPoints;
    return GuessVerdict::Right;
}
