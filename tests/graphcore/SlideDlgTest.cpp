// The parameter slider dialogs, used as a user would: scrolling, typing values and limits,
// choosing letters and starting animations and photo series.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "graphcore/Plot1Win.h"
#include "graphcore/SlideDlg.h"
#include "resources/Ids.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/AnimationWindow.h"

namespace {

// Drives a slider dialog over a test window by scrolling, typing and clicking, then compares the
// parameter, its limits, the thumb and the texts. Open makes the dialog on w_, Enter types into
// it, and Thumb, Lower and Upper read back the result. The window records the changed slots,
// frames and captions that the tests look at. Two tests further down build windows of their own,
// to see a curve redrawn and to see dialogs kept and shown again.
class SlideDlgTest : public AnimationWindowTest {
protected:
    void SetUp() override {
        AnimationWindowTest::SetUp();
        // The arguments are lower limit, value and upper limit. The slider has 100 steps, so one
        // step is worth 0.2 and the value 0 puts the thumb at 50.
        w_.SetParam('A', -10, 0, 10);
        w_.PhotoDelay = 0;
    }
    // Replaces the dialog of an earlier call, whose reference is dead from then on; the loops
    // below therefore take a new reference in each pass.
    TSlideDlg& Open(const char* templateName, int slot) {
        dialog_ = std::make_unique<TSlideDlg>(w_, templateName, slot);
        EXPECT_TRUE(dialog_->Create());
        dialog_->ShowWindow(SW_SHOW);
        dialog_->UpdateDisplay();
        w_.watchedDialog = dialog_.get();
        return *dialog_;
    }
    void Enter(const char* text) {
        testseam::TypeText(*dialog_, kIde1, text);
        testseam::PressKey(*dialog_, VK_RETURN);
    }
    // Needs a template with a slider: "TPARAM" has none, and Slider() is null there.
    int Thumb() const { return dialog_->Slider()->GetPosition(); }
    // Index 1 is the letter A, whichever slot the dialog shows.
    Real Lower() const { return w_.Vars().lower[1].re; }
    Real Upper() const { return w_.Vars().upper[1].re; }

    std::unique_ptr<TSlideDlg> dialog_;
};

TEST_F(SlideDlgTest, OpeningShowsTheValueWithoutChangingAnything) {
    w_.SetVar(1, 2.55L);
    TSlideDlg& d = Open("SPARAM", 1);
    EXPECT_EQ(d.GetCaption(), "aktueller A-Wert");
    EXPECT_EQ(testseam::TextOf(d, kIde1), "2.55000");
    EXPECT_EQ(testseam::TextOf(d, kIde2), "23");
    // (2.55 + 10) / 20 of 100 steps is 62.75, rounded to 63. The value itself must stay 2.55 and
    // not snap to the thumb's 2.6.
    EXPECT_EQ(Thumb(), 63);
    int lo = 0, hi = 0;
    d.Slider()->GetRange(lo, hi);
    EXPECT_EQ(hi, 100);
    EXPECT_TRUE(w_.changedSlots.empty());
    EXPECT_FALSE(w_.Modified);
}

TEST_F(SlideDlgTest, MovingTheSliderSetsTheParameterAndTellsTheWindow) {
    // The steps build on one another: position 75 is -10 + 75 * 0.2 = 5, a line adds 0.2, a page
    // takes off ten steps or 2, and the top is the lower limit.
    struct Step {
        UINT code;
        int thumb; // for SB_THUMBPOSITION
        Real value;
        const char* shown;
    } steps[] = {
        {SB_THUMBPOSITION, 75, 5, "5.00000"},
        {SB_LINEDOWN, 0, 5.2L, "5.20000"},
        {SB_PAGEUP, 0, 3.2L, "3.20000"},
        {SB_TOP, 0, -10, "-10.00000"},
    };
    TSlideDlg& d = Open("SPARAM", 1);
    for (const Step& s : steps) {
        d.Slider()->Scroll(s.code, s.thumb);
        EXPECT_NEAR(w_.GetVar(1), s.value, 1e-15L) << s.shown;
        EXPECT_EQ(testseam::TextOf(d, kIde1), s.shown);
    }
    // Four ones: one notice of slot 1 for each scroll.
    EXPECT_EQ(w_.changedSlots, std::vector<int>(4, 1));
    EXPECT_TRUE(w_.Modified);
}

TEST_F(SlideDlgTest, ATypedValueBeyondALimitMovesTheLimit) {
    // 12 and -20 pull the nearer limit along, which puts the thumb at that end. pi lies inside, so
    // the limits stay and the thumb goes to 65.7, rounded to 66.
    struct Case {
        const char* typed;
        Real value, lower, upper;
        int thumb;
    } cases[] = {
        {"12", 12, -10, 12, 100},
        {"-20", -20, -20, 10, 0},
        {"pi", std::numbers::pi_v<Real>, -10, 10, 66},
    };
    for (const Case& c : cases) {
        // The pass before may have moved a limit, so the range is set anew.
        w_.SetParam('A', -10, 0, 10);
        w_.changedSlots.clear();
        TSlideDlg& d = Open("SPARAM", 1);
        Enter(c.typed);
        EXPECT_NEAR(w_.GetVar(1), c.value, 1e-15L) << c.typed;
        EXPECT_EQ(Lower(), c.lower) << c.typed;
        EXPECT_EQ(Upper(), c.upper) << c.typed;
        EXPECT_EQ(Thumb(), c.thumb) << c.typed;
        // The field keeps the text as typed, "pi" and not its digits.
        EXPECT_EQ(testseam::TextOf(d, kIde1), c.typed);
        // One notice is expected even where both the value and a limit changed.
        EXPECT_EQ(w_.changedSlots, std::vector<int>{1}) << c.typed;
    }

    // A text that does not evaluate says so and changes nothing.
    w_.changedSlots.clear();
    // Goes to the dialog of the last pass, so the value that must survive is pi.
    Enter("2*(");
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"unverständlich"});
    EXPECT_NEAR(w_.GetVar(1), std::numbers::pi_v<Real>, 1e-15L);
    EXPECT_TRUE(w_.changedSlots.empty());
}

