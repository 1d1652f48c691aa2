// Maps sent through a mapper pair's range window many points at once give every image, its
// definedness, the fitted box of the grid and the engine's state bit for bit as the points
// mapped one by one do, in both planes and for maps the batches do not cover; curves whose
// samples are mapped ahead draw the same pieces as samples mapped one by one.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formula/FormulaEngine.h"
#include "graphcore/MapBatch.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/PointMapping.h"
#include "mapper/MapGrid.h"
#include "mapper/RangeFit.h"
#include "plot2d/CurvePlotter.h"
#include "plot2d/MapAhead.h"
#include "tests/mapper/MapperPair.h"

namespace {

using MapBatches = MapperPairTest;

bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// The evaluator states (quotient signs) of a tree's nodes, in a fixed order, read or put back.
void States(ExprNode* n, std::vector<std::uint32_t>& states, std::size_t& k, bool restore) {
    if (n == nullptr)
        return;
    if (restore)
        n->ref = states[k++];
    else
        states.push_back(n->ref);
    for (ExprNode* child : {n->left, n->right, n->third})
        States(child, states, k, restore);
}

// A grid over [-2, 2] x [-2, 2] through 0, the diagonal and the unit circle's points.
std::vector<Point2> GridPoints() {
    std::vector<Point2> points;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j)
            points.push_back({-2 + i * Real{0.1L}, -2 + j * Real{0.1L}});
    points.push_back({0, 0});
    points.push_back({1, 0});
    points.push_back({0, 1});
    points.push_back({1e300L, -1e300L});
    return points;
}

TEST_F(MapBatches, GiveTheImagesAndTheFitOfPointsMappedOneByOne) {
    struct Case {
        UINT plane;
        const char* u;
        const char* v;
    };
    const Case cases[] = {
        {kCmMapZ, "z^3-1", ""},
        {kCmMapZ, "(z+i)^2/(z-1)", ""},
        {kCmMapZ, "1/z", ""},
        {kCmMapZ, "ln(z)", ""}, // walked
        {kCmMapXy, "2x-y+sin(y)", "x+y"},
        {kCmMapXy, "x/(x-y)", "y^3-3x"},
        {kCmMapXy, "x", "sqrt(xx-1)"}, // walked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        const MapperPair pair = OpenByCommand(c.plane);
        ASSERT_NE(pair.range, nullptr);
        NewMap(*pair.domain, c.u, c.v);
        TRan2Win& range = *pair.range;
        range.TakeDomainState();
        PlotItem& map = range.Inventory[range.ActiveMapEntry];
        FormulaEngine& engine = range.Engine();

        std::vector<std::uint32_t> states;
        std::size_t k = 0;
        for (auto& tree : map.trees)
            States(tree.get(), states, k, false);

        std::vector<Point2> walked = GridPoints();
        std::vector<char> walkedDefined(walked.size());
        engine.jumpFlag = false;
        for (std::size_t j = 0; j < walked.size(); ++j)
            walkedDefined[j] = MapThroughEntry(range, map, walked[j]);
        const VarTable walkedVars = engine.vars;
        const bool walkedJump = engine.jumpFlag;

        k = 0;
        for (auto& tree : map.trees)
            States(tree.get(), states, k, true);
        std::vector<Point2> batched = GridPoints();
        auto defined = std::make_unique<bool[]>(batched.size());
        engine.jumpFlag = false;
        MapBatch batch(range, map);
        batch.Map(batched, {defined.get(), batched.size()});
        EXPECT_EQ(engine.jumpFlag, walkedJump);
        for (std::size_t slot = 0; slot < walkedVars.values.size(); ++slot) {
            EXPECT_TRUE(SameBits(engine.vars.values[slot].re, walkedVars.values[slot].re));
            EXPECT_TRUE(SameBits(engine.vars.values[slot].im, walkedVars.values[slot].im));
        }
        int images = 0;
        for (std::size_t j = 0; j < batched.size(); ++j) {
            SCOPED_TRACE(j);
            ASSERT_EQ(defined[j], walkedDefined[j] != 0);
            if (!defined[j])
                continue;
            ++images;
            EXPECT_TRUE(SameBits(batched[j].x, walked[j].x));
            EXPECT_TRUE(SameBits(batched[j].y, walked[j].y));
        }
        EXPECT_GT(images, 100);

        const Rect4 rectangle{-2, 2, -3, 3};
        const FitBox byPoint =
            ImagesOfCrossings(rectangle, 30, 20, [&](std::span<Point2> points, std::span<bool> d) {
                for (std::size_t j = 0; j < points.size(); ++j)
                    d[j] = MapThroughEntry(range, map, points[j]);
            });
        const FitBox byBatch =
            ImagesOfCrossings(rectangle, 30, 20, [&](std::span<Point2> points, std::span<bool> d) {
                batch.Map(points, d);
            });
        EXPECT_TRUE(byBatch.found);
        EXPECT_EQ(byBatch.found, byPoint.found);
        for (const auto& [a, b] : {std::pair{byBatch.lo, byPoint.lo}, {byBatch.hi, byPoint.hi}}) {
            EXPECT_TRUE(SameBits(a.x, b.x));
            EXPECT_TRUE(SameBits(a.y, b.y));
        }
        ClosePair(pair);
    }
}


