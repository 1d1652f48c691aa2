// A frame whose background, grid and axes come from the kept backdrop is pixel for pixel the
// frame drawn from scratch, while the parameter moves and after every change of what the
// backdrop shows.
#include <functional>
#include <memory>
#include <string>

#include "framework/framewin/ZEBWing.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

// A bitmap of the plot area at a pixel ratio, to draw whole frames into.
struct Frame {
    explicit Frame(double ratio) : bitmap(kCanvasWidth, kCanvasHeight, ratio) {
        dc.SelectObject(bitmap);
    }
    TBitmap bitmap;
    TMemoryDC dc;
};

// The pixels in which two frames differ (of the whole plot area).
int DifferingPixels(const Frame& a, const Frame& b) {
    int n = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            n += a.dc.GetPixel(x, y) != b.dc.GetPixel(x, y);
    return n;
}

class BackdropTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        AxisSettings& axes = w_->Axes;
        axes.axesShown = true;
        axes.arrowsShown = true;
        axes.namesShown = true;
        axes.scaleFlags = kScaleNumbersX | kScaleNumbersY;
        axes.gridFlags = kGridRectangular + 15 + kGridDotted;
        w_->UpdateAxisMetrics();
        Add(201, {"", "A*sin(x)"});
    }

    // The frame of the value through the backdrop and drawn from scratch into fresh bitmaps;
    // the number of pixels in which they differ.
    int CompareFrames(Real a, double ratio = 1) {
        w_->SetVar(kSlotA, a);
        Frame kept(ratio), scratch(ratio);
        w_->PaintBackgroundAndGraphs(kept.dc);
        w_->TPlotWin::PaintBackgroundAndGraphs(scratch.dc);
        return DifferingPixels(kept, scratch);
    }
};

TEST_F(BackdropTest, FramesFromTheBackdropEqualFramesDrawnFromScratch) {
    ASSERT_TRUE(w_->BackdropServes(Frame(1).dc));
    for (const Real a : {1.0L, 2.5L, -3.0L}) {
        SCOPED_TRACE("A = " + std::to_string(double(a)));
        EXPECT_EQ(CompareFrames(a), 0);
        EXPECT_TRUE(w_->Unchanging.Valid());
    }
    // The animation's own frame bitmap, drawn into again and again, keeps the state the axes
    // leave in it from one frame to the next.
    Frame kept(1), scratch(1);
    for (const Real a : {1.0L, 1.5L, 2.0L}) {
        w_->SetVar(kSlotA, a);
        w_->PaintBackgroundAndGraphs(kept.dc);
        w_->TPlotWin::PaintBackgroundAndGraphs(scratch.dc);
        EXPECT_EQ(DifferingPixels(kept, scratch), 0) << "A = " << double(a);
    }
}

TEST_F(BackdropTest, EveryChangeOfWhatItShowsDrawsItAgain) {
    struct Change {
        const char* what;
        std::function<void(TTestPlot2DWin&)> make;
    };
    const Change changes[] = {
        {"view",
         [](TTestPlot2DWin& w) {
             w.View.viewCentre = {1, 0.5L};
             w.SetupView();
         }},
        {"axis setting",
         [](TTestPlot2DWin& w) { w.Axes.scaleFlags = kScaleNumbersX | kScaleNumbersAtFrame; }},
        {"grid", [](TTestPlot2DWin& w) { w.Axes.gridFlags = kGridRectangular + 15; }},
        {"axis colour", [](TTestPlot2DWin& w) { w.ColourSlots[kSlotAxes] = kDarkColourIndex; }},
        {"palette",
         [](TTestPlot2DWin& w) {
             w.ThePalette.colours[static_cast<std::size_t>(w.ColourSlots[kSlotBackground])] =
                 MakeColour(255, 255, 200);
         }},
        {"number font", [](TTestPlot2DWin& w) { w.Fonts.fonts[kFontScale].lfHeight = -20; }},
        {"background picture",
         [](TTestPlot2DWin& w) {
             auto picture = std::make_unique<TBitmap>(60, 40);
             TMemoryDC paint;
             paint.SelectObject(*picture);
             paint.FillRect(TRect(0, 0, 60, 40), TBrush(RGB(0, 128, 255)));
             paint.RestoreBitmap();
             w.TakePicture(std::move(picture));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_EQ(CompareFrames(1), 0);
        ASSERT_TRUE(w_->Unchanging.Valid());
        change.make(*w_);
        w_->UpdateAxisMetrics();
        EXPECT_EQ(CompareFrames(1), 0);
    }
    // Another pixel ratio of the frames (a screen of higher density).
    ASSERT_EQ(CompareFrames(1), 0);
    EXPECT_EQ(CompareFrames(1, 2), 0);
}

} // namespace
