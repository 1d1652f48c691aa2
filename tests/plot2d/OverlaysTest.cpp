// The 2-D window's overlay pass as the user sees it: the trace dialog's tangent and secant,
// the result marks of the shown tool dialogs, the points of polynomials,
// and the marks that other tools register.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plot2d/TrajectoryDlg.h"
#include "plot2d/ZeroDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"
#include "tests/plot2d/TraceWindow.h"

namespace {

// Helpers for reading an overlay pass painted on a canvas of its own, where the graphs are not
// drawn, so a painted pixel comes from an overlay.
class OverlayTest : public Plot2DWindowTest {
protected:
    bool Shows(const PlotCanvas& c, const Point2& p, int r = 1) const {
        return PaintedNear(c, p.x, p.y, r);
    }
    // Goes from the slot to its stored colour index, lets the window make that index valid, and
    // then looks up the colour, so the tests follow the window's settings instead of fixed
    // colours.
    COLORREF SlotColour(int slot) const {
        return w_->GetColour(w_->ValidColourIndex(w_->ColourSlots[slot]));
    }
};

// The trace dialog's marks come with the pass: the tangent of y = x^2 at 1 across the view,
// and on the circle (2 cos t; 2 sin t) the secant arrow from t = 0 to t = 1.
class OverlayTraceTest : public TraceWindowTest {
protected:
    // Enter makes the dialog take over the typed value; typing alone would not move the cursor.
    static void Go(TTraceDlg& d, const char* t) {
        testseam::TypeText(d, kIde1, t);
        testseam::PressKey(d, VK_RETURN);
    }
    // Paints on a new canvas at each call, so marks from an earlier state cannot be found by
    // mistake. The pass must report 0.
    bool Shows(Real x, Real y) {
        PlotCanvas canvas;
        EXPECT_EQ(w_->PaintOverlays(canvas.dc), 0);
        return PaintedNear(canvas, x, y);
    }
};

TEST_F(OverlayTraceTest, TheTangentAndTheSecantArrowLieOverTheGraphs) {
    Graph(201, {"", "x^2"});
    TTraceDlg& parabola = Open();
    Go(parabola, "1");
    ASSERT_TRUE(testseam::Click(parabola, kIdx2)); // "Tangente"
    // At x = 1 the parabola has slope 2, so the tangent is y = 2x - 1. It runs from (-1.35, -3.7)
    // through (0, -1) to (2.35, 3.7), which shows that it crosses the view and is not a short
    // piece at the cursor.
    for (Real x : {-1.35L, 0.0L, 2.35L})
        EXPECT_TRUE(Shows(x, 2 * x - 1)) << double(x);

    // The parabola and its dialog have to go first, so that the next trace dialog finds the circle
    // as the sole graph.
    w_->CloseToolDialogs(true);
    w_->Inventory.Clear();
    Graph(203, {"2*cos(t)", "2*sin(t)"}, -3, 3);
    TTraceDlg& circle = Open();
    Go(circle, "0");
    // The cursor position at the moment of ticking becomes the fixed end of the secant, so the
    // steps must run in this order: go to 0, tick, go to 1.
    ASSERT_TRUE(testseam::Click(circle, kIdx1)); // "Sekante" from t = 0
    Go(circle, "1");
    // The difference quotient (2 cos 1 - 2, 2 sin 1) / 1 from the cursor at t = 0.
    const Point2 a{2, 0}, b{2 * std::cos(1.0L), 2 * std::sin(1.0L)};
    // The middle of the arrow, about (1.54, 0.84), is painted. The point half a length behind its
    // start, about (2.46, -0.84), is not, so this is an arrow from a to b and not a line across
    // the view.
    EXPECT_TRUE(Shows((a.x + b.x) / 2, (a.y + b.y) / 2));
    EXPECT_FALSE(Shows(a.x - (b.x - a.x) / 2, a.y - (b.y - a.y) / 2));
    ASSERT_TRUE(testseam::Click(circle, IDCANCEL));
    EXPECT_FALSE(Shows((a.x + b.x) / 2, (a.y + b.y) / 2));
}

class OverlayMarksTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        RegisterToolDialog(ToolSlot::Zero, ZeroDialogClass());
    }
    void TearDown() override {
        // Dialog and drawer are registered apart from the window and would carry over into other
        // tests, so both are cleared.
        RegisterToolDialog(ToolSlot::Zero, {});
        RegisterOverlayDrawer(ToolSlot::Zero, OverlayPlace::Late, nullptr);
        OverlayTest::TearDown();
    }
    // The graph has to be in the inventory before the command, since the dialog starts its search
    // with it.
    TDlg& OpenZeros(const char* formula) {
        Add(201, {"", formula});
        w_->CmToolDialog(kCmZeros);
        return *w_->ToolDialog(ToolSlot::Zero);
    }
    // Static, so that the drawer, a lambda without captures, can count in it. It keeps its value
    // between tests and has to be reset before use.
    static inline int drawn = 0;
};

