// The value of an integrand at a sample: its own where it has one; its limit, approached from
// inside the span, where it has none but a limit (removable points at an end and inside, from
// one side where only one has values, across to a second variable); 0 at poles, jumps, swings
// and points outside the domain; NaN where it is too large for the numbers. The variables are
// as they were afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "EvalTestSupport.h"
#include "formula/IntegrandValue.h"

namespace {

constexpr Real kNoLimit = std::numeric_limits<Real>::infinity(); // counts as 0, not a value
constexpr Real kTooLarge = std::numeric_limits<Real>::quiet_NaN();

class IntegrandValueTest : public ParsingEngineTest {
protected:
    // The integrand at x in X with the span; own tells whether it gave a value (or a limit).
    Real At(const char* text, Real x, const SampleSpan& span, bool& own) {
        const TreePtr tree = Tree(text);
        const SampleProgram f(tree.get());
        Real out = 7;
        own = IntegrandAt(w, f, w.vars.values[VarTable::kX], x, span, out);
        return out;
    }
};

TEST_F(IntegrandValueTest, RemovablePointsGiveTheirLimitOthersZero) {
    const SampleSpan right{0, 1, 1.0L / 64};   // the point at the lower limit
    const SampleSpan left{-1, 0, 1.0L / 64};   // at the upper limit
    const SampleSpan inside{-1, 1, 1.0L / 32}; // inside
    struct Case {
        const char* f;
        SampleSpan span;
        Real expected; // kNoLimit: 0 and no value; kTooLarge: NaN
        Real tolerance;
    };
    const std::vector<Case> cases = {
        {"sin(x)/x", right, 1, 1e-18},
        {"sin(x)/x", left, 1, 1e-18},
        {"sin(x)/x", inside, 1, 1e-18},
        // The digits of e^x - 1 and 1 - cos x cancel near 0: the values there have fewer.
        {"(exp(x)-1)/x", right, 1, 1e-15},
        {"(exp(x)-1)/x", left, 1, 1e-15},
        {"(exp(x)-1)/x", inside, 1, 1e-15},
        {"(1-cos(x))/x^2", right, 0.5L, 1e-13},
        {"(1-cos(x))/x^2", inside, 0.5L, 1e-13},
        {"x^2/(1-cos(x))", inside, 2, 1e-12},
        {"(sin(x)-x)/x^3", right, -1.0L / 6, 1e-12},
        {"sin(50x)/x", inside, 50, 1e-16},
        {"tan(x)/x", inside, 1, 1e-18},
        {"x/x", inside, 1, 0},
        {"sin(x*x)/(x*x)", inside, 1, 1e-18},
        {"(x+x^1.5)/x", right, 1, 1e-15},    // 1 + sqrt(x): a root's edge
        {"sqrt(-x)/sqrt(-x)", inside, 1, 0}, // values on the left only
        {"x*ln(x)", right, 0, 1e-12},
        {"1/x", right, kNoLimit, 0},
        {"1/x", inside, kNoLimit, 0},
        {"1/x^2", left, kNoLimit, 0},
        {"1/sqrt(x)", right, kNoLimit, 0},
        {"ln(x)", right, kNoLimit, 0},
        {"sin(1/x)", right, kNoLimit, 0},
        {"exp(1/x)", left, 0, 1e-30},         // e^(1/x) falls to 0 from the left
        {"exp(1/x)", right, kNoLimit, 0},     // and grows beyond the numbers from the right
        {"exp(-1/x)/x", inside, kNoLimit, 0}, // 0 on the right, a pole on the left
        {"abs(x)/x", right, 1, 0},
        {"abs(x)/x", inside, kNoLimit, 0}, // a jump
        {"sqrt(x)/sqrt(x)+sqrt(-x)", inside, kNoLimit, 0},
        {"ln(-1-x^2)", inside, kNoLimit, 0}, // no value anywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " over [" + std::to_string(double(c.span.from)) + ", " +
                     std::to_string(double(c.span.to)) + "]");
        bool own = false;
        const Real value = At(c.f, 0, c.span, own);
        if (c.expected == kNoLimit) {
            EXPECT_FALSE(own);
            EXPECT_EQ(value, 0);
            continue;
        }
        EXPECT_TRUE(own);
        EXPECT_NEAR(value, c.expected, c.tolerance);
    }
}

TEST_F(IntegrandValueTest, PointsOutsideTheDomainAndValuesTooLargeKeepTheirRule) {
    struct Case {
        const char* f;
        Real x;
        SampleSpan span;
        Real expected; // kNoLimit: 0 and no value; kTooLarge: NaN
    };
    const std::vector<Case> cases = {
        {"sqrt(x)", -0.5L, {-1, 1, 1.0L / 32}, kNoLimit},
        {"sqrt(x)", -1e-4L, {-1, 1, 1.0L / 32}, kNoLimit}, // values within reach, not near
        {"sqrt(1-x*x)", 1.5L, {-2, 2, 1.0L / 16}, kNoLimit},
        {"exp(x)", 2e4L, {0, 4e4L, 100}, kTooLarge},
        {"sin(x)/x", 0, {0, 1, 0}, kNoLimit}, // no reach: no search
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        bool own = true;
        const Real value = At(c.f, c.x, c.span, own);
        EXPECT_FALSE(own);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(value));
        else
            EXPECT_EQ(value, 0);
    }
}

// sin(x)/x in a double integral with y inner: along y at x = 0 it has no value at all, so the
// sample is approached along x, the outer variable, inside its own span. The variables, the
// imaginary part of the outer one included, are as they were.
TEST_F(IntegrandValueTest, ASampleIsApproachedAcrossWhereItsOwnVariableGivesNoLimit) {
    const TreePtr tree = Tree("sin(x)/x");
    const SampleProgram f(tree.get());
    Complex& x = w.vars.values[VarTable::kX];
    Complex& y = w.vars.values[VarTable::kY];
    x = {0, 0.25L};
    const CrossSpan across{&x, {0, 1, 1.0L / 64}};
    Real out = 7;
    EXPECT_TRUE(IntegrandAt(w, f, y, 0.5L, {0, 1, 1.0L / 64}, out, &across));
    EXPECT_NEAR(out, 1, 1e-18);
    EXPECT_EQ(x.re, 0);
    EXPECT_EQ(x.im, 0.25L);
    EXPECT_EQ(y.re, 0.5L);
    out = 7;
    EXPECT_FALSE(IntegrandAt(w, f, y, 0.5L, {0, 1, 1.0L / 64}, out)) << "without the cross span";
    EXPECT_EQ(out, 0);
}

// A search stopped by the key (the engine's abort) gives no limit and leaves the stop standing.
TEST_F(IntegrandValueTest, AStoppedEvaluationEndsTheSearch) {
    const TreePtr tree = Tree("sum(sin(x)/x,k,1,100000)");
    const SampleProgram f(tree.get());
    int polls = 0;
    w.evalAbort.context = &polls;
    w.evalAbort.poll = [](void* context) { return ++*static_cast<int*>(context) > 2; };
    Real out = 7;
    EXPECT_FALSE(IntegrandAt(w, f, w.vars.values[VarTable::kX], 0, {0, 1, 1}, out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(w.evalAbort.aborted);
    EXPECT_LE(polls, 4) << "no evaluation after the stop";
}

} // namespace
