// The 2-D window's drawing of one entry: which entries draw, the parameters around the drawing
// and the key that stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "graphcore/EntryTypeCodes.h"
#include "platform/Run.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

using EntryDispatchTest = CurveWindowTest;

TEST_F(EntryDispatchTest, EachEntryIsDrawnByItsTypesPlotter) {
    struct Case {
        const char* what;
        std::uint16_t type;
        std::vector<std::string> texts;
        bool visible;
        bool drawn;
    };
    const Case cases[] = {
        {"curve", 201, {"", "x/2"}, true, true},
        {"hidden curve", 201, {"", "x/2"}, false, false},
        {"point", 209, {"1", "0.5"}, true, true},
        {"segment", 205, {"-1", "-0.5", "1", "0.5"}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlotItem& e = Curve(0, k.type, k.texts, -5, 5);
        e.visible = k.visible;
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        EXPECT_EQ(PaintedNear(c, 1, 0.5L), k.drawn);
    }
}

TEST_F(EntryDispatchTest, AHiddenEntryDoesNotTakeTheKeys) {
    Explicit("x").visible = 0;
    w_->SetFocus();
    const TRun loop(*w_); // as inside a handler: keys wait for the polls
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // a drawing would look at the keys at its first ask
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    EXPECT_EQ(w_->PollKey(), 'A');
}

// A point or a line is drawn in one short loop that reads the keys at its end, when the run's
// clock says a look is due: a key pressed meanwhile is the drawing's result then, else it waits
// for the next look.
TEST_F(EntryDispatchTest, APointOrALineReadsTheKeysAtItsEndWhenALookIsDue) {
    struct Case {
        const char* what;
        std::uint16_t type;
        std::vector<std::string> texts;
    };
    const Case cases[] = {{"point", 209, {"1", "0.5"}}, {"line", 208, {"1", "-2", "0"}}};
    for (const Case& k : cases)
        for (const bool due : {true, false}) {
            SCOPED_TRACE(std::string(k.what) + (due ? ", a look due" : ", no look due"));
            Curve(0, k.type, k.texts, -5, 5);
            w_->SetFocus();
            const TRun loop(*w_);
            testseam::PostKey(*w_, 'A');
            testseam::NextPollIn(due ? std::chrono::nanoseconds{0} : std::chrono::minutes(1));
            PlotCanvas c;
            EXPECT_EQ(Draw(c), due ? 'A' : 0);
            if (!due) {
                EXPECT_EQ(w_->PollKey(), 'A') << "the key waited for the next look";
            }
            testseam::NextPollIn({}); // the clock as it was for what follows
        }
}

TEST_F(EntryDispatchTest, KeyAStopsACurveWithoutItsEndMarks) {
    PlotItem& e = Explicit("x/4+A", -2, 2);
    e.fixedInterval = 1;
    e.extraReals[16] = 3; // a dot at the right end
    e.familyOn = 1;
    e.familySteps = 20;
    w_->SetFocus();
    const TRun loop(*w_);
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // the first member looks at the keys at its first ask
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 'A');
    EXPECT_FALSE(PaintedNear(c, 2, 0.5L, 3));
    EXPECT_FALSE(PaintedNear(c, 0, 1, 3)); // no later member
}

TEST_F(EntryDispatchTest, KeyAStopsARunRedrawnForASliderAndLeavesItsOtherKeysWaiting) {
    // x' = y, y' = -x - A y with A = 0 circles for ever: with no end time, no limits of the view
    // and no closing test, only the bound of a million steps would end the redrawn run.
    constexpr int kSlotA = 1;
    PlotItem& e = Curve(0, type_code::kSystem, {"y", "-x-A*y"}, 0, 1);
    e.boundsOn = 0;
    e.fieldKind = 0; // no direction field, whose poll would take A before the run
    w_->LoopCheckWorld = 1e30L;
    w_->AddInitialValue(0, {1, 0, 0}, 0, 1, {0, 1, 2}, 0, 0, 1, -1).recordEnd = 0;
    w_->SetVar(kSlotA, 0);
    w_->ScanUsedSymbols();
    w_->SetFocus();
    const TRun loop(*w_); // the slider's handler runs the redraw
    testseam::PostKey(*w_, 'B');
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // the redrawn run looks at the keys at its first ask
    w_->ParameterChanged(kSlotA);
    // The run ended at its first poll, a step or two from its start, not round the circle.
    const Point3 end = w_->CurrentStart;
    EXPECT_NE(end, (Point3{1, 0, 0}));
    EXPECT_LT(std::hypot(end.x - 1, end.y), 5 * w_->PixelWidth);
    MSG waiting; // the redraw took A alone
    ASSERT_TRUE(PeekMessage(waiting, w_->GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(waiting.wParam, WPARAM{'B'});
    EXPECT_EQ(w_->PollKey(), kAbortKey) << "A ended the slider's command";
    EXPECT_FALSE(w_->RedrawForParameter());
    EXPECT_FALSE(w_->AnimationRunning());
}

TEST_F(EntryDispatchTest, APolynomialBeingEditedIsDrawnWithItsOwnCoefficients) {
    // A + X (B + X (C + ...)) with the coefficients 1 and 2: y = 1 + 2x.
    PlotItem& e = Curve(0, 213, {}, -5, 5);
    ASSERT_TRUE(w_->IsLagrange(0));
    ASSERT_GE(e.reals.size(), 2u);
    e.reals[0] = 1;
    e.reals[1] = 2;
    for (std::uint16_t mode : {kPlotMouseMode, std::uint16_t(126)}) {
        SCOPED_TRACE(mode);
        w_->MouseMode = mode;
        for (unsigned letter = 1; letter <= 9; ++letter)
            w_->SetVar(letter, 0);
        PlotCanvas c;
        Draw(c);
        EXPECT_EQ(PaintedNear(c, 1, 3), mode == 126);
        EXPECT_EQ(PaintedNear(c, 1, 0), mode != 126);
        EXPECT_EQ(w_->GetVar(1), 0); // A and B as they were
        EXPECT_EQ(w_->GetVar(2), 0);
    }
}

} // namespace