TEST_F(SlideDlgTest, LimitButtonsTakeTheTypedValueWhenTheRangeStaysOpen) {
    // A limit equal to the opposite one would leave an empty range and is refused: 10 on the left
    // fails, 9.5 passes. A taken limit also becomes the value, which sends the thumb to 0 or 100;
    // otherwise it stays at 50.
    struct Case {
        int button;
        const char* typed;
        bool taken;
        int thumb;
    } cases[] = {
        {kIdbLeftLimit, "10", false, 50},  {kIdbLeftLimit, "9.5", true, 0},
        {kIdbLeftLimit, "2*(", false, 50}, {kIdbRightLimit, "-10", false, 50},
        {kIdbRightLimit, "12", true, 100},
    };
    for (const Case& c : cases) {
        w_.SetParam('A', -10, 0, 10);
        w_.changedSlots.clear();
        TSlideDlg& d = Open("SPARAM", 1);
        testseam::TypeText(d, kIde1, c.typed);
        ASSERT_TRUE(testseam::Click(d, c.button));
        const bool left = c.button == kIdbLeftLimit;
        // The text is converted just for taken limits, so "2*(" does not get here.
        const Real limit = c.taken ? std::stold(c.typed) : left ? -10 : 10;
        EXPECT_EQ(left ? Lower() : Upper(), limit) << c.typed;
        EXPECT_EQ(w_.GetVar(1), c.taken ? limit : 0) << c.typed;
        EXPECT_EQ(Thumb(), c.thumb) << c.typed;
        EXPECT_EQ(w_.changedSlots.size(), c.taken ? 1u : 0u) << c.typed;
    }
    EXPECT_TRUE(MessageBoxTexts().empty()) << "bad limits are ignored silently";
}

TEST_F(SlideDlgTest, TheAllLettersDialogStartsOnAAndSwitchesLetters) {
    w_.SetParam('C', 0, 5, 20);
    TSlideDlg& d = Open("PARAMS", 24);
    EXPECT_EQ(d.Slot(), 1);
    EXPECT_EQ(d.GetCaption(), "aktueller A-Wert");
    EXPECT_EQ(testseam::TextOf(d, kIdlParamLetters), "A");
    // The list counts from 0 and the slots from 1, so item 2 is C in slot 3.
    ASSERT_TRUE(testseam::Select(d, kIdlParamLetters, 2));
    EXPECT_EQ(d.Slot(), 3);
    EXPECT_EQ(d.GetCaption(), "aktueller C-Wert");
    EXPECT_EQ(Thumb(), 25);
    EXPECT_EQ(testseam::TextOf(d, kIde1), "5.00000");
    // Half of C's range 0 to 20 is 10; A must not move, as the slider now belongs to C.
    d.Slider()->Scroll(SB_THUMBPOSITION, 50);
    EXPECT_EQ(w_.GetVar(3), 10);
    EXPECT_EQ(w_.GetVar(1), 0);
    EXPECT_EQ(w_.changedSlots, std::vector<int>{3});
}

