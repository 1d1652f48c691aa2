// The trigonometric, exponential, logarithmic and power families of the quiz.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "quiz/ProblemMaker.h"

namespace {

constexpr Real kTrigHalfWidth = 6.4L;
constexpr Real kHalfWidth = 9; // exponential, logarithm and power families
constexpr Real kWaveMargin = 1;
constexpr Real kSecantMargin = 2;

// The bracket stays open for the caller, which closes it behind the x. Any family not listed gives
// cot.
const char* TrigName(int family) {
    switch (family) {
    case kFamilySin: return "sin(";
    case kFamilyCos: return "cos(";
    case kFamilyTan: return "tan(";
    case kFamilySec: return "sec(";
    case kFamilyCsc: return "csc(";
    default: return "cot(";
    }
}

// "+3", "-2", or nothing for 0.
std::string Constant(int c) {
    if (c == 0)
        return "";
    return (c > 0 ? "+" : "") + std::to_string(c);
}

// "-c" for c > 0, "+|c|" for c < 0, nothing for 0: what follows x in x - c.
std::string MinusShift(int c) {
    if (c == 0)
        return "";
    return (c > 0 ? "-" : "+") + std::to_string(std::abs(c));
}

} // namespace

void ProblemMaker::GenTrig(int family) {
    const bool steep = family == kFamilyTan || family == kFamilyCot;
    int a = random_(4);
    if (a == 0 || steep)
        a = 1;
    a = random_.MaybeNegated(a);
    const int c = random_.SmallSigned();
    // With |c| < |a| the curve takes both signs, so abs has something to fold: 3sin(x)+1 runs from
    // -2 to 4 and its absolute value from 0 to 4. For tan and cot, where |a| is 1, this leaves
    // only c = 0.
    const bool absolute = choice_.AbsoluteValues() && random_.OneIn(4) && std::abs(c) < std::abs(a);
    std::string text = absolute ? "abs(" : "";
    if (a == -1)
        text += "-";
    else if (a != 1)
        text += std::to_string(a);
    int b = random_(4);
    // A factor of 0 would make the function constant and the period below a division by zero.
    if (b == 0)
        b = 1;
    text += TrigName(family) + (b != 1 ? std::to_string(b) : std::string()) + "x)" + Constant(c) +
            (absolute ? ")" : "");
    problem_.formula = text;

    PlaceView(0, 0, kTrigHalfWidth);
    const bool wave = family == kFamilySin || family == kFamilyCos;
    const bool secant = family == kFamilySec || family == kFamilyCsc;
    if (wave || secant) {
        const Real reach =
            wave ? std::abs(a) + std::abs(c) + kWaveMargin : std::abs(c) + kSecantMargin;
        // Widens the view by 1 at a time until its half-height exceeds reach; each test sees the
        // view the last PlaceView set. For 3sin(x)+2 reach is 3 + 2 + 1 = 6, which leaves a margin
        // above the crest at 5.
        for (Real w = kTrigHalfWidth + 1; View().halfHeight <= reach; ++w)
            PlaceView(0, 0, w);
    }
    if (wave)
        return;
    // The poles: odd multiples of half a period for tan and sec, multiples of a period for
    // csc and cot, across the view.
    const Real period = std::numbers::pi_v<Real> / b;
    const bool halfShifted = family == kFamilyTan || family == kFamilySec;
    Real x = halfShifted ? period / 2 : period;
    // Steps back to a pole at or left of the edge, so that one period further is the first pole
    // inside. For tan(2x) in a view of -6.4..6.4 the period is 1.571: x goes from 0.785 back to
    // -7.069, and the lines run from -5.498 to 5.498.
    while (x > View().viewBox.xMin)
        x -= period;
    for (x += period; x < View().viewBox.xMax; x += period)
        problem_.vertical.push_back(x);
}

