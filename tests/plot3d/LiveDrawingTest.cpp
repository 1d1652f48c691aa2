// A slow drawing done off the screen appears in the window line by line while a live-drawing run is
// set: the window gets a copy of the drawing so far with the overlays on it, and the drawing
// itself (the cached picture) never receives the overlays.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Run.h"
#include "plot3d/SlowDrawing.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

constexpr COLORREF kOverlayRed = RGB(255, 0, 0);
const TRect kOverlayBox{4, 4, 14, 14};

// Records, at every overlay pass, which of the lines y = held values the picture shows.
class TLiveWin : public TTestPlot3Win {
public:
    int PaintOverlays(TDC& dc) override {
        std::vector<bool> shown;
        for (const TPoint& p : linePixels) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || dc.GetPixel(p.x + dx, p.y + dy) != RGB(255, 255, 255);
            shown.push_back(near);
        }
        passes.push_back(shown);
        dc.FillRect(kOverlayBox, TBrush(kOverlayRed));
        return TTestPlot3Win::PaintOverlays(dc);
    }
    std::vector<TPoint> linePixels;
    std::vector<std::vector<bool>> passes;
};

class LiveDrawing : public DrawingWindowTest<TLiveWin> {
protected:
    void SetUp() override {
        DrawingWindowTest<TLiveWin>::SetUp();
        LookAtTheBoxOfThree(*w_);
        // The plane z = 0.5 over [-2, 2]^2 in 4 x 4 cells, drawn slowly.
        SlowSurface(*w_, 0, "0.5", 0, 1);
        // Direction 1 draws the lines along x at y = -2, -1, 0, 1, 2 in this order.
        for (int k = 0; k <= 4; ++k) {
            const Point2 q = w_->ProjectPoint({0.5L, Real(k - 2), 0.5L});
            w_->linePixels.push_back(Pixel(q.x, q.y));
        }
        PumpWaitingMessages();
        TClientDC(*w_).FillRect({0, 0, kCanvasWidth, kCanvasHeight}, TBrush(kWhite));
        w_->passes.clear();
    }
    bool WindowShows(TPoint p, COLORREF colour) {
        TClientDC dc(*w_);
        return dc.GetPixel(p.x, p.y) == colour;
    }
};

TEST_F(LiveDrawing, EachLineReachesTheWindowWithTheOverlaysOnACopy) {
    const TRun live(*w_, kRunLiveDrawing);
    PlotCanvas drawing;
    EXPECT_EQ(w_->DrawFamily(drawing.dc, 0, kAlongFirst), 0);
    ASSERT_EQ(w_->passes.size(), 5u) << "one copy after each line";
    for (std::size_t pass = 0; pass < 5; ++pass)
        for (std::size_t line = 0; line < 5; ++line)
            EXPECT_EQ(w_->passes[pass][line], line <= pass) << "copy " << pass << ", line " << line;
    // The window shows the last copy: every line and the overlay.
    TClientDC window(*w_);
    for (const TPoint& p : w_->linePixels) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                near = near || window.GetPixel(p.x + dx, p.y + dy) != kWhite;
        EXPECT_TRUE(near);
    }
    EXPECT_EQ(window.GetPixel(8, 8), kOverlayRed);
    // The drawing itself has the lines but never the overlay.
    EXPECT_TRUE(drawing.PaintedNear(w_->linePixels[2].x, w_->linePixels[2].y, 1));
    EXPECT_FALSE(drawing.Painted(8, 8));
}

TEST_F(LiveDrawing, WithoutItTheWindowIsLeftAlone) {
    PlotCanvas drawing;
    EXPECT_EQ(w_->DrawFamily(drawing.dc, 0, kAlongFirst), 0);
    EXPECT_TRUE(w_->passes.empty());
    EXPECT_FALSE(WindowShows({8, 8}, kOverlayRed));
    EXPECT_TRUE(WindowShows(w_->linePixels[2], kWhite));
    EXPECT_TRUE(drawing.PaintedNear(w_->linePixels[2].x, w_->linePixels[2].y, 1));
}

TEST_F(LiveDrawing, APaintOfTheWindowShowsTheSlowDrawingAsItGrows) {
    // The window's own paint turns live drawing on for the rebuild of its graphs.
    w_->InvalidateLayer(1);
    w_->Invalidate(false);
    w_->UpdateWindow();
    EXPECT_FALSE(w_->LiveDrawing());
    // Two directions of five lines, then the composed picture's own overlay pass.
    ASSERT_EQ(w_->passes.size(), 11u);
    EXPECT_EQ(w_->passes[0], (std::vector<bool>{true, false, false, false, false}));
}

} // namespace