TEST_F(SlideDlgTest, AnimationsRunWithTheDialogHiddenAndShowTheLastValue) {
    w_.WindowFlags[kFlagRealTime] = 1; // left over: a letter never runs in real time
    TSlideDlg& d = Open("SPARAM", 1);
    // The key A comes at the third frame and ends the run there, after three steps of 0.2.
    w_.keysAtFrame = {{3, "A"}};
    ASSERT_TRUE(testseam::Click(d, kIdbAutoCycle));
    ASSERT_EQ(w_.frames.size(), 3u);
    EXPECT_FALSE(w_.frames[0].dialogVisible);
    EXPECT_TRUE(d.IsWindowVisible());
    EXPECT_NEAR(w_.GetVar(1), 0.6L, 1e-15L);
    EXPECT_EQ(testseam::TextOf(d, kIde1), "0.60000");
    // (0.6 + 10) / 20 of 100 steps.
    EXPECT_EQ(Thumb(), 53);
}

TEST_F(SlideDlgTest, PhotoModeTakesTheCountFromItsField) {
    // The smallest count taken here is 3; 2 and 201 are refused with a message and no frame.
    struct Case {
        const char* count;
        std::size_t photos; // 0: refused
    } cases[] = {{"23", 23}, {"3", 3}, {"2", 0}, {"201", 0}};
    for (const Case& c : cases) {
        w_.frames.clear();
        testseam::ClearMessageBoxes();
        TSlideDlg& d = Open("SPARAM", 1);
        testseam::Click(d, kIdx1); // "Vorberechnen"
        testseam::TypeText(d, kIde2, c.count);
        // Ends the run once the series has its last photo. With a refused count no frame comes and
        // the key is not used.
        w_.keysAtFrame = {{static_cast<int>(c.photos), "A"}};
        testseam::Click(d, kIdbAutoReverse);
        EXPECT_EQ(w_.frames.size(), c.photos) << c.count;
        if (c.photos == 0) {
            EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"jenseits der Grenzen"});
            continue;
        }
        // PhotoCount counts the steps between photos: 3 photos make 2 steps of 10, at -10, 0 and
        // 10, so the last frame stands on the upper limit.
        EXPECT_EQ(d.PhotoCount(), static_cast<int>(c.photos) - 1);
        EXPECT_EQ(w_.frames.back().a, 10);
        EXPECT_EQ(w_.GetVar(1), 0) << "the value before the series comes back";
    }
}

TEST_F(SlideDlgTest, TheTimeParameterRunsInSecondsWithoutASlider) {
    TSlideDlg& d = Open("TPARAM", 0);
    EXPECT_EQ(d.Slider(), nullptr);
    EXPECT_EQ(d.GetCaption(), "aktueller @-Wert");
    EXPECT_EQ(testseam::TextOf(d, kIde2), "");
    // An end time that does not evaluate says so; the run then has no end.
    testseam::Click(d, kIdx1); // "Ende bei"
    testseam::TypeText(d, kIde2, "zz(");
    // Without an end time this key is what stops the run; the click would not return otherwise.
    w_.keysAtFrame = {{2, "A"}};
    testseam::Click(d, kIdbAutoCycle); // "Sekunden"
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"unverständlich"});
    EXPECT_EQ(w_.frames.size(), 2u);
    EXPECT_EQ(w_.captions.front(), "Abbruch mit Taste A");
    // The time reached is not a fixed number, so the field is compared with the variable put
    // through the dialog's own format.
    EXPECT_EQ(testseam::TextOf(d, kIde1), dialog_->FormatValue(w_.GetVar(0)));
}

TEST_F(SlideDlgTest, CloseOnlyHidesTheDialog) {
    TSlideDlg& d = Open("SPARAM", 1);
    ASSERT_TRUE(testseam::Click(d, IDCANCEL));
    EXPECT_FALSE(d.IsWindowVisible());
    EXPECT_TRUE(d.IsHidden());
    // The window handle outlives the close, so the same dialog can be shown again.
    EXPECT_NE(d.GetHandle(), nullptr);
}

