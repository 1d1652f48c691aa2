// Values a damaged document or settings file stores beyond what the dialogs allow: a point's
// marker is drawn at most as large as its dialog lets it be, a shading whose bound is no number
// draws nothing, and a hatch of the finest spacing stops at the key A.
#include <gtest/gtest.h>

#include <limits>

#include "graphcore/EntryTypeCodes.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

class StoredValuesTest : public CurveWindowTest {};

TEST_F(StoredValuesTest, APointsMarkerIsNoLargerThanItsDialogAllows) {
    const auto painted = [&](std::int16_t width) {
        PlotItem& e = Curve(0, type_code::kPlanePoint, {"1", "0.5"}, 0, 1);
        e.pen.penWidth = width;
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        return c.PaintedCount();
    };
    const int largest = painted(30);
    EXPECT_GT(largest, painted(3));
    EXPECT_LT(largest, kCanvasWidth * kCanvasHeight / 4);
    for (const std::int16_t width : {std::int16_t(31), std::int16_t(12545), std::int16_t(32767)})
        EXPECT_EQ(painted(width), largest) << width;
}

TEST_F(StoredValuesTest, AShadingWhoseBoundIsNoNumberDrawsNothing) {
    Curve(0, 201, {"", "x^2"}, -5, 5);
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    for (const bool fill : {true, false}) {
        w_->ColourFill = fill;
        w_->Shadings = {{0, kShadeAbove, 0, 1, nan, 1, 9}, {0, kShadeBelow, 0, 1, -1, nan, 9}};
        PlotCanvas c;
        EXPECT_EQ(w_->DrawShadeRecords(c.dc), 0);
        EXPECT_EQ(c.PaintedCount(), 0) << fill;
    }
}

TEST_F(StoredValuesTest, AHatchStopsAtTheKeyA) {
    Curve(0, 201, {"", "x^2"}, -5, 5);
    w_->ColourFill = false;
    w_->ShadeParameter = 1; // a dot at every pixel
    w_->Shadings = {{0, kShadeAbove, 0, 0, 0, 0, 9}};
    PlotCanvas all;
    EXPECT_EQ(w_->DrawShadeRecords(all.dc), 0);
    w_->SetFocus();
    const TRun loop(*w_); // as inside a handler: keys wait for the polls
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // the first ask looks at the keys
    PlotCanvas stopped;
    EXPECT_EQ(w_->DrawShadeRecords(stopped.dc), 'A');
    EXPECT_LT(stopped.PaintedCount(), all.PaintedCount() / 2);
    // The graph pass ends there too.
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({});
    PlotCanvas pass;
    EXPECT_EQ(w_->PaintGraphs(pass.dc), 'A');
}

} // namespace
