// Sampling of curves: how many samples, which of them are joined into pieces, the ends of the
// curve and the key that stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "plot2d/CurvePlotter.h"

namespace {

TEST(CurveStepsTest, DensityMultipliesOrDividesTheColumnsOfTheView) {
    struct Case {
        int density, width, steps;
    };
    for (const Case& c : {Case{1, 100, 101}, Case{2, 100, 202}, Case{-2, 100, 50},
                          Case{0, 100, 101}, Case{-500, 100, 1}, Case{32000, 9, 100000}}) {
        EXPECT_EQ(CurveSteps(c.density, c.width), c.steps) << c.density << " " << c.width;
    }
}

TEST(CurveStepsTest, ABoundedCurveKeepsTheSamplesPerPixelOfTheView) {
    struct Case {
        Real a, b;
        int steps;
    };
    // 101 steps across the view [-5, 5].
    for (const Case& c :
         {Case{-5, 5, 101}, Case{-5, 0.5L, 56}, Case{-1, 1, 20}, Case{2, 2, 1}, Case{3, 2, 1}}) {
        EXPECT_EQ(BoundedCurveSteps(101, c.a, c.b, 5), c.steps) << c.a << " " << c.b;
    }
}

// Points inside the box are visible; polls return A at the given poll.
struct BoxFrame : CurveFrame {
    Real xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    int abortAt = -1;
    int polls = 0;
    int looks = 0; // points looked at, samples and cuts of pole searches
    bool Visible(Point2& p) override {
        ++looks;
        return xMin <= p.x && p.x <= xMax && yMin <= p.y && p.y <= yMax;
    }
    int PollKey() override { return ++polls == abortAt ? kAbortKey : 0; }
};

// The pieces of the curve as the sink received them.
struct PieceSink : CurveSink {
    std::vector<std::vector<Point2>> pieces;
    void Plot(const Point2& p, bool joined) override {
        if (!joined || pieces.empty())
            pieces.emplace_back();
        pieces.back().push_back(p);
    }
    void Lift() override {}
    // Some piece joins samples on both sides of x.
    bool JoinsAcross(Real x) const {
        for (const auto& piece : pieces)
            for (std::size_t k = 1; k < piece.size(); ++k)
                if ((piece[k - 1].x < x) != (piece[k].x < x))
                    return true;
        return false;
    }
    std::size_t Points() const {
        std::size_t n = 0;
        for (const auto& piece : pieces)
            n += piece.size();
        return n;
    }
};

class CurvePlotterTest : public ::testing::Test {
protected:
    CurvePlotterTest() { BuildKeywordTable(w); }
    ExprNode* Tree(const char* text) {
        ParseResult r = Parse(w, text);
        EXPECT_EQ(r.code, 0) << text;
        trees.push_back(std::move(r.tree));
        return trees.back().get();
    }
    PieceSink Explicit(const char* f, const SampleGrid& grid, bool jumps = true) {
        w.jumpDetection = jumps;
        CurveEvaluator e(w, CurveKind::Explicit, {nullptr, Tree(f), nullptr, nullptr}, VarTable::kX,
                         false);
        PieceSink sink;
        CurvePlotter plotter(e, frame, sink);
        plotter.Run(grid);
        w.jumpDetection = true;
        return sink;
    }

