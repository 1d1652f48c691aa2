// Ctrl+A turns the axes of a 2-D window on and off, and the screen then shows what a fresh
// drawing of the window shows, whenever the key arrives: with the window at rest, during its own
// paint (the toolkit's or one it asks for itself), during a redraw of a parameter (where the
// loop polls for A alone) or an animation, and while another window draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/plot2d/Plot2DWindow.h"

namespace {

// A 2-D window whose graph pass runs what the test gives it before its next graph, as a key
// pressed while the graphs are drawn is seen by the pass's next poll.
class TKeyedPlot2DWin : public TTestPlot2DWin {
public:
    std::uint16_t DrawGraph(TDC& dc, int index) override {
        if (duringPass)
            std::exchange(duringPass, nullptr)();
        return TTestPlot2DWin::DrawGraph(dc, index);
    }
    std::function<void()> duringPass;
};

// What the screen shows of the window's client area, pixel by pixel.
std::vector<COLORREF> OnScreen(TWindow& w) {
    TBitmap shot = testseam::GrabClientFromScreen(w);
    TMemoryDC dc;
    dc.SelectObject(shot);
    std::vector<COLORREF> out;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            out.push_back(dc.GetPixel(x, y));
    dc.RestoreBitmap();
    return out;
}

int Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size())
        return int(std::max(a.size(), b.size()));
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

class AxesKeyTest : public DrawingWindowTest<TKeyedPlot2DWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        Fill(*w_);
        ASSERT_TRUE(Settle(*w_));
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
    // Everything asked of the window is painted and on the screen.
    static bool Settle(TWindow& w) {
        TRect waiting;
        const bool painted = PumpUntil([&] { return !w.GetUpdateRect(waiting) && MessagesIdle(); });
        for (int i = 0; i < 3; ++i)
            PumpWaitingMessages();
        return painted;
    }
    // The screen shows what a fresh drawing of every layer shows.
    void ExpectFreshPicture(const std::string& when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(Settle(*w_)) << "the window was not repainted";
        const std::vector<COLORREF> shown = OnScreen(*w_);
        w_->InvalidateLayer(kComposedLayer);
        w_->InvalidateLayer(kGraphLayer);
        w_->Unchanging.Invalidate();
        w_->Invalidate(true);
        ASSERT_TRUE(Settle(*w_));
        EXPECT_EQ(Differing(shown, OnScreen(*w_)), 0);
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
    ASSERT_TRUE(Settle(*other));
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
            ASSERT_TRUE(Settle(*other));
        }
}

} // namespace
