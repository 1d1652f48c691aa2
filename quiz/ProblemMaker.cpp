// The choice of a family, and the polynomials, rational functions, lines and parabolas.
#include "quiz/ProblemMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "quiz/FactorTable.h"

namespace {

constexpr Real kPolyHalfWidth = 7;
constexpr Real kParabolaHalfWidth = 9;
constexpr Real kLinearHalfWidth = 7;
constexpr Real kRangeAtLeast = 2;  // the y range of a polynomial covers -2..2
constexpr Real kAxisMargin = 1;    // the x-axis stays this far inside the view
constexpr Real kAbsoluteLineY = 2; // the view's centre height of an abs line

// "(x-a)" or "(x+|a|)".
std::string ShiftedX(int a) {
    return "(x" + std::string(a < 0 ? "+" : "-") + std::to_string(std::abs(a)) + ")";
}

} // namespace

int ProblemMaker::PickFamily() {
    // Must come first: with no family allowed the loop below would never end.
    if (!choice_.HasFamily())
        return kFamilyPolynomial;
    int family = 1 + random_(14);
    while (!choice_.Allows(family))
        family = 1 + random_(14);
    return family;
}

QuizProblem ProblemMaker::Make(int family) {
    // The return below moves problem_ out, so each call has to start from a fresh one.
    problem_ = {};
    switch (family) {
    case kFamilyPolynomial: GenPolyRational(true); break;
    case kFamilyRational: GenPolyRational(false); break;
    case kFamilyParabola: GenParabola(); break;
    case kFamilyExponential:
        while (!GenExponential()) {}
        break;
    case kFamilyLogRight:
    case kFamilyLogLeft:
    case kFamilyLogBoth: GenLog(family); break;
    case kFamilyPower: GenPower(); break;
    default: GenTrig(family); break;
    }
    return std::move(problem_);
}

void ProblemMaker::GenPolyRational(bool polynomial) {
    // The +1 makes the upper degree reachable: 2..4 draws from three values.
    const int degree = choice_.minDegree + random_(choice_.maxDegree - choice_.minDegree + 1);
    if (polynomial && degree == 1) {
        GenLinear();
        return;
    }
    view_.SearchStarts();
    FactorTable table;
    PositionSpan span;
    FittedFactors fit;
    while (!fit.accepted) {
        // Asked before every try, so a search that finds no fit can still be ended; the formula is
        // then a fixed one.
        if (view_.StopRequested()) {
            problem_.formula = polynomial ? "(x-1)(x-2)(x+1)" : "(x-1)(x-2)/(x+1)";
            return;
        }
        const bool simpleRoots = random_(5) < 3;
        span = PickFactors(table, polynomial, degree, simpleRoots, random_);
        fit = FitFactoredFunction(table, span, view_.HeightPerWidth());
    }
    const bool oddRoot = HasOddRoot(table);
    std::string factors = BuildFactorText(table, problem_.vertical);
    Real high = std::max(fit.high, kRangeAtLeast), low = std::min(fit.low, -kRangeAtLeast);
    if (choice_.AbsoluteValues() && oddRoot && random_.OneIn(3)) {
        factors = "abs( " + factors + " )";
        // Folding turns the lowest value into a height: a range of -5..3 becomes -2..5.
        high = std::max(high, std::fabs(low));
        low = -kRangeAtLeast;
    } else if (!choice_.AbsoluteValues() && random_.OneIn(4)) {
        // Negating the function mirrors its range as well: -3..5 becomes -5..3. The sign itself
        // travels in fit.num to the coefficient.
        std::swap(low, high);
        low = -low;
        high = -high;
        fit.num = -fit.num;
    }
    const Real middle = (low + high) / 2;
    // The last argument is the least half-height. With the middle at 4 it is 5, so the view
    // reaches down to -1 or lower and the x-axis stays visible.
    PlaceView((span.smallest + span.largest) / Real(2), middle, kPolyHalfWidth,
              std::fabs(middle) + kAxisMargin);
    problem_.formula = CoefficientText(fit.num, fit.den) + factors;
}

void ProblemMaker::GenLinear() {
    const bool absolute = choice_.AbsoluteValues() && random_.OneIn(3);
    const bool plus = random_.OneIn(2);
    const bool negate = random_.OneIn(2);
    const int a = 1 + random_(4);
    const int z = 1 + random_(5);
    // The slope z/a in lowest terms; whole when a is 1 or z/a is 2.
    const bool whole = a == 1 || (z == 4 && a == 2);
    std::string slope;
    if (z == 4 && a == 2)
        slope = "2";
    else if (z == 2 && a == 4)
        slope = "1/2";
    else if (a == 1)
        slope = std::to_string(z);
    else
        slope = std::to_string(z) + "/" + std::to_string(a);
    std::string text = negate ? "-" : "";
    // Equal z and a mean slope 1, which is left out, so an unreduced "3/3" never reaches the text.
    // The root is at a distance a from 0 and the slope is z/a, so the line meets the y-axis at the
    // whole number z or -z.
    if (z != a)
        text += whole ? slope : "(" + slope + ")";
    const bool bracket = absolute || negate || z != a;
    // With z = 3, a = 2, plus and negate, but no abs, the text is "-(3/2)(x+2)". A plain "x+2"
    // needs no brackets.
    text += std::string(absolute ? "abs" : "") + (bracket ? "(" : "") + "x" + (plus ? "+" : "-") +
            std::to_string(a) + (bracket ? ")" : "");
    problem_.formula = text;
    // An abs line stays on one side of the x-axis, so the centre moves 2 towards that side; the
    // half-height of at least 3 keeps the axis in view.
    const Real y0 = absolute ? (negate ? -kAbsoluteLineY : kAbsoluteLineY) : 0;
    PlaceView(plus ? -a : a, y0, kLinearHalfWidth, std::fabs(y0) + kAxisMargin);
}

void ProblemMaker::GenParabola() {
    int a = random_(9) - 4;
    while (a == 0)
        a = random_(9) - 4;
    const int b = random_(9) - 4;
    int c = random_(9) - 4;
    // c = b would give the coefficient 0 and a flat line.
    while (c == 0 || c == b)
        c = random_(9) - 4;
    // At x = 0 the square is a*a, so the coefficient |c-b|/(a*a) changes b by exactly |c-b|. For a
    // = 2, b = -1, c = 1 it is 2/4 = 1/2, and the value at 0 is -1 + 4/2 = 1.
    std::int64_t z = std::abs(c - b), n = std::int64_t(a) * a;
    ReduceFraction(z, n);
    // Only a vertex below the x-axis is taken, so abs has a part to turn upwards.
    const bool absolute = choice_.AbsoluteValues() && random_.OneIn(4) && b < 0;
    std::string text = absolute ? "abs(" : "";
    if (b != 0)
        text += std::to_string(b) + (c > b ? "+" : "-");
    if (!absolute && random_.OneIn(5))
        z = -z;
    text += CoefficientText(z, n) + ShiftedX(a) + ShiftedX(a) + (absolute ? ")" : "");
    problem_.formula = text;
    PlaceView(a, b, kParabolaHalfWidth);
}
