// "Fenster anpassen": the view becomes the box of the visible curves, segments and points with
// a margin of 3 %, and stays as it is when nothing visible has a value.
#include <functional>
#include <string>
#include <vector>

#include "tests/plot2d/Plot2DWindow.h"

namespace {

using FitWindowTest = Plot2DWindowTest;

struct FitCase {
    const char* name;
    std::function<void()> entries;
    bool changes;
    Rect4 view; // expected box when it changes
    Real tolerance;
};

TEST_F(FitWindowTest, TheViewBecomesTheBoxOfTheVisibleGraphs) {
    // y = x^2 drawn on [-2, 2]: the box is [-2, 2] x [0, 4] up to the sampling (80 samples
    // on the 400 pixels of the client width at density 1).
    const auto parabola = [this] {
        PlotItem& e = Add(201, {"", "x^2"});
        e.fixedInterval = 1;
        e.rangeMin1 = -2;
        e.rangeMax1 = 2;
    };
    const Real h = 1.03L;
    const std::vector<FitCase> cases{
        {"parabola", parabola, true, {-2 * h, 2 * h, 2 - 2 * h, 2 + 2 * h}, 2e-2L},
        {"single point",
         [this] {
             Add(209, {"1", "1"});
         },
         true,
         {1 - 5 * h, 1 + 5 * h, 1 - 5 * h, 1 + 5 * h},
         1e-15L},
        {"segment and point",
         [this] {
             Add(205, {"0", "0", "4", "2"});
             Add(209, {"1", "-1"});
         },
         true,
         {2 - 2 * h, 2 + 2 * h, 0.5L - 1.5L * h, 0.5L + 1.5L * h},
         1e-15L},
        // Flat in y: the view keeps the x half-width there rather than collapsing.
        {"horizontal segment",
         [this] {
             Add(205, {"-1", "2", "3", "2"});
         },
         true,
         {1 - 2 * h, 1 + 2 * h, 2 - 2 * h, 2 + 2 * h},
         1e-15L},
        {"empty inventory", [] {}, false, {}, 0},
        {"hidden graph",
         [this] {
             Add(209, {"1", "1"}).visible = 0;
         },
         false,
         {},
         0},
        {"implicit curve and line",
         [this] {
             Add(204, {"", "", "x^2+y^2-1"});
             Add(208, {"1", "1", "1"});
         },
         false,
         {},
         0},
        {"curve without values",
         [this] {
             Add(201, {"", "sqrt(-1-x^2)"});
         },
         false,
         {},
         0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        w_->Inventory.Clear();
        w_->DefaultView();
        c.entries();
        const Rect4 before = w_->View.viewBox;
        w_->CmFitWindow();
        const Rect4& v = w_->View.viewBox;
        if (!c.changes) {
            EXPECT_EQ(v, before);
            continue;
        }
        EXPECT_NEAR(v.xMin, c.view.xMin, c.tolerance);
        EXPECT_NEAR(v.xMax, c.view.xMax, c.tolerance);
        EXPECT_NEAR(v.yMin, c.view.yMin, c.tolerance);
        EXPECT_NEAR(v.yMax, c.view.yMax, c.tolerance);
        w_->LastView(); // the fit was recorded
        EXPECT_EQ(w_->View.viewBox, before);
    }
}

TEST_F(FitWindowTest, PartialSumsOfASumWidenTheBoxInAComplexWindowOnly) {
    Add(209, {"0", "0"});
    Add(218, {"k", "i^k"}); // 1, 1 + i, i, 0, 1 ...
    PlotItem& sum = w_->Inventory[1];
    sum.meshDivisions1 = 0;
    sum.meshDivisions2 = 3;
    w_->CmFitWindow();
    EXPECT_NEAR(w_->View.viewBox.xMax, 5.15L, 1e-15L); // the point alone
    w_->SetComplexMode(true);
    w_->CompileEntry(1);
    w_->CmFitWindow();
    EXPECT_NEAR(w_->View.viewBox.xMin, 0.5L - 0.5L * 1.03L, 1e-15L);
    EXPECT_NEAR(w_->View.viewBox.yMax, 0.5L + 0.5L * 1.03L, 1e-15L);
}

} // namespace
