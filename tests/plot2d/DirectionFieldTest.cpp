// Direction and vector fields of dy/dx and dy/dt entries as a user sees them: marks of one
// screen length on a grid of square screen cells about the view's centre, none where the field
// is undefined, zero or restricted, in the complex plane as walked point by point; dy/dx entries
// draw their solutions before their field.
#include <gtest/gtest.h>

#include <chrono>

#include "graphcore/EntryTypeCodes.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/System.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

using namespace type_code;

// A screen of 1000 pixels: a mark length of 1.5 % is 15 pixels.
class DirectionFieldTest : public CurveWindowTest {
protected:
    void SetUp() override {
        CurveWindowTest::SetUp();
        SetScreenSizeForTest(1000, 800);
    }
    // The entry with its field in the colour of the curves.
    PlotItem& Field(std::uint16_t type, const std::vector<std::string>& texts, int mode) {
        PlotItem& e = Curve(0, type, texts, 0, 1);
        e.fieldKind = std::int16_t(mode);
        e.typeSetting = kCurveColour;
        return e;
    }
    // Painted within r pixels of the pixel (dx, dy) away from the world point.
    bool PaintedAt(const PlotCanvas& c, Point2 p, int dx, int dy, int r = 0) const {
        const TPoint q = Pixel(p.x, p.y);
        return c.PaintedNear(q.x + dx, q.y + dy, r);
    }
};

TEST_F(DirectionFieldTest, SlopesOfDyDxEqualsXGrowAwayFromTheMiddleColumn) {
    PlotItem& e = Field(kSlopeField, {"", "", "x"}, 1);
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    EXPECT_NEAR(e.typeReal, 7.5L * w_->View.pixelSize.x, 1e-18L); // half of 15 pixels
    // Grid cells of 0.375 square: horizontal marks along x = 0, 15 pixels long in all.
    const Point2 centre{0, 0};
    EXPECT_TRUE(PaintedAt(c, centre, 6, 0) && PaintedAt(c, centre, -6, 0));
    EXPECT_FALSE(PaintedAt(c, centre, 9, 0) || PaintedAt(c, centre, 0, 4));
    // Slope 1.5 at (1.5, 0) and -1.5 at (-1.5, 0.75): up to the right, and down to the right.
    const Point2 right{1.5L, 0}, left{-1.5L, 0.75L};
    EXPECT_TRUE(PaintedAt(c, right, 3, -5, 1) && PaintedAt(c, right, -3, 5, 1));
    EXPECT_FALSE(PaintedAt(c, right, 5, 0) || PaintedAt(c, right, 0, -7));
    EXPECT_TRUE(PaintedAt(c, left, 3, 5, 1) && PaintedAt(c, left, -3, -5, 1));
}

TEST_F(DirectionFieldTest, TheVectorFieldOfARotationHasNoMarkAtTheOriginAndArrowsOfOneLength) {
    PlotItem& e = Field(kSystem, {"-y", "x"}, 2);
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    EXPECT_NEAR(e.typeReal, 15 * w_->View.pixelSize.x, 1e-18L);
    EXPECT_FALSE(PaintedAt(c, {0, 0}, 0, 0, 4));
    // (0, 0.75) at x = 0.75 and (0, 3) at x = 3: both arrows point up, 15 pixels long.
    for (Real x : {0.75L, 3.0L}) {
        SCOPED_TRACE(double(x));
        EXPECT_TRUE(PaintedAt(c, {x, 0}, 0, -10));
        EXPECT_FALSE(PaintedAt(c, {x, 0}, 0, 6));
        EXPECT_FALSE(PaintedAt(c, {x, 0}, 0, -19));
    }
}