bool ProblemMaker::GenExponential() {
    PlaceView(0, 0, kHalfWidth);
    int d = random_.SmallSigned();
    const int b = 2 + random_(2);
    int a = random_.SmallSigned();
    // Redraws a = 0, which leaves no exponential, |a| = b, which is only a shift (2*2^x is
    // 2^(x+1)), and a and d of the same sign, where the curve never meets the x-axis. d = 0
    // passes.
    while (a == 0 || std::abs(a) == b || a * d > 0)
        a = random_.SmallSigned();
    const int c = random_.SmallSigned();
    const bool absolute = choice_.AbsoluteValues() && random_.OneIn(4) && a * d < 0;
    // Make calls again after a rejected draw, whose asymptote would otherwise remain in the list.
    problem_.horizontal.clear();
    if (d != 0)
        problem_.horizontal.push_back(absolute ? std::abs(d) : d);
    std::string text = absolute ? "abs(" : "";
    // Changing both signs inside abs keeps the value and spares a leading minus: abs(-2*3^x+1) is
    // written as abs(2*3^x-1).
    if (absolute && a < 0) {
        a = -a;
        d = -d;
    }
    if (std::abs(a) > 1)
        text += std::to_string(a) + "*";
    else if (a == -1)
        text += "-";
    text += std::to_string(b) + "^";
    if (c == 0)
        text += "x";
    else
        text += "(x" + MinusShift(c) + ")";
    text += (d < 0 ? "-" : "+") + std::to_string(std::abs(d)) + (absolute ? ")" : "");
    problem_.formula = text;
    // The y-intercept must be in view.
    Real y0 = a * std::pow(Real(b), Real(-c)) + d;
    if (absolute)
        y0 = std::fabs(y0);
    return View().viewBox.yMin < y0 && y0 < View().viewBox.yMax;
}

void ProblemMaker::GenLog(int family) {
    PlaceView(0, 0, kHalfWidth);
    const int c = random_.SmallSigned();
    // For c = 0 the asymptote is the y-axis itself, so no line is listed.
    if (c != 0)
        problem_.vertical.push_back(c);
    const int d = random_.SmallSigned();
    const int base = 2 + random_(2);
    const bool absolute = choice_.AbsoluteValues() && random_.OneIn(4);
    std::string argument;
    if (family == kFamilyLogRight)
        argument = "x" + MinusShift(c);
    else if (family == kFamilyLogBoth)
        argument = "abs(x" + MinusShift(c) + ")";
    else // c - x, defined left of x = c
        argument = (c == 0 ? "" : std::to_string(c)) + "-x";
    const char* sign = random_.OneIn(2) ? "-" : "+";
    // Dividing by log(base) changes the base, whichever base log has. With d = -1, a minus, c = 2
    // and base 2 the right-hand family reads "-1-log(x-2)/log(2)".
    problem_.formula = (absolute ? "abs(" : "") + std::to_string(d) + sign + "log(" + argument +
                       ")/log(" + std::to_string(base) + ")" + (absolute ? ")" : "");
}

void ProblemMaker::GenPower() {
    PlaceView(0, 0, kHalfWidth);
    const bool absolute = choice_.AbsoluteValues() && random_.OneIn(4);
    int a = 1 + random_(5), b = 1 + random_(5);
    // Equal numbers would cancel, the power undoing the root, so both are drawn again.
    while (a == b) {
        a = 1 + random_(5);
        b = 1 + random_(5);
    }
    std::string text = absolute ? "abs(" : "";
    if (a > 1)
        text += "pow(" + std::to_string(a) + ",";
    // The root is nested inside pow, and a = 1 needs no pow. With a = 3, b = 2 and an inner shift
    // of +1 the text is "pow(3,root(2,x+1))".
    text += "root(" + std::to_string(b) + ",x";
    if (const int s = random_(4); s != 0)
        text += (random_.OneIn(2) ? "+" : "-") + std::to_string(s);
    text += ")";
    if (a > 1)
        text += ")";
    if (const int t = random_(4); t != 0)
        text += (random_.OneIn(2) ? "+" : "-") + std::to_string(t);
    problem_.formula = text + (absolute ? ")" : "");
}
