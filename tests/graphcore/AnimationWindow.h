#pragma once
// A shown graph window of 200 x 150 pixels for the animation, photo and slider tests. Its graphs
// fill the picture with a colour that tells the values of A and "@", record the values of A, B, C
// and
// "@" at every frame and press the keys scripted for that frame, as a user watching the frames
// would.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "tests/framework/TestGraphWindow.h"

class TAnimationWin : public TPlotWin {
public:
    TAnimationWin() : TPlotWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    struct Frame {
        Real a, b, c, time;
        bool dialogVisible;
    };

    // The fill colour of a value of A from -8 to 8: blue grows by 10 per unit from 100 at 0;
    // green tells the thousandths of "@" (0 at time 0).
    static COLORREF ColourOf(Real a, Real time = 0) {
        const int green = static_cast<int>(std::fmod(std::fabs(time) * 1000, 100));
        return RGB(0, green, static_cast<int>(100 + a * 10));
    }

    int PaintGraphs(TDC& dc) override {
        dc.FillRect({0, 0, PlotArea.width, PlotArea.height},
                    TBrush(ColourOf(GetVar(1), GetVar(0))));
        if (inFinalPicture)
            return 0;
        frames.push_back({GetVar(1), GetVar(2), GetVar(3), GetVar(0),
                          watchedDialog && watchedDialog->IsWindowVisible()});
        captions.push_back(GetCaption());
        const int frame = static_cast<int>(frames.size());
        if (onFrame)
            onFrame(frame);
        if (auto keys = keysAtFrame.find(frame); keys != keysAtFrame.end())
            for (char key : keys->second)
                testseam::PostKey(*this, static_cast<UINT>(key));
        auto result = resultAtFrame.find(frame);
        return result == resultAtFrame.end() ? 0 : result->second;
    }
    void DrawPicture(TDC& dc) override {
        shownAtEnd = TClientDC(*this).GetPixel(10, 10);
        inFinalPicture = true;
        TPlotWin::DrawPicture(dc);
        inFinalPicture = false;
    }
    void ParameterChanged(int slot) override {
        changedSlots.push_back(slot);
        TPlotWin::ParameterChanged(slot);
    }

    // Sets the limits and the value of a letter's slot.
    void SetParam(char letter, Real lower, Real value, Real upper) {
        const unsigned slot = static_cast<unsigned>(letter - '@');
        SetVarRange(slot, lower, upper);
        SetVar(slot, value);
    }

    std::vector<Frame> frames;
    std::vector<std::string> captions;
    std::map<int, std::string> keysAtFrame; // frame number (from 1) -> keys pressed after it
    std::map<int, int> resultAtFrame;       // what PaintGraphs returns at that frame
    std::function<void(int)> onFrame;
    TWindow* watchedDialog = nullptr;
    // What the window showed when the run drew the whole picture at its end.
    COLORREF shownAtEnd = 0;
    bool inFinalPicture = false;
    std::vector<int> changedSlots;
};

// A fresh shown animation window in a settings folder of its own.
class AnimationWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        const TRect outer = w_.GetWindowRect(), inner = w_.GetClientRect();
        w_.MoveWindow(outer.left, outer.top, 200 + outer.Width() - inner.Width(),
                      150 + outer.Height() - inner.Height());
        PumpWaitingMessages();
        w_.UpdateClientSize();
        w_.SetupView();
    }

    std::vector<Real> ValuesOfA() const {
        std::vector<Real> values;
        for (const auto& f : w_.frames)
            values.push_back(f.a);
        return values;
    }

    TAnimationWin w_;
};
