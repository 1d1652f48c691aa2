// The projection and trajectory services of a graph window: world lengths after a view change,
// pixels of projected points, the view and box tests, a trajectory step through the window's
// variables and the search for a point of an implicit curve.
#include <cmath>

#include "base/GeometryConstants.h"
#include "base/Random.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/RunTrees.h"
#include "tests/graphcore/FormulaWindowTest.h"

namespace {

using geometry::kPi;

using PlotProjectionTest = FormulaWindowTest<TPlotWin>;

// Checks the geometry a graph window provides to its drawing code: lengths in world units, points
// turned into pixels, single trajectory steps and whole runs, and the search for curve points. The
// tests work on the fixture's window w_ and pass values through its variables, so a formula sees
// what SetVar or SetPointVars stored before. Expected numbers come from cases solvable by hand,
// such as a circle or a quarter turn.
TEST_F(PlotProjectionTest, WorldLengthsHalveWithThePixelAfterAZoom) {
    for (const std::int16_t mode : {kProjectXY, kProjectTimeX}) {
        w_.ProjectionMode = mode;
        w_.SetCentreAndWidth(0, 0, 4);
        const Real pixel = w_.View.pixelSize.x;
        const Real pixelWidth = w_.PixelWidth;
        EXPECT_EQ(w_.LoopToleranceWorld, 0.7L * pixel);
        EXPECT_EQ(w_.ZeroVectorWorld, 0.1L * pixel);
        EXPECT_EQ(w_.LoopCheckWorld, 5 * pixel);

        w_.SetCentreAndWidth(0, 0, 2);
        EXPECT_NEAR(double(w_.View.pixelSize.x), double(pixel / 2), 1e-18);
        EXPECT_EQ(w_.LoopToleranceWorld, 0.7L * w_.View.pixelSize.x);
        EXPECT_EQ(w_.ZeroVectorWorld, 0.1L * w_.View.pixelSize.x);
        EXPECT_EQ(w_.LoopCheckWorld, 5 * w_.View.pixelSize.x);
        // A time window keeps the pixel width its parent gave it.
        EXPECT_EQ(w_.PixelWidth, mode == kProjectXY ? w_.View.pixelSize.x : pixelWidth) << mode;
    }
}

TEST_F(PlotProjectionTest, PointsAgainstViewAndBox) {
    w_.SetCentreAndWidth(0, 0, 5);
    // The edge of the view counts as inside, and z = 99 plays no part in this test.
    EXPECT_TRUE(w_.PointInView({w_.View.viewBox.xMax, 0, 99}));
    EXPECT_FALSE(w_.PointInView({0, w_.View.viewBox.yMax + 0.01L, 0}));
    // The box includes its faces, unlike PlotItem::ContainsPoint, which is strict: 2 is inside and
    // 2.01 is not.
    EXPECT_TRUE(w_.InBox3({2, 0, 1}));
    EXPECT_FALSE(w_.InBox3({2.01L, 0, 1}));

    w_.Dimension = kDimension3D;
    w_.ProjectionMode = kProjectCentral;
    w_.Observer = {10, 0, 0};
    w_.SetViewVector({10, 0, 0});
    TPoint pixel;
    // Seen from (10, 0, 0), a point with x = 0 appears at (y, z), so its pixel must equal the
    // plane mapping of (1, 1).
    w_.ProjectToPixel({0, 1, 1}, pixel);
    TPoint expected;
    ASSERT_TRUE(w_.WorldToPixel(1, 1, expected));
    EXPECT_EQ(pixel, expected);
    w_.ProjectToPixel({0, 50, 0}, pixel);
    // An x of -1 marks a point that falls outside the view.
    EXPECT_EQ(pixel.x, -1);
}

TEST_F(PlotProjectionTest, TrajectoryStepAdvancesTheWindowsTime) {
    TreePtr f = Tree("1"), g = Tree("t");
    ExprNode* trees[5] = {f.get(), g.get(), nullptr, nullptr, nullptr};
    w_.SetVar(kSlotT, 0);
    Point3 p;
    Real h = 0.2L;
    // Both flags start with the opposite of the expected result, so the step has to set them
    // itself.
    bool stop = true, ok = false;
    w_.TrajectoryStep(trees, p, h, 10, stop, ok, false, true);
    // Time-dependent: dt = h / (|v| + 1) = 0.1; Heun on (1, t) gives (0.1, 0.005).
    EXPECT_TRUE(ok);
    EXPECT_FALSE(stop);
    EXPECT_NEAR(double(w_.GetVar(kSlotT)), 0.1, 1e-18);
    EXPECT_NEAR(double(p.x), 0.1, 1e-18);
    // Heun averages the slope t over both ends of the step: (0 + 0.1) / 2 * 0.1 = 0.005. A plain
    // Euler step would leave y at 0.
    EXPECT_NEAR(double(p.y), 0.005, 1e-18);
}

TEST_F(PlotProjectionTest, SignChangeFindsAPointOfTheCircle) {
    TreePtr circle = Tree("x^2+y^2-1");
    // The search draws random numbers, and the fixed seed makes it repeatable. Any point of the
    // circle is a valid result, so only its distance from the origin is checked.
    ProgramRandom().Seed(11);
    Point3 out;
    ASSERT_TRUE(w_.FindSignChange(circle.get(), {-2, -2, 0}, {4, 4, 0}, out));
    EXPECT_NEAR(double(std::hypot(out.x, out.y)), 1, 1e-4);
}

TEST_F(PlotProjectionTest, SelectorsPickTheRunsComponents) {
    PlotItem entry(kTypeSystem2, 1, 0);
    entry.trees[0] = Tree("x+1");
    entry.trees[1] = Tree("2y");
    w_.SetPointVars({3, 5, 0});
    struct Case {
        std::int16_t selector;
        Real value;
    };
    // With x = 3 and y = 5 the components are 4 and 10. Selectors 8 and 9 give them negated, and
    // the selectors that name no component of this two-equation system give 0.
    for (const Case& c : {Case{0, 4}, Case{1, 10}, Case{8, -4}, Case{9, -10}, Case{-1, 0},
                          Case{2, 0}, Case{7, 0}, Case{15, 0}}) {
        TreePtr tree = ComponentTree(entry, c.selector);
        ASSERT_TRUE(w_.Evaluate(tree.get()));
        EXPECT_EQ(tree->value.re, c.value) << c.selector;
        // The caller owns the returned tree, so it must not be the entry's own node.
        EXPECT_NE(tree.get(), entry.trees[0].get());
    }
}

TEST_F(PlotProjectionTest, PointAtATimeOfARun) {
    // x' = -y, y' = x from (1, 0): a quarter turn forwards or backwards.
    w_.Inventory.LastIndex = 0;
    PlotItem& entry = w_.Inventory[0];
    entry.Init(kTypeSystem2, 1, 0);
    entry.trees[0] = Tree("-y");
    entry.trees[1] = Tree("x");
    entry.autonomous = 0;
    entry.density = 1;
    w_.PixelWidth = 0.002L; // the window's step for the run
    for (const Real end : {Real(10), Real(-10)}) {
        PlotSubRec item(kTypeSystem2, 0, 1, 2, 0, 0, 1);
        item.start = {1, 0, 0};
        // The sign of the end time sets the direction of the run; the quarter turn at about 1.571
        // lies well before 10 either way.
        item.endTime = end;
        const Real quarter = end > 0 ? kPi / 2 : -kPi / 2;
        Point3 out;
        w_.TrajectoryPointAt(0, item, quarter, out);
        // The window's t is left exactly at the time asked for, not at the nearest step.
        EXPECT_EQ(w_.GetVar(kSlotT), quarter);
        EXPECT_NEAR(double(out.x), 0, 1e-5);
        EXPECT_NEAR(double(out.y), end > 0 ? 1 : -1, 1e-5);
        EXPECT_EQ(entry.extraReals[kLastStepReal], 0.002L) << "kept as the last step";
    }
}

} // namespace