TEST_F(OverlayMarksTest, TheZeroIsMarkedByADownArrowWhileItsDialogIsShown) {
    TDlg& d = OpenZeros("x^2 - 1"); // finds x = 1 first
    const TPoint tip = Pixel(1, 0);
    const auto arrowShown = [&] {
        PlotCanvas canvas;
        EXPECT_EQ(w_->PaintOverlays(canvas.dc), 0);
        // A pixel 8 above the zero is coloured and one 3 below it is blank, so the arrow comes
        // from above and ends at the zero.
        return canvas.dc.GetPixel(tip.x, tip.y - 8) == SlotColour(1) &&
               !canvas.Painted(tip.x, tip.y + 3);
    };
    EXPECT_TRUE(arrowShown());
    testseam::Click(d, IDCANCEL);
    EXPECT_FALSE(arrowShown());
}

TEST_F(OverlayMarksTest, ARegisteredToolDrawsOnlyWhileItsDialogIsShown) {
    TDlg& d = OpenZeros("x^2 - 1");
    drawn = 0;
    RegisterOverlayDrawer(ToolSlot::Zero, OverlayPlace::Late,
                          [](TPlotCWin&, TDC&, TDlg&) { ++drawn; });
    PlotCanvas canvas;
    w_->PaintOverlays(canvas.dc);
    EXPECT_EQ(drawn, 1);
    testseam::Click(d, IDCANCEL);
    // The drawer is still registered, but its dialog is closed, so the count stays at 1.
    w_->PaintOverlays(canvas.dc);
    EXPECT_EQ(drawn, 1);
}

TEST_F(OverlayTest, TheInitialValueDialogCrossesItsStartPointWhileItIsShown) {
    RegisterInitialValueDialogs();
    PlotItem& system = Add(210, {"y", "-x"});
    PlotSubRec start(210, 0, 1, -1, 2, 0, 0);
    start.start = {1, 2, 0};
    // The start point must be attached before the command opens the dialog, which takes it from
    // there: the cross is expected at (1, 2).
    system.attached.push_back(std::move(start));
    w_->RouteCommand(kCmIvpSystem);
    TDlg* d = w_->ToolDialog(ToolSlot::Ivp10);
    ASSERT_NE(d, nullptr);
    const TPoint c = Pixel(1, 2);
    const auto crossed = [&] {
        PlotCanvas canvas;
        w_->PaintOverlays(canvas.dc);
        // Coloured pixels on both lower diagonals and a blank one straight below mean a slanted
        // cross, not an upright one.
        return canvas.dc.GetPixel(c.x + 5, c.y + 5) == SlotColour(1) &&
               canvas.dc.GetPixel(c.x - 5, c.y + 5) == SlotColour(1) &&
               !canvas.Painted(c.x, c.y + 5);
    };
    EXPECT_TRUE(crossed());
    testseam::Click(*d, IDCANCEL);
    EXPECT_FALSE(crossed());
    // The base fixture does not know of these registrations, so the test removes them itself.
    for (ToolSlot slot : {ToolSlot::Ivp10, ToolSlot::Ivp11, ToolSlot::Ivp12})
        RegisterToolDialog(slot, {});
}

TEST_F(OverlayTest, PolynomialPointsShowWhileEditedOrAlwaysShown) {
    PlotItem& e = Add(201, {"", "x"});
    e.polynomial = 1;
    e.fieldRows = 3;
    e.typeChoice = 2;
    e.points = {{-2, 1, 0}, {0, -1, 0}, {2, 1, 0}};
    struct Case {
        std::uint16_t mouseMode;
        std::uint8_t always;
        bool shown;
    };
    // Mouse mode 126 shows the points whatever altMode says; in another mode, such as 125, they
    // need altMode 1.
    for (const Case c : {Case{126, 0, true}, Case{125, 1, true}, Case{125, 0, false}}) {
        // Gives each case its own number in a failure message: 126, 1125 and 125.
        SCOPED_TRACE(c.mouseMode + 1000 * c.always);
        w_->MouseMode = c.mouseMode;
        e.altMode = c.always;
        PlotCanvas canvas;
        w_->PaintOverlays(canvas.dc);
        for (const Point3& p : e.points) {
            const TPoint px = Pixel(p.x, p.y);
            // Compares two truth values, so the hidden case also checks that the point does not
            // have the dark colour.
            EXPECT_EQ(canvas.dc.GetPixel(px.x, px.y) == w_->GetColour(kDarkColourIndex), c.shown);
        }
    }
}

TEST_F(OverlayTest, TheEquationLabelsLieOverTheGraphs) {
    Add(201, {"", "x"});
    PlotCanvas hidden;
    w_->PaintOverlays(hidden.dc);
    // The label starts out hidden. The zero also shows that the graph itself is not part of the
    // overlay pass.
    EXPECT_EQ(hidden.PaintedCount(), 0);
    w_->EquationLabels[0].shown = true;
    w_->EquationLabels[0].text = "y = x";
    PlotCanvas canvas;
    w_->PaintOverlays(canvas.dc);
    // A loose lower bound, enough to tell text from a few stray pixels without depending on the
    // font.
    EXPECT_GT(canvas.PaintedCount(), 20);
}

} // namespace