TEST_F(DirectionFieldTest, MarksAreLeftOutWhereTheFieldGivesNone) {
    struct Case {
        const char* what;
        std::uint16_t type;
        std::vector<std::string> texts;
        bool restricted;
        std::int16_t projection;
        Point2 marked, unmarked;
    };
    const Case cases[] = {
        {"1/x is undefined on x = 0",
         kSlopeField,
         {"", "", "1/x"},
         false,
         kProjectXY,
         {1.5L, 0},
         {0, 0}},
        {"restricted to 0 < x",
         kSystem,
         {"1", "1", "", "x"},
         true,
         kProjectXY,
         {1.5L, 1.5L},
         {-1.5L, 1.5L}},
        {"in a time window", kSlopeField, {"", "", "x"}, false, kProjectTimeX, {}, {1.5L, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w_->ProjectionMode = k.projection;
        PlotItem& e = Curve(0, k.type, {}, 0, 1);
        e.restricted = k.restricted;
        for (std::size_t t = 0; t < k.texts.size(); ++t)
            e.SetText(int(t), k.texts[t]);
        w_->CompileEntry(0);
        e.fieldKind = 1;
        PlotCanvas c;
        Draw(c);
        EXPECT_FALSE(PaintedAt(c, k.unmarked, 0, 0, 3));
        if (k.projection == kProjectXY) {
            EXPECT_TRUE(PaintedAt(c, k.marked, 0, 0, 1));
        }
    }
    w_->ProjectionMode = kProjectXY;
}

// In the complex plane the field's points are evaluated in batches; wrapped in RE the same
// formulas are walked point by point, with the same real parts to the last bit.
TEST_F(DirectionFieldTest, AComplexFieldPaintsThePixelsOfItsFieldWalkedPointByPoint) {
    w_->SetComplexMode(true);
    struct Case {
        std::uint16_t type;
        std::vector<std::string> batched, walked;
        int mode;
    };
    const Case cases[] = {
        {kSystem,
         {"(z^3-1)/(z^2+1)", "-i*(z^3-1)/(z^2+1)"},
         {"re((z^3-1)/(z^2+1))", "re(-i*(z^3-1)/(z^2+1))"},
         2},
        {kSlopeField, {"", "", "z^2-x*y/2"}, {"", "", "re(z^2-x*y/2)"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.batched.back());
        Field(k.type, k.batched, k.mode);
        PlotCanvas batched;
        EXPECT_EQ(Draw(batched), 0);
        Field(k.type, k.walked, k.mode);
        PlotCanvas walked;
        EXPECT_EQ(Draw(walked), 0);
        EXPECT_GT(batched.PaintedCount(), 2000);
        int differing = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                differing += batched.dc.GetPixel(x, y) != walked.dc.GetPixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The keys are read after a column when the program has not looked at its input for a few
// milliseconds: a key pressed then ends the field after that column and is its result, else it
// waits for the next reading.
TEST_F(DirectionFieldTest, AKeyEndsTheFieldAfterTheColumnAtWhichTheKeysAreRead) {
    for (const bool due : {true, false}) {
        SCOPED_TRACE(due);
        Field(kSlopeField, {"", "", "x"}, 1);
        testseam::NextPollIn(due ? std::chrono::nanoseconds{0} : std::chrono::minutes(1));
        w_->SetFocus();
        const TRun loop(*w_);
        testseam::PostKey(*w_, 'A');
        PlotCanvas c;
        EXPECT_EQ(Draw(c), due ? 'A' : 0);
        // The centre column is the first; the columns at x = -1.5 and 1.5 come later.
        EXPECT_TRUE(PaintedAt(c, {0, 0}, 6, 0));
        EXPECT_EQ(PaintedAt(c, {1.5L, 0}, 0, 0, 1), !due);
        EXPECT_EQ(PaintedAt(c, {-1.5L, 0}, 0, 0, 1), !due);
        if (!due) {
            EXPECT_EQ(w_->PollKey(), 'A');
            testseam::NextPollIn({}); // the clock as it was for what follows
        }
    }
}

// The field leaves untested the ends of marks that lie whole in the view; drawn one by one at
// the grid's points, with both ends tested, the marks paint the same pixels: short marks, marks
// longer than a cell cut at the borders, and in corner mode with y stretched.
TEST_F(DirectionFieldTest, TheFieldPaintsThePixelsOfItsMarksDrawnOneByOne) {
    struct Case {
        const char* what;
        std::int16_t length; // tenths of a percent of the screen width
        bool corners;
    };
    const Case cases[] = {{"short marks", 15, false},
                          {"marks longer than a cell", 200, false},
                          {"corner mode, y stretched", 60, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.corners)
            w_->SetViewBox(0, 0, 5, 1, true);
        PlotItem& e = Field(kSlopeField, {"", "", "sin(x)*y+x/2"}, 1);
        e.fieldMarkLength = k.length;
        PlotCanvas field;
        EXPECT_EQ(Draw(field), 0);
        PlotCanvas single;
        const Rect4& box = w_->View.viewBox;
        const Point2 c = w_->View.viewCentre;
        const Real y0 = box.yMin + 1e-16L, y1 = box.yMax - 1e-16L, x0 = box.xMin + 1e-16L;
        const Real dy = (y1 - y0) / e.fieldRows;
        const Real dx = w_->PlotArea.height * w_->View.halfWidth * dy /
                        (w_->PlotArea.width * w_->View.halfHeight);
        for (int i = 0; c.x - i * dx > x0; ++i)
            for (int j = 0; c.y - j * dy > y0; ++j) {
                const Real px = c.x - i * dx, py = c.y - j * dy;
                for (const Point2& p :
                     {Point2{px, py}, Point2{2 * c.x - px, py}, Point2{2 * c.x - px, 2 * c.y - py},
                      Point2{px, 2 * c.y - py}})
                    w_->DrawFieldMark(single.dc, 0, p);
            }
        EXPECT_GT(field.PaintedCount(), 1000);
        int differing = 0;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                differing += field.Painted(x, y) != single.Painted(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(DirectionFieldTest, ADamagedRowCountStillGivesAFiniteField) {
    for (std::int16_t rows : {std::int16_t(0), std::int16_t(-5), std::int16_t(32000)}) {
        SCOPED_TRACE(rows);
        PlotItem& e = Field(kSlopeField, {"", "", "x"}, 1);
        e.fieldRows = rows;
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        EXPECT_GT(c.PaintedCount(), 0);
    }
}

TEST_F(DirectionFieldTest, ADyDxEntryDrawsItsSolutionsBeforeItsField) {
    PlotItem& e = Field(kSlopeField, {"", "", "0"}, 0); // no field: only the solution
    PlotSubRec start;
    start.kind = kSlopeField;
    start.start = {-4, 1, 0};
    start.step = 0.01L;
    start.method = 2;
    start.endTime = 1;
    start.pen = {kCurveColour, 1, 0};
    e.attached.push_back(start);
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    EXPECT_TRUE(PaintedNear(c, 2, 1));
    EXPECT_FALSE(PaintedNear(c, 2, 0.5L, 3));
}

} // namespace
