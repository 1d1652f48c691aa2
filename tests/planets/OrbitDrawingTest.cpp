// The orbits as they appear: markers by their switch and the view, the edge stop, the same step
// in fewer drawn positions, the display about a centred body, the key A, and a collision that
// ends the drawing with "Kollision!".
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>

#include "base/FileIO.h"

#include "platform/FramePacer.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/planets/PlanetsWindow.h"
#include "tests/support/ScreenWatcher.h"

namespace {

using namespace planet;

class PlanetsOrbits : public PlanetsWindowTest {
protected:
    // Two bodies that hardly attract each other: body 0 moves from (x0; 0) one unit per drawn
    // position to the right, body 1 stands still at (0; 2).
    PlotItem& Drift(Real x0, int positions) {
        return SetBodies({{{x0, 0, 0}, {1, 0, 0}, 1, 4}, {{0, 2, 0}, {0, 0, 0}, 1, 9}}, 1e-12L, 1,
                         1, positions);
    }
    COLORREF Colour(std::int16_t index) const { return w_->PenColour(index); }
};

TEST_F(PlanetsOrbits, MarkersFollowTheirSwitchAndStayOutOfSightOutsideTheView) {
    struct Case {
        const char* what;
        bool markers;
        bool startPainted; // the orbit's own first pixel, uncovered
        bool endFilled;
    };
    const Case cases[] = {
        {"markers on: hollow start, filled end", true, false, true},
        {"markers off: the bare orbit", false, true, false},
    };
    for (const Case& c : cases) {
        PlotItem& e = Drift(-3, 2);
        MarkersOn(e) = c.markers;
        PlotCanvas canvas;
        Draw(canvas);
        const TPoint start = Pixel(-3, 0), end = Pixel(-1, 0);
        EXPECT_EQ(canvas.dc.GetPixel(start.x, start.y) == Colour(4), c.startPainted) << c.what;
        EXPECT_EQ(canvas.dc.GetPixel(end.x, end.y) == Colour(4), c.endFilled) << c.what;
    }

    // A body that ends beyond the right edge gets no end marker there.
    PlotItem& e = Drift(3.1L, 2);
    EdgeStop(e) = 0;
    PlotCanvas canvas;
    Draw(canvas);
    const TPoint last = Pixel(4.1L, 0);
    EXPECT_TRUE(canvas.Painted(last.x - 20, last.y)) << "the orbit up to the edge";
    EXPECT_FALSE(canvas.PaintedNear(kCanvasWidth - 2, last.y, 1)) << "no marker at the edge";
}

TEST_F(PlanetsOrbits, TheEdgeStopEndsTheDrawingWhenAnOrbitLeavesTheView) {
    for (bool edgeStop : {true, false}) {
        PlotItem& e = Drift(2.5L, 6);
        EdgeStop(e) = edgeStop;
        PlotCanvas canvas;
        EXPECT_EQ(Draw(canvas), 0);
        EXPECT_EQ(Positions(e), edgeStop ? 3 : 6) << "positions drawn, edge stop " << edgeStop;
    }
}

TEST_F(PlanetsOrbits, TheSameStepInFewerDrawnPositionsEndsAtTheSameState) {
    const std::vector<BodyStart> bodies{{{-1, 0, 0}, {0, -0.5L, 0}, 1, 4},
                                        {{1, 0, 0}, {0, 0.5L, 0}, 1, 9}};
    PlotItem& e = SetBodies(bodies, 1, 0.01L, 10, 30);
    PlotCanvas first;
    Draw(first);
    const std::vector<Point3> coarse(e.points.begin(), e.points.begin() + 24);
    SetBodies(bodies, 1, 0.001L, 1, 300);
    PlotCanvas second;
    Draw(second);
    EXPECT_EQ(std::vector<Point3>(e.points.begin(), e.points.begin() + 24), coarse);
    EXPECT_EQ(Positions(e), 300);
}

// About a centred body the other one draws the conic |r| + e·r = p; the centre stays a point.
TEST_F(PlanetsOrbits, AboutACentredBodyTheOtherDrawsAConic) {
    PlotItem& e = SetBodies({{{0, 0, 0}, {0, 0, 0}, 1, 4}, {{1, 0, 0}, {0, 0.8L, 0}, 1, 9}}, 1,
                            0.01L, 100, 250);
    Relative(e) = 1;
    ReferenceRecord(e) = 0;
    PlotCanvas canvas;
    Draw(canvas);
    const Real mu = 2, l = 0.8L, p = l * l / mu;
    const Point2 ecc{0.8L * l / mu - 1, 0};
    // The markers at both ends of the orbit are left out.
    const Point3 end = PlanetSystem(e).Row(kDisplay, 1);
    const auto nearMarker = [&](Real x, Real y) {
        return std::hypot(x - 1, y) < 0.2L || std::hypot(x - end.x, y - end.y) < 0.2L;
    };
    int onConic = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const COLORREF c = canvas.dc.GetPixel(x, y);
            const Real wx = w_->PixelToX(x), wy = w_->PixelToY(y);
            if (c == Colour(4)) {
                EXPECT_LT(double(std::hypot(wx, wy)), 0.2) << "the centred body stays put";
            } else if (c == Colour(9) && !nearMarker(wx, wy)) {
                EXPECT_NEAR(double(std::hypot(wx, wy) + ecc.x * wx - p), 0, 0.06) << x << "," << y;
                ++onConic;
            }
        }
    EXPECT_GT(onConic, 50);
}

