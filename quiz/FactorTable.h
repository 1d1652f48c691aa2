#pragma once
// Polynomials and rational functions of the quiz as tables of factors: a multiplicity for each
// integer position r = -4..4. A positive m puts (x - r) m times into the numerator, a negative
// -m puts it m times into the denominator; position 0 stays empty, so the function is neither
// 0 nor infinite at x = 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Complex.h"

class QuizDraws;

inline constexpr int kLowestPosition = -4;
inline constexpr int kHighestPosition = 4;

struct FactorTable {
    std::array<std::int16_t, 9> m{};

    std::int16_t& At(int position) { return m[static_cast<std::size_t>(position + 4)]; }
    std::int16_t At(int position) const { return m[static_cast<std::size_t>(position + 4)]; }
};

// The smallest and the largest position that carry a factor.
struct PositionSpan {
    int smallest = 0;
    int largest = 0;
};

// Fills the table with a total multiplicity of degree at random positions (never 0): each
// multiplicity 1 when simpleRoots, else at most 4 for a polynomial and 2 for a rational
// function. For a rational function half the chosen positions (at least one) become poles.
PositionSpan PickFactors(FactorTable& table, bool polynomial, int degree, bool simpleRoots,
                         QuizDraws& random);

// The monic product at x; a pole within 1e-16 of x is left out.
Real EvaluateFactors(const FactorTable& table, Real x);

// |product of the roots| and |product of the poles| (1 without poles): their quotient is the
// magnitude of the monic product at x = 0.
struct FactorProducts {
    Real roots = 1;
    Real poles = 1;
};
FactorProducts ProductsAtZero(const FactorTable& table);

// Some root has an odd multiplicity: the function changes sign there.
bool HasOddRoot(const FactorTable& table);

// Both divided by their greatest common divisor (positive results keep their signs).
void ReduceFraction(std::int64_t& num, std::int64_t& den);

// Whether a table makes a readable problem, and if so the coefficient num/den that gives the
// function a nonzero integer value at x = 0 and the y range [low, high] of the scaled function
// between its outermost positions.
struct FittedFactors {
    bool accepted = false;
    Real low = -2;
    Real high = 2;
    std::int64_t num = 1;
    std::int64_t den = 1;
};
// heightPerWidth: the client area's height over its width in pixels.
FittedFactors FitFactoredFunction(const FactorTable& table, PositionSpan span, Real heightPerWidth);

// "(x-1)(x-1)(x+2)", "1/(x+3)", "(x-2)/((x+1)(x+1))": the factors in ascending order; the
// pole positions, ascending, into poles.
std::string BuildFactorText(const FactorTable& table, std::vector<Real>& poles);

// "(num/den)" for a fraction, "num" for a whole number above 1, "(num)" for a negative whole
// number, nothing for 1: the coefficient written before a product of factors.
std::string CoefficientText(std::int64_t num, std::int64_t den);
