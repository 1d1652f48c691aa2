/*
 * Builds random products of linear factors, scales them to fit a view and writes them as text.
 * PickFactors fills the table and returns the span that FitFactoredFunction then samples through
 * EvaluateFactors; the fit also yields the coefficient for CoefficientText, while BuildFactorText
 * writes the factors. In all of them the sign of a multiplicity separates roots from poles.
 */
#include "quiz/FactorTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "quiz/QuizDraws.h"

namespace {

constexpr int kPositionCount = 9;
constexpr int kZeroIndex = 4;
constexpr Real kPoleTolerance = 1e-16L;
constexpr Real kLargestCoefficient = 2147483647.0L;
constexpr Real kFlatnessRatio = 30; // the highest hump may be this many times the flattest
constexpr Real kMarginUnits = 4;    // the view shows the span of the positions and this much
constexpr Real kGapStep = 0.25L;

int Position(int index) {
    return index - kZeroIndex;
}

// (x-r) with the sign written for r.
std::string FactorOf(int r) {
    return "(x" + std::string(r < 0 ? "+" : "-") + std::to_string(std::abs(r)) + ")";
}

} // namespace

// The degree must lie in 1 to 8: each pick uses up at least one of the eight free positions, and
// with none left the redraw would never end.
PositionSpan PickFactors(FactorTable& table, bool polynomial, int degree, bool simpleRoots,
                         QuizDraws& random) {
    table.m.fill(0);
    table.m[kZeroIndex] = 1; // taken while the pick runs
    const int cap = std::min(degree, polynomial ? 4 : 2);
    int smallest = kPositionCount, largest = -1, chosen = 0;
    for (int left = degree; left > 0;) {
        int index = random(kPositionCount);
        while (table.m[static_cast<std::size_t>(index)] != 0)
            index = random(kPositionCount);
        smallest = std::min(smallest, index);
        largest = std::max(largest, index);
        int multiplicity = simpleRoots ? 1 : 1 + random(cap);
        // Redrawn until it fits the remaining degree; with 1 left, only a 1 passes.
        while (multiplicity > left)
            multiplicity = 1 + random(cap);
        table.m[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(multiplicity);
        left -= multiplicity;
        ++chosen;
    }
    table.m[kZeroIndex] = 0;
    if (!polynomial) {
        // Half the chosen positions, at least one, become poles; the rest stay roots.
        for (int poles = std::max(1, chosen / 2); poles > 0; --poles) {
            int index = random(kPositionCount);
            // Skips empty positions and those already turned into poles. Five chosen positions
            // give two poles, a single one becomes a pole itself.
            while (table.m[static_cast<std::size_t>(index)] <= 0)
                index = random(kPositionCount);
            table.m[static_cast<std::size_t>(index)] =
                static_cast<std::int16_t>(-table.m[static_cast<std::size_t>(index)]);
        }
    }
    return {Position(smallest), Position(largest)};
}

Real EvaluateFactors(const FactorTable& table, Real x) {
    Real y = 1;
    for (int r = kLowestPosition; r <= kHighestPosition; ++r) {
        const int m = table.At(r);
        for (int k = 0; k < m; ++k)
            y *= x - r;
        if (m < 0 && std::fabs(x - r) > kPoleTolerance)
            for (int k = 0; k < -m; ++k)
                y /= x - r;
    }
    return y;
}

FactorProducts ProductsAtZero(const FactorTable& table) {
    FactorProducts p;
    for (int r = kLowestPosition; r <= kHighestPosition; ++r) {
        const int m = table.At(r);
        // An empty position selects the poles too, but its loop runs zero times.
        Real& product = m > 0 ? p.roots : p.poles;
        for (int k = 0; k < std::abs(m); ++k)
            product *= std::abs(r);
    }
    return p;
}

bool HasOddRoot(const FactorTable& table) {
    return std::any_of(table.m.begin(), table.m.end(),
                       [](std::int16_t m) { return m > 0 && m % 2 == 1; });
}

void ReduceFraction(std::int64_t& num, std::int64_t& den) {
    const std::int64_t g = std::gcd(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
}

// Callers must check accepted first: a rejected table may already have widened low and high, while
// num and den are still 1.
FittedFactors FitFactoredFunction(const FactorTable& table, PositionSpan span,
                                  Real heightPerWidth) {
    FittedFactors fit;
    Real flattest = 10000;
    if (span.largest - span.smallest >= 1) {
        // Every gap between neighbouring positions, sampled at quarter steps.
        int a = span.smallest;
        for (int b = a + 1; b <= span.largest; ++b) {
            if (table.At(b) == 0)
                continue;
            Real peak = 0;
            // Quarters are exact in binary, so x meets b exactly and stops before it; no sample
            // falls on a root or pole.
            for (Real x = a + kGapStep; x < b; x += kGapStep) {
                const Real y = EvaluateFactors(table, x);
                fit.low = std::min(fit.low, y);
                fit.high = std::max(fit.high, y);
                peak = std::max(peak, std::fabs(y));
            }
            flattest = std::min(flattest, peak);
            a = b;
        }
    }
    const FactorProducts products = ProductsAtZero(table);
    const Real y0 = products.roots / products.poles;
    fit.low = std::min(fit.low, y0);
    fit.high = std::max(fit.high, y0);
    if (fit.high - fit.low > kFlatnessRatio * flattest)
        return fit; // one hump would be too flat to see beside the others
    Real width = span.largest - span.smallest;
    // A lone position has no span, so its distance from 0 serves as the width.
    if (width < 1)
        width = std::abs(span.largest);
    const Real scale = (width + kMarginUnits) * heightPerWidth;
    // The value at 0 once the y range is stretched to the view's height in x units. For (x-1)(x+2)
    // and a square view the range is -2.25 to 2 and the scale 7, so q = 2 / (4.25 / 7), about
    // 3.29.
    const Real q = y0 / ((fit.high - fit.low) / scale);
    // The negated comparison also rejects NaN. Below 1, q would truncate to 0 and wipe out the
    // function; the last test keeps num within the limit.
    if (!(q <= kLargestCoefficient) || q < 1 || products.poles * q > kLargestCoefficient)
        return fit;
    const auto n = static_cast<std::int64_t>(q);
    // Dividing by the monic value at 0 makes the scaled one n in magnitude. The example has n = 3
    // and the coefficient 3/2, with the range -3.375 to 3.
    fit.num = n * static_cast<std::int64_t>(products.poles);
    fit.den = static_cast<std::int64_t>(products.roots);
    ReduceFraction(fit.num, fit.den);
    fit.high = n * fit.high / y0;
    fit.low = n * fit.low / y0;
    fit.accepted = true;
    return fit;
}

std::string BuildFactorText(const FactorTable& table, std::vector<Real>& poles) {
    std::string numerator, denominator;
    for (int r = kLowestPosition; r <= kHighestPosition; ++r) {
        const int m = table.At(r);
        std::string& side = m > 0 ? numerator : denominator;
        for (int k = 0; k < std::abs(m); ++k)
            side += FactorOf(r);
        // Appended once per position whatever its multiplicity; entries already in the vector
        // stay.
        if (m < 0)
            poles.push_back(r);
    }
    std::string text = numerator.empty() ? "1" : numerator;
    if (!denominator.empty()) {
        // Every factor has five characters, so a longer denominator holds several and needs
        // brackets; without them only the first would read as the divisor.
        const bool several = denominator.size() > FactorOf(1).size();
        text += "/" + (several ? "(" + denominator + ")" : denominator);
    }
    return text;
}

// Expects a reduced fraction with a positive denominator: 3 and 2 give "(3/2)", but 4 and 2 would
// give "(4/2)", not "2".
std::string CoefficientText(std::int64_t num, std::int64_t den) {
    if (den >= 2)
        return "(" + std::to_string(num) + "/" + std::to_string(den) + ")";
    if (num > 1)
        return std::to_string(num);
    if (num < 0)
        return "(" + std::to_string(num) + ")";
    return "";
}