// Where the pieces of a curve went: each point's bits and whether it was joined, and the lifts.
struct RecordingSink final : CurveSink {
    struct Step {
        Point2 p;
        bool joined = false;
        bool lift = false;
    };
    void Plot(const Point2& p, bool joined) override { steps.push_back({p, joined, false}); }
    void Lift() override { steps.push_back({{}, false, true}); }
    std::vector<Step> steps;
};

// A frame that maps every sample alone, as the window did before it mapped ahead.
struct OneByOneFrame final : CurveFrame {
    explicit OneByOneFrame(TPlotWin& w) : w(w) {}
    bool Visible(Point2& p) override { return w.MapPoint(p) && w.InView(p.x, p.y); }
    int PollKey() override { return 0; }
    TPlotWin& w;
};

// The window's frame: the samples mapped ahead.
struct AheadFrame final : CurveFrame {
    explicit AheadFrame(TPlotWin& w) : w(w), map(w) {}
    bool Visible(Point2& p) override { return map.Map(p) && w.InView(p.x, p.y); }
    int PollKey() override { return 0; }
    void Ahead(CurveEvaluator& f) override { map.Ahead(f); }
    TPlotWin& w;
    MapAhead map;
};

TEST_F(MapBatches, CurvesInTheRangeWindowGetThePiecesOfSamplesMappedOneByOne) {
    struct Case {
        UINT plane;
        const char* u;
        const char* v;
        CurveKind kind;
        const char* x; // nullptr: the grid's lines x = k
        const char* y;
        unsigned slot;
        bool ahead; // the samples are mapped ahead
    };
    constexpr CurveKind kPar = CurveKind::Parametric, kExp = CurveKind::Explicit;
    constexpr unsigned kT = kSlotT, kX = VarTable::kX;
    const Case cases[] = {
        {kCmMapXy, "2x-y+sin(y)", "x+y", kPar, nullptr, nullptr, kGridCurveSlot, true},
        {kCmMapXy, "2x-y+sin(y)", "x+y", kExp, nullptr, "x^2/3", kX, true},
        {kCmMapXy, "x/(x-y)", "y^3-3x", kPar, "t*cos(t)", "t*sin(t)", kT, true},
        {kCmMapXy, "x", "sqrt(xx-1)", kPar, nullptr, nullptr, kGridCurveSlot, true},
        {kCmMapXy, "x+t", "y", kPar, nullptr, nullptr, kGridCurveSlot, true},
        // Left to one by one: the map reads the curve's t, the curve reads the map's y, a
        // quotient of the curve is watched.
        {kCmMapXy, "x+t", "y", kPar, "t*cos(t)", "t*sin(t)", kT, false},
        {kCmMapXy, "2x-y+sin(y)", "x+y", kExp, nullptr, "x^2/3+y/1000", kX, false},
        {kCmMapXy, "2x-y+sin(y)", "x+y", kExp, nullptr, "1/(x-0.5)", kX, false},
        {kCmMapZ, "z^3-1", "", kPar, nullptr, nullptr, kGridCurveSlot, true},
        {kCmMapZ, "(z+i)^2/(z-1)", "", kExp, nullptr, "x^2/3", kX, true},
        {kCmMapZ, "ln(z)", "", kPar, "t*cos(t)", "t*sin(t)", kT, true},
        {kCmMapZ, "1/z", "", kPar, "t*cos(t)", "t*sin(t)+y", kT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.u) + " / " + (c.y ? c.y : "grid"));
        const MapperPair pair = OpenByCommand(c.plane);
        ASSERT_NE(pair.range, nullptr);
        NewMap(*pair.domain, c.u, c.v);
        TRan2Win& range = *pair.range;
        range.TakeDomainState();
        FormulaEngine& engine = range.Engine();
        TreePtr parsed[2] = {c.x ? range.Parse(c.x).tree : nullptr,
                             c.y ? range.Parse(c.y).tree : nullptr};
        PlotItem& grid = range.Inventory[kLinesX];
        const CurveTrees trees =
            c.y == nullptr ? CurveTrees{grid.trees[0].get(), grid.trees[1].get()}
                           : CurveTrees{parsed[0].get(), parsed[1].get()};
        // The map's and the curve's evaluator states and the letters, put back before each way.
        std::vector<std::uint32_t> states;
        std::size_t k = 0;
        PlotItem& map = range.Inventory[range.ActiveMapEntry];
        ExprNode* const stateful[] = {map.trees[0].get(), map.trees[1].get(), trees.x, trees.y};
        for (ExprNode* tree : stateful)
            States(tree, states, k, false);
        const VarTable vars = engine.vars;

        const auto draw = [&](CurveFrame& frame) {
            k = 0;
            for (ExprNode* tree : stateful)
                States(tree, states, k, true);
            engine.vars = vars;
            RecordingSink sink;
            CurveEvaluator f(engine, c.kind, trees, c.slot, false);
            CurvePlotter plotter(f, frame, sink);
            for (Real family : {-2.5L, 0.5L}) {
                range.SetVar(kGridFamilySlot, family);
                plotter.Run({-3, 3, 300});
                sink.Lift();
            }
            return sink.steps;
        };
        OneByOneFrame alone(range);
        const std::vector<RecordingSink::Step> expected = draw(alone);
        const VarTable expectedVars = engine.vars;
        std::vector<std::uint32_t> expectedStates;
        for (ExprNode* tree : stateful)
            States(tree, expectedStates, k, false);

        AheadFrame ahead(range);
        const std::vector<RecordingSink::Step> got = draw(ahead);
        EXPECT_EQ(ahead.map.Served() > 0, c.ahead);
        ASSERT_EQ(got.size(), expected.size());
        int points = 0;
        for (std::size_t j = 0; j < got.size(); ++j) {
            SCOPED_TRACE(j);
            ASSERT_EQ(got[j].lift, expected[j].lift);
            EXPECT_EQ(got[j].joined, expected[j].joined);
            EXPECT_TRUE(SameBits(got[j].p.x, expected[j].p.x));
            EXPECT_TRUE(SameBits(got[j].p.y, expected[j].p.y));
            points += got[j].lift ? 0 : 1;
        }
        EXPECT_GT(points, 100);
        for (std::size_t slot = 0; slot < vars.values.size(); ++slot) {
            EXPECT_TRUE(SameBits(engine.vars.values[slot].re, expectedVars.values[slot].re));
            EXPECT_TRUE(SameBits(engine.vars.values[slot].im, expectedVars.values[slot].im));
        }
        std::vector<std::uint32_t> gotStates;
        for (ExprNode* tree : stateful)
            States(tree, gotStates, k, false);
        EXPECT_EQ(gotStates, expectedStates);
        ClosePair(pair);
    }
}

} // namespace