    FormulaEngine w;
    std::vector<TreePtr> trees;
    BoxFrame frame;
};

TEST_F(CurvePlotterTest, PiecesBreakWhereTheCurveHasNoValueOrJumpsOrLeavesTheView) {
    struct Case {
        const char* what;
        const char* f;
        Real yLimit;
        std::size_t pieces;
        std::vector<Real> notJoinedAcross;
        std::vector<Real> joinedAcross;
    };
    const Real pole = std::numbers::pi_v<Real> / 2;
    const Case cases[] = {
        {"continuous", "x^2", 30, 1, {}, {0}},
        // The samples next to 0 lie at +-0.0495, where 1/x is +-20.2: inside the view, and the
        // jump watch does not see so large a divisor; the pole is found between them.
        {"pole of a quotient", "1/x", 25, 2, {0}, {-1, 1}},
        {"pole inside a function", "exp(1/x)", 25, 2, {0}, {-1}},
        {"removable gap", "sin(x)/x", 25, 1, {}, {0}},
        {"jumping function", "tan(x)", 10, 5, {-pole, pole}, {0}},
        {"no value", "sqrt(x)", 25, 1, {0}, {1}},
        {"leaving the view", "x^3", 8, 1, {2.1L, -2.1L}, {0}},
        {"steps", "floor(x)", 25, 11, {-1, 0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.yMin = -c.yLimit;
        frame.yMax = c.yLimit;
        const PieceSink sink = Explicit(c.f, {-5, 5, 101});
        EXPECT_EQ(sink.pieces.size(), c.pieces);
        for (Real x : c.notJoinedAcross)
            EXPECT_FALSE(sink.JoinsAcross(x)) << x;
        for (Real x : c.joinedAcross)
            EXPECT_TRUE(sink.JoinsAcross(x)) << x;
    }
}

TEST_F(CurvePlotterTest, WithoutJumpDetectionStepsAreJoinedButPolesStillBreakTheCurve) {
    frame.yMin = -25;
    frame.yMax = 25;
    const PieceSink steps = Explicit("floor(x)", {-5, 5, 101}, false);
    EXPECT_EQ(steps.pieces.size(), 1u);
    const PieceSink pole = Explicit("1/x", {-5, 5, 101}, false);
    EXPECT_FALSE(pole.JoinsAcross(0));
}

// The parser makes 1/sin(u) csc(u), 1/cos(u) sec(u), 1/tan(u) cot(u), 1/sinh(u) csch(u) and
// 1/tanh(u) coth(u): these functions' poles break the curve as a quotient's do, with jump
// detection and without. The samples next to each pole lie inside the view, between +-13 and
// +-44, so that only the watch of the pole keeps a steep line from joining them.
TEST_F(CurvePlotterTest, PolesOfFunctionsBreakTheCurveAsAQuotientsDo) {
    struct Case {
        const char* f;
        SampleGrid grid;
        std::vector<Real> poles;
        Real joinedAt; // no pole: a piece goes on there
    };
    const Real pi = std::numbers::pi_v<Real>;
    const SampleGrid view{-5, 5, 101};
    const Case cases[] = {
        {"1/x", view, {0}, 1},
        {"1/sin(x)", view, {-pi, 0, pi}, pi / 2},
        {"1/sin(100*x)", {-0.05L, 0.05L, 101}, {-pi / 100, 0, pi / 100}, pi / 200},
        {"1/cos(x)", view, {-pi / 2, pi / 2}, 0},
        {"tan(x)", view, {-pi / 2, pi / 2}, 0},
        {"1/tan(x)", view, {-pi, 0, pi}, pi / 2},
        {"1/sinh(x)", view, {0}, 1},
        {"1/tanh(x)", view, {0}, 1},
    };
    frame.yMin = -1000;
    frame.yMax = 1000;
    for (const Case& c : cases) {
        for (bool jumps : {true, false}) {
            SCOPED_TRACE(std::string(c.f) + (jumps ? "" : " without jump detection"));
            const PieceSink sink = Explicit(c.f, c.grid, jumps);
            for (Real x : c.poles)
                EXPECT_FALSE(sink.JoinsAcross(x)) << static_cast<double>(x);
            EXPECT_TRUE(sink.JoinsAcross(c.joinedAt));
        }
    }
}

TEST_F(CurvePlotterTest, InfiniteValuesAreNeverPlotted) {
    frame.xMin = frame.yMin = -INFINITY;
    frame.xMax = frame.yMax = INFINITY;
    const PieceSink sink = Explicit("exp(exp(x))", {8, 10, 20});
    ASSERT_FALSE(sink.pieces.empty());
    for (const auto& piece : sink.pieces)
        for (const Point2& p : piece)
            EXPECT_TRUE(std::isfinite(p.y)) << p.x;
    EXPECT_LT(sink.Points(), 21u);
}

TEST_F(CurvePlotterTest, TheEndsKeepTheFirstAndLastSampleWithTheSlopeThere) {
    frame.yMax = 10;
    CurveEvaluator e(w, CurveKind::Explicit, {nullptr, Tree("x^2"), nullptr, Tree("2*x")},
                     VarTable::kX, false);
    PieceSink sink;
    CurvePlotter plotter(e, frame, sink);
    EXPECT_EQ(plotter.Run({-2, 3, 7}), 0);
    EXPECT_EQ(sink.Points(), 8u);
    ASSERT_TRUE(plotter.first.defined && plotter.last.defined);
    EXPECT_EQ(plotter.first.point, (Point2{-2, 4}));
    EXPECT_NEAR(plotter.first.slope, -4, 1e-15L);
    EXPECT_EQ(plotter.last.point, (Point2{3, 9})); // exactly b, not the accumulated value
    EXPECT_NEAR(plotter.last.slope, 6, 1e-15L);
}

TEST_F(CurvePlotterTest, AnEndWithoutValueIsNotKept) {
    CurveEvaluator e(w, CurveKind::Explicit, {nullptr, Tree("sqrt(x)"), nullptr, nullptr},
                     VarTable::kX, false);
    PieceSink sink;
    CurvePlotter plotter(e, frame, sink);
    plotter.Run({-1, 1, 10});
    EXPECT_FALSE(plotter.first.defined);
    EXPECT_TRUE(plotter.last.defined);
}

TEST_F(CurvePlotterTest, KeyAStopsTheSamplesAtTheNextPoll) {
    constexpr int kTick = CurvePlotter::kSamplesPerAsk;
    frame.abortAt = 2;
    CurveEvaluator e(w, CurveKind::Explicit, {nullptr, Tree("x"), nullptr, nullptr}, VarTable::kX,
                     false);
    PieceSink sink;
    CurvePlotter plotter(e, frame, sink);
    EXPECT_EQ(plotter.Run({-1, 1, 1000}), kAbortKey);
    EXPECT_EQ(sink.Points(), 2u * kTick);
    EXPECT_EQ(frame.polls, 2);
    EXPECT_FALSE(plotter.last.defined);
    // A run shorter than the tick still polls once, after its last sample.
    frame.polls = 0;
    frame.abortAt = 1;
    PieceSink shortRun;
    CurvePlotter again(e, frame, shortRun);
    EXPECT_EQ(again.Run({-1, 1, 10}), kAbortKey);
    EXPECT_EQ(shortRun.Points(), 11u);
    EXPECT_EQ(frame.polls, 1);
}

// 1/(sin(100 x) + 0.001) sampled every 2 in a view too tall for its poles to leave it: its
// divisor changes sign every second sample or so, and each search for a pole looks at some 60
// points without finding one. The searches count towards the poll, so that A stops the curve
// after as many points as a cheap one.
TEST_F(CurvePlotterTest, PoleSearchesCountTowardsTheNextPoll) {
    constexpr int kTick = CurvePlotter::kSamplesPerAsk;
    frame.abortAt = 1;
    w.jumpDetection = false; // else the jump watch lifts the pen at each sign change
    frame.xMax = 2000;
    frame.yMin = -1e30L;
    frame.yMax = 1e30L;
    CurveEvaluator e(w, CurveKind::Explicit,
                     {nullptr, Tree("1/(sin(100*x)+0.001)"), nullptr, nullptr}, VarTable::kX,
                     false);
    PieceSink sink;
    CurvePlotter plotter(e, frame, sink);
    EXPECT_EQ(plotter.Run({0, 2000, 1000}), kAbortKey);
    EXPECT_EQ(frame.polls, 1);
    EXPECT_GT(frame.looks, static_cast<int>(sink.Points()) + kTick / 4) << "pole searches ran";
    EXPECT_LE(frame.looks, 2 * kTick);
    EXPECT_LT(sink.Points(), std::size_t{kTick});
    w.jumpDetection = true;
}

// The watched states of two trees of the same shape are equal.
bool SameStates(const ExprNode* a, const ExprNode* b) {
    if (a == nullptr || b == nullptr)
        return a == b;
    return a->ref == b->ref && SameStates(a->left, b->left) && SameStates(a->third, b->third) &&
           SameStates(a->right, b->right);
}

// Prepared batches give each sample as At gives it: state, point bits, jump flag, divisor
// signs and the quotients' watched states, also when values between samples are evaluated
// (as a pole search does) and when y(t) has no value, so that x(t) is not evaluated.
TEST_F(CurvePlotterTest, PreparedSamplesAreThoseAtGives) {
    const auto sameBits = [](Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; };
    struct Case {
        CurveKind kind;
        const char* x;
        const char* y;
    } cases[] = {
        {CurveKind::Explicit, "", "1/(x-1)+x/(x*x-4)"},
        {CurveKind::Explicit, "", "3x^5-2x^3+x-7"},
        {CurveKind::Parametric, "t/(t-0.5)", "1/(t+1)-exp(1000t)"},
        {CurveKind::Parametric, "a*t", "1/(t-a)"}, // A changes between some samples
    };
    const auto clone = [&](const char* text) {
        if (*text == '\0')
            return static_cast<ExprNode*>(nullptr);
        trees.emplace_back(CloneTree(Tree(text)));
        return trees.back().get();
    };
    const unsigned slot = VarTable::kX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const CurveTrees walkedTrees{clone(c.x), clone(c.y), nullptr, nullptr};
        const CurveTrees batchedTrees{clone(c.x), clone(c.y), nullptr, nullptr};
        CurveEvaluator walked(w, c.kind, walkedTrees, slot, false);
        CurveEvaluator batched(w, c.kind, batchedTrees, slot, false);
        std::vector<Real> t;
        for (Real v = -3; t.size() < 150; v += Real{0.0390625L})
            t.push_back(v);
        t[40] = 1; // poles and points where y has no value
        t[41] = -1;
        t[100] = 2;
        for (std::size_t start = 0; start < t.size(); start += kBatchSamples) {
            const std::size_t count = std::min<std::size_t>(kBatchSamples, t.size() - start);
            batched.Prepare({t.data() + start, count});
            for (std::size_t j = start; j < start + count; ++j) {
                SCOPED_TRACE(static_cast<double>(t[j]));
                if (j % 13 == 5) // as a window's map sets letters while the curve is sampled
                    w.SetVar(1, Real(j % 3));
                Point2 p, q;
                const SampleState expected = walked.At(t[j], p);
                const bool walkedJump = w.jumpFlag;
                ASSERT_EQ(batched.Sample(t[j], q), expected);
                EXPECT_EQ(w.jumpFlag, walkedJump);
                if (expected != SampleState::Undefined) {
                    EXPECT_TRUE(sameBits(p.x, q.x) && sameBits(p.y, q.y));
                    EXPECT_EQ(batched.Signs(), walked.Signs());
                }
                EXPECT_TRUE(SameStates(batchedTrees.y, walkedTrees.y));
                EXPECT_TRUE(SameStates(batchedTrees.x, walkedTrees.x));
                if (j % 7 == 0) { // a value between samples, then the sample again
                    walked.At(t[j] + Real{0.01L}, p);
                    batched.At(t[j] + Real{0.01L}, q);
                    walked.At(t[j], p);
                    batched.At(t[j], q);
                }
                if (j % kBatchSamples == 50) // a value between samples that is left there
                    for (CurveEvaluator* e : {&walked, &batched})
                        e->At(t[j] + Real{0.02L}, p);
            }
        }
    }
}

TEST_F(CurvePlotterTest, APolarCurveWithOnlyPositiveRadiiLeavesOutTheRest) {
    // r = t - 3 in polar form, t from 0 to 6.
    const CurveTrees polar{Tree("(t-3)*cos(t)"), Tree("(t-3)*sin(t)"), Tree("t-3"), nullptr};
    for (bool positive : {false, true}) {
        CurveEvaluator e(w, CurveKind::Polar, polar, 20, positive);
        PieceSink sink;
        CurvePlotter plotter(e, frame, sink);
        plotter.Run({0, 6, 6});
        // Samples at t = 0 .. 6; r = 0 at t = 3 counts as not positive.
        EXPECT_EQ(sink.Points(), positive ? 3u : 7u);
        EXPECT_EQ(plotter.first.defined, !positive);
    }
}

} // namespace
