// The search the zeros, extrema and intersection dialogs share: the order in which requests
// walk through the results, the wrap at the end, what counts as found, and the zeros of
// formulas by bisection with the touching-zero test.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "formula/NodeCodes.h"
#include "plot2d/SubintervalSearch.h"
#include "tests/plot2d/CommandWindow.h"
#include "tests/support/NonFinite.h"

namespace {

// Accepts the subintervals that hold one of the points.
struct PointJudge {
    std::vector<Real> points;
    int calls = 0;
    PieceOutcome operator()(Real a, Real b, Real& x) {
        ++calls;
        for (Real p : points)
            if (a <= p && p < b) {
                x = p;
                return PieceOutcome::Accepted;
            }
        return PieceOutcome::Rejected;
    }
};

TEST(SubintervalSearch, RequestsWalkThroughTheResultsInOrderAndWrap) {
    PointJudge judge{{4.9L, -4.5L, 0.3L}};
    std::int16_t next = 0;
    std::vector<Real> found;
    std::vector<int> nextAfter;
    for (int request = 0; request < 4; ++request) {
        const SearchOutcome r = SearchSubintervals(-5.0L, 5.0L, next, judge);
        ASSERT_EQ(r.code, kSearchFound);
        found.push_back(r.x);
        nextAfter.push_back(next);
    }
    EXPECT_EQ(found, (std::vector<Real>{-4.5L, 0.3L, 4.9L, -4.5L}));
    // Each request leaves the index just behind the subinterval of its result.
    EXPECT_EQ(nextAfter, (std::vector<int>{6, 54, 100, 6}));
    // One request examines at most the 101 subintervals once.
    PointJudge none;
    next = 40;
    EXPECT_EQ(SearchSubintervals(-5.0L, 5.0L, next, none).code, kSearchNotFound);
    EXPECT_EQ(none.calls, kSubintervalCount);
    EXPECT_EQ(next, 40);
}

TEST(SubintervalSearch, AnEmptyReversedOrInfiniteIntervalIsNotSearched) {
    struct Case {
        Real lo, hi;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{kNaN, 1}, Case{0, kInf}, Case{-kInf, 0}}) {
        PointJudge judge{{1}};
        std::int16_t next = 7;
        EXPECT_EQ(SearchSubintervals(c.lo, c.hi, next, judge).code, kSearchNotFound) << c.lo;
        EXPECT_EQ(judge.calls, 0);
        EXPECT_EQ(next, 7);
    }
}

TEST(SubintervalSearch, FailuresBeyondTenGiveTooManyAndAnInfiniteResultIsNoResult) {
    struct Case {
        int failing;
        std::int16_t code;
    };
    for (const Case& c : {Case{10, kSearchNotFound}, Case{11, kSearchTooMany}}) {
        int calls = 0;
        std::int16_t next = 0;
        const auto judge = [&](Real, Real, Real&) {
            return ++calls <= c.failing ? PieceOutcome::Failed : PieceOutcome::Rejected;
        };
        EXPECT_EQ(SearchSubintervals(0.0L, 1.0L, next, judge).code, c.code) << c.failing;
    }
    std::int16_t next = 0;
    const auto infinite = [](Real, Real, Real& x) {
        x = kInf;
        return PieceOutcome::Accepted;
    };
    EXPECT_EQ(SearchSubintervals(0.0L, 1.0L, next, infinite).code, kSearchNotFound);
}

class SubintervalZeroTest : public CommandWindowTest {
protected:
    // The codes and results of successive requests for zeros of the formula on [-5, 5].
    std::vector<SearchOutcome> Zeros(const char* formula, int requests) {
        TreePtr f = Tree(formula);
        TreePtr derivative;
        EXPECT_TRUE(w_.Differentiate(f.get(), kVarX, derivative)) << formula;
        w_.SetSolverTolerance(ZeroTolerance(-5, 5));
        TreeZeroJudge judge(w_, f.get(), derivative.get(), VarTable::kX, kNoBound,
                            TouchingTolerance(-5, 5));
        std::int16_t next = 0;
        std::vector<SearchOutcome> out;
        for (int k = 0; k < requests; ++k)
            out.push_back(SearchSubintervals(-5.0L, 5.0L, next, judge));
        return out;
    }
};

TEST_F(SubintervalZeroTest, ZerosOfFormulasInOrderToExtendedPrecision) {
    const Real sqrt2 = std::sqrt(2.0L);
    const Real ulp = std::numeric_limits<Real>::epsilon(); // of numbers in [1, 2)
    struct Case {
        const char* formula;
        std::vector<Real> zeros;
        Real within;
    };
    const std::vector<Case> cases{
        {"x^2 - 2", {-sqrt2, sqrt2, -sqrt2}, 2 * ulp},
        {"x^2 - 1", {-1, 1, -1}, 2 * ulp},
        {"x^3 - x", {-1, 0, 1, -1}, 2 * ulp},
        {"x", {0, 0}, 1e-20L},
        {"x^2", {0, 0}, 1e-20L},        // touching: found where the derivative changes sign
        {"(x - 1)^4", {1, 1}, 2 * ulp}, // touching and flat
    };
    for (const Case& c : cases) {
        const std::vector<SearchOutcome> r = Zeros(c.formula, int(c.zeros.size()));
        for (std::size_t k = 0; k < c.zeros.size(); ++k) {
            EXPECT_EQ(r[k].code, kSearchFound) << c.formula << " #" << k;
            EXPECT_NEAR(double(r[k].x - c.zeros[k]), 0.0, double(c.within))
                << c.formula << " #" << k;
        }
    }
}

TEST_F(SubintervalZeroTest, PolesJumpsAndVanishingStretchesAreNoZeros) {
    struct Case {
        const char* formula;
        std::int16_t code;
    };
    for (const Case& c : {Case{"1/x", kSearchNotFound}, Case{"x^2 + 1", kSearchNotFound},
                          Case{"sqrt(x - 10)", kSearchNotFound}, Case{"0", kSearchTooMany}})
        EXPECT_EQ(Zeros(c.formula, 1)[0].code, c.code) << c.formula;
    // The search leaves the variable as it was.
    w_.SetVar(VarTable::kX, 0.25L);
    Zeros("x^2 - 2", 1);
    EXPECT_EQ(w_.GetVar(VarTable::kX), 0.25L);
}

} // namespace
