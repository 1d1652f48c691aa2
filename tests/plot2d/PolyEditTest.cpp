// The polynomial through points edited with the mouse as a user does it: right clicks add and
// delete points, the left button drags one, the graph follows at once; a tenth point and the
// deletion of one of the last two are refused with a message; "Übernehmen" ends the mode.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/textwin/TextWin.h"
#include "graphcore/FnListDlg.h"
#include "graphcore/PlotWin.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

// Plays the editing mode with mouse messages and commands and checks that the point list, the
// coefficients and the drawn picture agree after each change. SetUp starts the mode on entry 0
// with three points, and the helpers read that entry afresh on each call, so a test can compare
// states before and after a click.
class PolyEditTest : public CurveWindowTest {
protected:
    void SetUp() override {
        CurveWindowTest::SetUp();
        // Taken before the mode starts, because the mode puts its own title into FileName;
        // accepting must bring this one back.
        documentName_ = w_->FileData.FileName;
        w_->CmNewPolynomial(); // (-3.5, 0), (0, -2.25), (3.5, 0)
        ASSERT_EQ(w_->PolyEditEntry, 0);
    }
    PlotItem& Poly() { return w_->Inventory[0]; }
    std::string documentName_;
    // typeChoice holds the degree, one less than the number of points: three points give 2.
    int Count() { return Poly().typeChoice + 1; }
    void RightClick(TPoint at) {
        // The message is only posted, so it must be pumped before the test looks at the points.
        testseam::PostMouse(*w_, WM_RBUTTONDOWN, at, MK_RBUTTON);
        PumpWaitingMessages();
    }
    Point2 World(TPoint p) const { return {w_->PixelToX(p.x), w_->PixelToY(p.y)}; }
    Real ValueAt(Real x) {
        // Horner's scheme over all nine coefficients, so those above the degree must be zero. With
        // 0, 0, 1 at x = 3, y runs through 1, 3 and 9.
        Real y = 0;
        for (int k = 8; k >= 0; --k)
            y = y * x + Poly().reals[std::size_t(k)];
        return y;
    }
    // The graph, drawn as the window draws it, goes through every point.
    void ExpectGraphThroughPoints() {
        PlotCanvas c;
        Draw(c);
        for (int k = 0; k < Count(); ++k) {
            const Point3& p = Poly().points[std::size_t(k)];
            EXPECT_NEAR(ValueAt(p.x), p.y, 1e-12L) << k;
            EXPECT_TRUE(PaintedNear(c, p.x, p.y)) << k;
        }
    }
};

TEST_F(PolyEditTest, RightClicksAddAndDeleteAndTheLeftButtonDragsAPoint) {
    EXPECT_EQ(w_->MouseMode, kPolyEditMode);
    EXPECT_EQ(w_->FileData.FileName, "Polynom bearbeiten");
    ExpectGraphThroughPoints();

    const TPoint added = Pixel(1, 2);
    RightClick(added);
    ASSERT_EQ(Count(), 4);
    // A new point goes to the end of the list, not to its place by x.
    EXPECT_EQ(Poly().points[3].x, World(added).x);
    EXPECT_EQ(Poly().points[3].y, World(added).y);
    ExpectGraphThroughPoints();

    const TPoint dropped = Pixel(-1, -1);
    // The grab is two pixels off the point in both directions, yet the point must land exactly on
    // the drop position, without keeping that offset.
    DragWithMouse(*w_, Pixel(0, -2.25L) + TPoint{2, -2}, dropped);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Poly().points[1].x, World(dropped).x);
    EXPECT_EQ(Poly().points[1].y, World(dropped).y);
    ExpectGraphThroughPoints();

    RightClick(added + TPoint{-3, 3}); // within 4 pixels: the point goes
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Poly().points[2].x, 3.5L);
    ExpectGraphThroughPoints();
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

TEST_F(PolyEditTest, ATenthPointAndDeletingOneOfTheLastTwoAreRefused) {
    // Six clicks at x = -2.5 to 2.5 bring the three starting points to nine, the most the entry
    // takes.
    for (int k = 0; k < 6; ++k)
        RightClick(Pixel(-2.5L + k, 1));
    ASSERT_EQ(Count(), 9);
    RightClick(Pixel(4.5L, 1));
    EXPECT_EQ(Count(), 9);
    RightClick(Pixel(0, -2.25L));
    RightClick(Pixel(-3.5L, 0));
    RightClick(Pixel(3.5L, 0));
    // Three of nine points are gone; these four clicks hit existing points and leave those at x =
    // 1.5 and 2.5.
    for (int k = 0; k < 4; ++k)
        RightClick(Pixel(-2.5L + k, 1));
    ASSERT_EQ(Count(), 2);
    RightClick(Pixel(1.5L, 1));
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(MessageBoxTexts(),
              (std::vector<std::string>{"kein Platz mehr", "mindestens zwei Punkte nötig"}));
    ExpectGraphThroughPoints();
}

TEST_F(PolyEditTest, TheCoefficientsAreListedAndAcceptingMakesThemNumbers) {
    // Writing the points directly bypasses the mouse handling, so the fit has to be run by hand.
    // The points lie on x^2.
    Poly().points[0] = {0, 0, 0};
    Poly().points[1] = {1, 1, 0};
    Poly().points[2] = {2, 4, 0};
    ASSERT_EQ(w_->RebuildPolynomial(0), 0);
    w_->CmShowPolynomial();
    const TTextWin& text = *w_->TextOutputWindow;
    EXPECT_EQ(text.TextBuffer, "x^0 :  0.0000000000000000\r\n"
                               "x^1 :  0.0000000000000000\r\n"
                               "x^2 :  1.0000000000000000\r\n");
    EXPECT_EQ(text.FileData.FileName, "lagrange1.txt");

    ASSERT_NE(w_->InventoryDialog, nullptr);
    EXPECT_TRUE(w_->InventoryDialog->Busy()) << "busy while the points are edited";
    w_->CmPolyAccept();
    EXPECT_FALSE(w_->InventoryDialog->Busy());
    EXPECT_EQ(w_->MouseMode, kPlotMouseMode);
    EXPECT_EQ(w_->PolyEditEntry, -1);
    EXPECT_EQ(w_->FileData.FileName, documentName_);
    for (unsigned letter = 1; letter <= 9; ++letter)
        w_->SetVar(letter, 5); // A to I no longer count
    // With the coefficients still read from the variables, all now 5, a parabola would give 5 + 15
    // + 45 = 65 here instead of 9.
    w_->SetVar(VarTable::kX, 3);
    ASSERT_TRUE(w_->Evaluate(Poly().trees[1].get()));
    EXPECT_NEAR(Poly().trees[1]->value.re, 9, 1e-15L);
}

} // namespace
