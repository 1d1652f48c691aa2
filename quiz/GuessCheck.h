#pragma once
// Comparing a guessed formula with the problem's at sample points of the view.
#include <optional>

#include "base/Complex.h"

inline constexpr int kGuessSamples = 25;
inline constexpr Real kGuessTolerance = 0.001L;

enum class GuessVerdict {
    Right,
    Wrong,        // the values differ by the tolerance or more somewhere
    TooFewPoints, // the guess has values at fewer than half the points where the problem has
};

class GuessComparison {
public:
    // One sample point with the values the problem and the guess have there (none where they
    // cannot be evaluated). Points where the problem has no value are not compared.
    void Add(std::optional<Real> problem, std::optional<Real> guess);
    GuessVerdict Verdict() const;

private:
    int problemValues_ = 0;
    int compared_ = 0;
    Real largest_ = 0;
};