TEST_F(PlanetsOrbits, TheKeyAStopsTheDrawingAndTheFieldTellsHowFarItCame) {
    PlotItem& e = SetBodies({{{-1, 0, 0}, {0, -0.5L, 0}, 1, 4}, {{1, 0, 0}, {0, 0.5L, 0}, 1, 9}}, 1,
                            0.01L, 10, 1e6L);
    FollowOn(e) = 1;
    EdgeStop(e) = 0;
    w_->SetFocus();
    const TRun loop(*w_); // as inside a paint: keys wait for the polls
    testseam::PostKey(*w_, 'A');
    PlotCanvas canvas;
    EXPECT_EQ(Draw(canvas), kAbortKey);
    EXPECT_GE(Positions(e), 1);
    EXPECT_LT(Positions(e), 1e6L);
    PumpWaitingMessages();
}

TEST_F(PlanetsOrbits, TheKeyAStopsTheComputationsOfAPositionAndAMarkerStaysWithinItsDialog) {
    // The most computations per position: A ends them before the first position is drawn.
    PlotItem& e = SetBodies({{{-1, 0, 0}, {0, -0.5L, 0}, 1, 4}, {{1, 0, 0}, {0, 0.5L, 0}, 1, 9}},
                            1e-9L, 1, kMostComputations, 5);
    PointSize(e) = 32767; // from a damaged document: made the default
    ASSERT_TRUE(PlanetSystem(e).MakeSound());
    EXPECT_EQ(PointSize(e), 3);
    w_->SetFocus();
    const TRun loop(*w_);
    testseam::PostKey(*w_, 'A');
    PlotCanvas canvas;
    EXPECT_EQ(Draw(canvas), kAbortKey);
    EXPECT_EQ(Positions(e), 0);
    PumpWaitingMessages();
}

// "Verfolgen": the orbit grows on the screen while it is drawn, read back from the screen between
// the steps, when a command draws it and when the window's paint does (the first picture, a
// zoom).
TEST_F(PlanetsOrbits, FollowModeShowsTheOrbitGrowOnTheScreen) {
    struct Case {
        const char* what;
        bool inPaint;
    } cases[] = {{"drawn by a command", false}, {"drawn by the window's paint", true}};
    for (const Case& c : cases) {
        // The most positions take the body from the left edge of the view to the right one, so
        // the orbit grows within the view for as long as the run lasts, however fast the machine
        // computes and however seldom the watcher reads.
        PlotItem& e =
            SetBodies({{{-4.9L, 0, 0}, {9.8e-6L, 0, 0}, 1, 4}, {{0, 2, 0}, {0, 0, 0}, 1, 9}},
                      1e-12L, 1, 1, 1e6L);
        FollowOn(e) = 1;
        EdgeStop(e) = 0;
        w_->SetFocus();
        constexpr std::size_t kPicturesWanted = 4; // the picture before and three longer orbits
        TScreenWatcher watcher(*w_, {});
        bool pressed = false;
        watcher.Watch(kPicturesWanted, kScreenWatchPatience, [&] {
            testseam::PostKey(*w_, 'A');
            pressed = true;
        });
        if (c.inPaint) {
            w_->InvalidateLayer(kGraphLayer);
            w_->Invalidate();
            // The paint's run ends with A: it leaves the positions it drew.
            EXPECT_TRUE(PumpUntil([&] { return pressed && Positions(e) < 1e6L; })) << c.what;
        } else {
            const TRun loop(*w_); // keys wait for the polls, as in a paint
            PlotCanvas canvas;
            EXPECT_EQ(Draw(canvas), kAbortKey) << c.what;
        }
        EXPECT_GE(watcher.Pictures().size(), kPicturesWanted) << c.what;
        PumpWaitingMessages();
    }
}

