// Segments and lines of the 2-D window as a user sees them: clipped to the view, with their
// arrowheads, lines ending one pixel inside the border, and the piece they keep for the fit
// command and the searches.
#include <gtest/gtest.h>

#include "platform/Run.h"
#include "plot2d/SegmentPiece.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

class SegmentLineTest : public CurveWindowTest {
protected:
    // The entry's family over A = -2 .. 2 in that many steps (negative: member by member).
    static void Family(PlotItem& e, std::int16_t steps) {
        e.familyOn = 1;
        e.familySteps = steps;
        e.familyMin = -2;
        e.familyMax = 2;
    }
    // Draws with A waiting, as inside a handler: the drawing ends with 'A'.
    int DrawUntilA(PlotCanvas& c) {
        w_->SetFocus();
        const TRun loop(*w_);
        testseam::PostKey(*w_, 'A');
        testseam::NextPollIn({}); // the first member's ask looks at the keys
        return Draw(c);
    }
    // Painted pixels in the square of 2r + 1 pixels about the world point.
    int PaintedAround(const PlotCanvas& c, Real x, Real y, int r) const {
        const TPoint p = Pixel(x, y);
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                n += c.Painted(p.x + dx, p.y + dy);
        return n;
    }
};

TEST_F(SegmentLineTest, SegmentsAreClippedToTheViewAndKeepTheirDrawnBox) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        bool polar;
        Point2 inside; // a point of the segment in the view
        Rect4 box;     // x min, x max, y min, y max of the drawn piece
        bool notVertical;
    };
    const Case cases[] = {
        {"beyond the top right corner",
         {"0", "0", "10", "10"},
         false,
         {3, 3},
         {0, 3.75L, 0, 3.75L},
         true},
        {"vertical", {"1", "0", "1", "3"}, false, {1, 2}, {1, 1, 0, 3}, false},
        {"in (r;t)", {"2", "pi/2", "2", "0"}, true, {1, 1}, {0, 2, 0, 2}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlotItem& e = Curve(0, 205, k.texts, 0, 1);
        e.arrowOption = k.polar;
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        EXPECT_TRUE(PaintedNear(c, k.inside.x, k.inside.y));
        EXPECT_NEAR(e.rangeMin1, k.box.xMin, 1e-15L);
        EXPECT_NEAR(e.rangeMax1, k.box.xMax, 1e-15L);
        EXPECT_NEAR(e.rangeMin2, k.box.yMin, 1e-15L);
        EXPECT_NEAR(e.rangeMax2, k.box.yMax, 1e-15L);
        EXPECT_EQ(DrawnPieceNotVertical(e), k.notVertical);
    }
}

TEST_F(SegmentLineTest, AnUndefinedEndDrawsNothingAndLeavesTheKeptBox) {
    PlotItem& e = Curve(0, 205, {"1/0", "0", "2", "2"}, 0, 1);
    e.rangeMin1 = -7;
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    EXPECT_EQ(c.PaintedCount(), 0);
    EXPECT_EQ(e.rangeMin1, -7);
}

TEST_F(SegmentLineTest, ArrowheadsSitOnTheVisibleEnds) {
    PlotCanvas plain, arrows;
    PlotItem& e = Curve(0, 205, {"0", "0", "10", "10"}, 0, 1);
    Draw(plain);
    e.typeChoice = 3; // "beide"
    e.arrowSizeLess10 = 5;
    Draw(arrows);
    EXPECT_NEAR(e.typeReal, 15 * w_->View.pixelSize.x, 1e-18L);
    for (Real end : {Real(0), 3.75L}) {
        SCOPED_TRACE(double(end));
        EXPECT_GT(PaintedAround(arrows, end, end, 8), PaintedAround(plain, end, end, 8) + 4);
    }
    EXPECT_EQ(PaintedAround(arrows, 1.8L, 1.8L, 8), PaintedAround(plain, 1.8L, 1.8L, 8));
}

TEST_F(SegmentLineTest, LinesEndOnePixelInsideTheBorder) {
    struct Case {
        const char* what;
        std::vector<std::string> abc;
        bool drawn;
        bool notVertical;
    };
    const Case cases[] = {
        {"y = 2", {"0", "2", "4"}, true, true},
        {"x = 3", {"1", "0", "3"}, true, false},
        {"x - 2y = 0", {"1", "-2", "0"}, true, true},
        {"0x + 0y = 1", {"0", "0", "1"}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlotItem& e = Curve(0, 208, k.abc, 0, 1);
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        EXPECT_EQ(c.PaintedCount() > 0, k.drawn);
        for (int x = 0; x < kCanvasWidth; ++x) {
            EXPECT_FALSE(c.Painted(x, 0)) << x;
            EXPECT_FALSE(c.Painted(x, kCanvasHeight - 1)) << x;
        }
        for (int y = 0; y < kCanvasHeight; ++y) {
            EXPECT_FALSE(c.Painted(0, y)) << y;
            EXPECT_FALSE(c.Painted(kCanvasWidth - 1, y)) << y;
        }
        Point2 p, q;
        EXPECT_EQ(DrawnLineEnds(e, p, q), k.drawn);
        if (!k.drawn)
            continue;
        EXPECT_EQ(DrawnPieceNotVertical(e), k.notVertical);
        const Real px = w_->View.pixelSize.x, py = w_->View.pixelSize.y;
        for (const Point2& end : {p, q}) {
            EXPECT_GE(end.x, -5 + px - 1e-15L);
            EXPECT_LE(end.x, 5 - px + 1e-15L);
            EXPECT_GE(end.y, -3.75L + py - 1e-15L);
            EXPECT_LE(end.y, 3.75L - py + 1e-15L);
        }
        EXPECT_TRUE(PaintedNear(c, (p.x + q.x) / 2, (p.y + q.y) / 2));
    }
}

TEST_F(SegmentLineTest, AFamilyOfLinesDrawsEachMemberAndAKeyEndsItAfterTheCurrentOne) {
    PlotItem& e = Curve(0, 208, {"0", "1", "A"}, 0, 1);
    Family(e, 4);
    PlotCanvas all;
    EXPECT_EQ(Draw(all), 0);
    for (int y = -2; y <= 2; ++y)
        EXPECT_TRUE(PaintedNear(all, 1, y)) << y;

    PlotCanvas first;
    EXPECT_EQ(DrawUntilA(first), 'A');
    EXPECT_TRUE(PaintedNear(first, 1, -2));
    EXPECT_FALSE(PaintedNear(first, 1, -1, 3));
}

// The pause of a family shown member by member (up to 32750 units, about a second each) polls
// the keys: A ends it and the family's drawing after the member shown.
TEST_F(SegmentLineTest, KeyAEndsTheLongestPauseOfAFamilyShownMemberByMember) {
    struct Kind {
        std::uint16_t type;
        std::vector<std::string> texts;
    };
    for (const Kind& k : {Kind{205, {"0", "A", "2", "A"}}, Kind{208, {"0", "1", "A"}}}) {
        SCOPED_TRACE(k.type);
        PlotItem& e = Curve(0, k.type, k.texts, 0, 1);
        Family(e, -4000);
        e.typeWord = 32750;
        PlotCanvas first;
        EXPECT_EQ(DrawUntilA(first), 'A');
        EXPECT_TRUE(PaintedNear(first, 1, -2));
        EXPECT_FALSE(PaintedNear(first, 1, 0, 3));
    }
}

} // namespace