// A window whose graph is the curve y = f(x) of its first entry, drawn in black through every
// pixel column, as the 2-D window's plotter draws an explicit curve.
class TCurveWin : public TAnimationWin {
public:
    int PaintGraphs(TDC& dc) override {
        // Entry 0 must be compiled before the first painting, as its tree is used here.
        ExprNode* f = Inventory[0].trees[1].get();
        dc.SelectObject(TPen(RGB(0, 0, 0)));
        for (int px = 0; px < PlotArea.width; ++px) {
            Real y = 0;
            EvaluateAt(f, VarTable::kX, PixelToX(px), y);
            const TPoint p{px, YToPixel(y)};
            // The first column sets the starting point, so that no line comes in from wherever the
            // pen stood.
            if (px == 0)
                dc.MoveTo(p);
            dc.LineTo(p);
        }
        dc.RestorePen();
        return 0;
    }
};

class SliderCurveTest : public SlideDlgTest {};

TEST_F(SliderCurveTest, MovingTheSliderRedrawsTheCurveWithTheNewParameter) {
    TCurveWin w;
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    w.UpdateClientSize();
    w.SetupView(); // x and y from -5 to 5
    w.SetParam('A', -10, 1, 10);
    // The inventory must be empty before this: the new entry has to be number 0, which
    // CompileEntry and PaintGraphs use.
    PlotItem& entry = w.Inventory[++w.Inventory.LastIndex];
    entry.Init(201, 1, 50);
    entry.SetText(1, "a*x");
    w.CompileEntry(0);
    TClientDC screen(w);
    w.DrawPicture(screen);
    // The curve passes within a pixel of the point.
    const auto black = [&](Real x, Real y) {
        TClientDC dc(w);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dc.GetPixel(w.XToPixel(x) + dx, w.YToPixel(y) + dy) == RGB(0, 0, 0))
                    return true;
        return false;
    };
    // With A = 1 the curve is y = x. With A = 5 it passes through (0.5, 2.5), so the two points
    // tell the curves apart.
    ASSERT_TRUE(black(1, 1));
    ASSERT_FALSE(black(0.5, 2.5));

    TSlideDlg dialog(w, "SPARAM", 1);
    ASSERT_TRUE(dialog.Create());
    // Nothing below asks for a drawing, so the scroll itself must have repainted the window.
    dialog.Slider()->Scroll(SB_THUMBPOSITION, 75);
    EXPECT_EQ(w.GetVar(1), 5);
    EXPECT_TRUE(black(0.5, 2.5)) << "the curve y = 5x";
    EXPECT_FALSE(black(1, 1)) << "the curve y = x is gone";
}
// The window keeps one dialog per slot and shows it again.
TEST_F(SlideDlgTest, TheWindowKeepsItsSliderDialogsAndShowsThemAgain) {
    TPlot1Win w(nullptr, "Unbenannt1.qv2");
    w.WriteSettingsFlag = false;
    ASSERT_TRUE(w.Create());
    w.SetVarRange(1, -10, 10);
    w.SetVar(1, 5);
    // A slot whose dialog was not opened yet holds null and counts as not shown.
    const auto shown = [&](int slot) {
        return w.SlideDialogs[slot] && w.SlideDialogs[slot]->IsWindowVisible();
    };
    w.ShowParamDialog(1);
    TSlideDlg* letterA = w.SlideDialogs[1];
    ASSERT_TRUE(shown(1));
    EXPECT_EQ(testseam::TextOf(*letterA, kIde1), "5.00000");
    ASSERT_TRUE(testseam::Click(*letterA, IDCANCEL));
    EXPECT_FALSE(shown(1));
    w.ShowParamDialog(1);
    EXPECT_EQ(w.SlideDialogs[1], letterA);
    EXPECT_TRUE(shown(1));

    // The all-letters dialog and the letter dialogs hide each other; "@" stays.
    w.ShowParamDialog(0);
    w.ShowParamDialog(24);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(w.SlideDialogs[24]->TemplateName(), "PARAMS");
    w.ShowParamDialog(2);
    EXPECT_FALSE(shown(24));
    EXPECT_TRUE(shown(0));

    // Limits and values changed elsewhere reach every dialog.
    w.SetVarRange(1, 0, 20);
    w.SetVar(1, 15);
    w.RefreshSliders();
    EXPECT_EQ(letterA->Slider()->GetPosition(), 75);
    EXPECT_EQ(testseam::TextOf(*letterA, kIde1), "15.00000");
}

} // namespace