TEST_F(PlanetsOrbits, FollowModeShowsNoMorePicturesThanTheScreenAndEndsOnTheWholeOrbit) {
    // Three thousand quick positions take body 0 across the view.
    PlotItem& e =
        SetBodies({{{-4.9L, 0, 0}, {9.8e0L / 3000, 0, 0}, 1, 4}, {{0, 2, 0}, {0, 0, 0}, 1, 9}},
                  1e-12L, 1, 1, 3000);
    FollowOn(e) = 1;
    const TRun loop(*w_);
    PlotCanvas canvas;
    const std::uint64_t copiesBefore = testseam::ScreenCopies(*w_);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Draw(canvas), 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The picture before, one a tick at most, and the last one.
    const double ticks = took.count() * TFramePacer(*w_).RefreshRate();
    EXPECT_LE(double(testseam::ScreenCopies(*w_) - copiesBefore), ticks + 3);
    TBitmap shown = testseam::GrabClientFromScreen(*w_);
    TMemoryDC screen;
    screen.SelectObject(shown);
    for (const Real x : {-4.0L, 0.0L, 4.0L}) {
        const TPoint p = Pixel(x, 0);
        EXPECT_EQ(screen.GetPixel(p.x, p.y), Colour(4)) << "x = " << double(x);
    }
    screen.RestoreBitmap();
}

TEST_F(PlanetsOrbits, ACollisionEndsTheDrawingAtTheLastSoundPositionAndSaysSo) {
    // Head on at speed 1 each: after 10 positions of 10 steps they meet at the origin.
    PlotItem& e = SetBodies({{{-1, 0, 0}, {1, 0, 0}, 1, 4}, {{1, 0, 0}, {-1, 0, 0}, 1, 9}}, 1e-12L,
                            0.1L, 10, 1000);
    w_->RedrawOrbits();
    EXPECT_EQ(Positions(e), 10);
    ASSERT_TRUE(PumpUntil([] { return !MessageBoxTexts().empty(); }));
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"Kollision!"});
    // Nothing was drawn off the line the bodies fell along.
    TClientDC dc(*w_);
    const int axis = w_->YToPixel(0);
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (std::abs(y - axis) > 8) { // beyond the markers
                EXPECT_NE(dc.GetPixel(x, y), Colour(9)) << x << "," << y;
            }
}

TEST_F(PlanetsOrbits, APictexExportWritesTheSegmentsAndTheMarkers) {
    PlotItem& e = Drift(-3, 4);
    const std::string path = Utf8ToCp1252((dir_ / "bahnen.tex").string());
    testseam::AnswerNextChooser(true, path);
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    ASSERT_TRUE(w_->ExportPictex());
    TZEBWing::PictexScope exporting(*w_);
    PlotCanvas canvas;
    Draw(canvas);
    ASSERT_TRUE(exporting.End());
    EXPECT_EQ(canvas.PaintedCount(), 0) << "everything went into the file";
    const auto bytes = ReadFileBytes(dir_ / "bahnen.tex");
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    const auto count = [&](const std::string& pattern) {
        const std::regex re(pattern);
        return std::distance(std::sregex_iterator(text.begin(), text.end(), re),
                             std::sregex_iterator());
    };
    // Body 0 moves along y = 0, one segment per position; body 1 stands still (nothing).
    EXPECT_EQ(count(R"(\\(putrule from|plot) -?[0-9.]+ -?0\.0000000000[0-9]+ )"), 4) << text;
    EXPECT_EQ(count(R"(circ\$\} at )"), 2) << text;
    EXPECT_EQ(count(R"(bullet\$\} at )"), 2) << text;
    EXPECT_EQ(Positions(e), 4);
}

} // namespace
