// The view hooks of the 2-D window: explicit graphs cover the view's x range unless their
// interval is fixed, every change of the view searches the implicit curves again while
// "Implizit aktualisieren" is on, and the default view labels every tick.
#include <functional>
#include <string>
#include <vector>

#include "tests/plot2d/Plot2DWindow.h"

namespace {

using ViewHooksTest = Plot2DWindowTest;

TEST_F(ViewHooksTest, GraphsWithoutAFixedIntervalCoverTheNewXRange) {
    // The references stay in use after further Add calls, so the test relies on an added entry not
    // moving when another is added.
    PlotItem& free = Add(201, {"", "x"});
    PlotItem& integral = Add(206, {"", "x"});
    PlotItem& fixed = Add(201, {"", "x"});
    fixed.fixedInterval = 1;
    fixed.rangeMin1 = -1;
    fixed.rangeMax1 = 1;
    w_->Zoom(true);
    // Two changes in a row, and the ranges are compared with the box after the second. A hook that
    // ran only on the zoom would leave the bounds 0.25 view steps behind.
    w_->ShiftView(0.25L, 0);
    const Rect4& v = w_->View.viewBox;
    for (const PlotItem* e : {&free, &integral}) {
        EXPECT_EQ(e->rangeMin1, v.xMin);
        EXPECT_EQ(e->rangeMax1, v.xMax);
    }
    EXPECT_EQ(fixed.rangeMin1, -1);
    EXPECT_EQ(fixed.rangeMax1, 1);
}

TEST_F(ViewHooksTest, EveryViewChangeSearchesTheImplicitCurvesAgainWhileAutoUpdateIsOn) {
    using Change = std::function<void(TTestPlot2DWin&)>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"zoom", [](TTestPlot2DWin& w) { w.Zoom(false); }},
        {"shift", [](TTestPlot2DWin& w) { w.ShiftView(0, 0.1L); }},
        {"zoom box", [](TTestPlot2DWin& w) { w.ChangeView(1, 1, 2, 2, true); }},
        {"last view", [](TTestPlot2DWin& w) { w.LastView(); }},
        {"default view", [](TTestPlot2DWin& w) { w.DefaultView(); }},
        {"centre on a click",
         [](TTestPlot2DWin& w) {
             w.CentreViewAt({100, 100}, 1);
         }},
        {"redraw", [](TTestPlot2DWin& w) { w.CmRedraw(); }},
    };
    PlotItem& curve = Add(204, {"", "", "x^2+y^2-1"});
    for (bool on : {false, true}) {
        // CmImplicitUpdate toggles, so it is called only when the flag differs from the wanted
        // state. The start value of the flag does not matter then.
        if (w_->ImplicitAutoUpdate != on)
            w_->CmImplicitUpdate();
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(std::string(name) + (on ? " on" : " off"));
            // This must come before the component is planted: with auto update on, ChangeView
            // itself searches again and would empty the list before the change under test runs.
            w_->ChangeView(0, 0, 4, 3, true); // something to step back to
            curve.attached.emplace_back();    // a component found before
            // Both options start at 0, so a 1 afterwards can only come from the tested change.
            curve.paramOption = 0;
            curve.boundsOn = 0;
            change(*w_);
            EXPECT_EQ(curve.attached.empty(), on);
            EXPECT_EQ(curve.paramOption, on ? 1 : 0);
            EXPECT_EQ(curve.boundsOn, on ? 1 : 0);
            // With auto update off the planted component survives the change. It is removed here
            // so that the next round starts with an empty list.
            curve.attached.clear();
        }
    }
}

TEST_F(ViewHooksTest, RedrawRebuildsTheGraphLayerOnlyWhenImplicitCurvesAreSearchedAgain) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        w_->ImplicitAutoUpdate = on;
        {
            // The inner block releases the device context before the redraw command runs. The
            // drawing makes layer 1 valid, without which the check after CmRedraw would prove
            // nothing.
            TClientDC dc(*w_);
            w_->DrawPicture(dc);
        }
        ASSERT_TRUE(w_->LayerValid(1));
        w_->CmRedraw();
        // With the search off, layer 1 is kept and only layer 2 has to be drawn again.
        EXPECT_EQ(w_->LayerValid(1), !on);
        EXPECT_FALSE(w_->LayerValid(2));
    }
}

TEST_F(ViewHooksTest, TheDefaultViewLabelsEveryTickAgain) {
    w_->Axes.labelFrequency = {3, 4};
    // Moves centre and width away from the defaults, so that the checks below see DefaultView
    // restore them.
    w_->ChangeView(2, 2, 1, 1, true);
    w_->DefaultView();
    EXPECT_EQ(w_->Axes.labelFrequency.x, 1);
    EXPECT_EQ(w_->Axes.labelFrequency.y, 1);
    EXPECT_EQ(w_->View.viewCentre, (Point2{0, 0}));
    EXPECT_EQ(w_->View.halfWidth, 5);
}

} // namespace
