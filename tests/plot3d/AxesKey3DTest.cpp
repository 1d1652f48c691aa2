// Ctrl+A turns the axes of a 3-D window on and off, and the screen then shows what a fresh
// drawing of the window shows: at rest the axes are drawn over the picture as it is; pressed
// while the surfaces are drawn, the key stops that drawing and the axes come with a whole new
// picture, not over the half-drawn one.
#include <gtest/gtest.h>

#include <string>

#include "tests/graphcore/FreshPicture.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

using AxesKey3DTest = DrawingWindowTest<TKeyedPassWin<TTestPlot3Win>>;

TEST_F(AxesKey3DTest, TheScreenShowsTheAxesAsTheKeyLeftThemAlsoWhenPressedDuringADrawing) {
    LookAtTheBoxOfThree(*w_);
    SlowSurface(*w_, 0, "x*y/2", -2, 2);
    SlowSurface(*w_, 1, "2-x^2/2", -2, 2);
    w_->UpdateMenuState(false);
    w_->InvalidateLayer(kGraphLayer);
    w_->Invalidate(true);
    ASSERT_TRUE(PaintsSettled(*w_));
    const auto pressCtrlA = [this] { testseam::PostKey(*w_, 'A', MK_CONTROL); };
    for (const bool duringDrawing : {false, true})
        for (int turn = 0; turn < 2; ++turn) {
            const bool shownBefore = w_->Axes.axesShown;
            if (duringDrawing) {
                w_->duringPass = pressCtrlA;
                w_->InvalidateLayer(kGraphLayer);
                w_->Invalidate(false);
            } else {
                pressCtrlA();
            }
            ASSERT_TRUE(PumpUntil([&] { return w_->Axes.axesShown != shownBefore; }));
            EXPECT_EQ(DifferenceFromAFreshDrawing(*w_), 0)
                << (duringDrawing ? "during a drawing, " : "at rest, ")
                << (shownBefore ? "axes off" : "axes on");
        }
}

} // namespace
