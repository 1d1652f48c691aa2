// Ctrl+A turns the axes of a 2-D window on and off, and the screen then shows what a fresh
// drawing of the window shows, whenever the key arrives: with the window at rest, during its own
// paint (the toolkit's or one it asks for itself), during a redraw of a parameter (where the
// loop polls for A alone) or an animation, and while another window draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/graphcore/FreshPicture.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using TKeyedPlot2DWin = TKeyedPassWin<TTestPlot2DWin>;

class AxesKeyTest : public DrawingWindowTest<TKeyedPlot2DWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        Fill(*w_);
        ASSERT_TRUE(PaintsSettled(*w_));
    }
    // Curves enough that the graph pass polls the keys between them.
    static void Fill(TKeyedPlot2DWin& w) {
        w.Axes.axesShown = true;
        for (const char* f : {"sin(x)", "x^2/4", "cos(2x)", "A*x", "exp(x/3)-2"}) {
            const int i = w.Inventory.LastIndex + 1;
            PlotItem& e = w.Inventory[i];
            e.Init(201, kDarkColourIndex, 50);
            e.SetText(1, f);
            w.Inventory.LastIndex = std::int16_t(i);
            w.CompileEntry(i);
        }
        w.InvalidateLayer(kGraphLayer);
        w.Invalidate(true);
    }
    // The screen shows what a fresh drawing shows, the backdrop of the frames drawn anew too.
    void ExpectFreshPicture(const std::string& when) {
        EXPECT_EQ(DifferenceFromAFreshDrawing(*w_, [this] { w_->Unchanging.Invalidate(); }), 0)
            << when;
    }
    void PressCtrlA() { testseam::PostKey(*w_, 'A', MK_CONTROL); }
};

TEST_F(AxesKeyTest, TheScreenShowsTheAxesAsTheKeyLeftThemWheneverItArrives) {
    struct Situation {
        const char* when;
        std::function<void()> press;
    };
    const Situation situations[] = {
        {"at rest", [this] { PressCtrlA(); }},
        {"during its paint",
         [this] {
             w_->duringPass = [this] { PressCtrlA(); };
             w_->InvalidateLayer(kGraphLayer);
             w_->Invalidate(false);
         }},
        {"during a paint it asks for",
         [this] {
             w_->duringPass = [this] { PressCtrlA(); };
             w_->InvalidateLayer(kGraphLayer);
             w_->Invalidate(false);
             w_->UpdateWindow();
         }},
        {"during a parameter's redraw",
         [this] {
             w_->duringPass = [this] { PressCtrlA(); };
             w_->ParameterChanged(kSlotA);
         }},
        {"during an animation",
         [this] {
             w_->SetVarRange(kSlotA, -2, 2);
             w_->duringPass = [this] { PressCtrlA(); };
             w_->Animate(kSlotA, false, false, 0);
         }},
        {"just before a parameter's redraw",
         [this] {
             PressCtrlA();
             PumpWaitingMessages();
             w_->ParameterChanged(kSlotA);
         }},
    };
    for (const Situation& s : situations)
        for (const bool shownBefore : {true, false}) {
            ASSERT_EQ(w_->Axes.axesShown, shownBefore);
            s.press();
            ASSERT_TRUE(PumpUntil([&] { return w_->Axes.axesShown != shownBefore; })) << s.when;
            ExpectFreshPicture(std::string(s.when) + (shownBefore ? ", axes off" : ", axes on"));
        }
}

TEST_F(AxesKeyTest, TheKeyDuringAnotherWindowsDrawingRepaintsTheWindowItWasPressedIn) {
    auto other = NewCanvasWindow();
    ASSERT_TRUE(other);
    Fill(*other);
    ASSERT_TRUE(PaintsSettled(*other));
    struct Situation {
        const char* when;
        std::function<void()> press;
    };
    const Situation situations[] = {
        {"during the other window's paint",
         [&] {
             other->duringPass = [this] { PressCtrlA(); };
             other->InvalidateLayer(kGraphLayer);
             other->Invalidate(false);
         }},
        {"during its own paint inside the other window's redraw",
         [&] {
             other->duringPass = [this] {
                 w_->duringPass = [this] { PressCtrlA(); };
                 w_->InvalidateLayer(kGraphLayer);
                 w_->Invalidate(false);
             };
             other->ParameterChanged(kSlotA);
         }},
    };
    for (const Situation& s : situations)
        for (const bool shownBefore : {true, false}) {
            s.press();
            ASSERT_TRUE(PumpUntil([&] { return w_->Axes.axesShown != shownBefore; })) << s.when;
            ExpectFreshPicture(std::string(s.when) + (shownBefore ? ", axes off" : ", axes on"));
            ASSERT_TRUE(PaintsSettled(*other));
        }
}

} // namespace
