// Parameter animation and photo series: modal loops on the user-interface thread that draw
// every frame off-screen, copy it to the window in one piece and poll the keyboard between
// frames, one frame per refresh of the screen at most.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "base/Clock.h"
#include "graphcore/AnimationSteps.h"
#include "graphcore/PhotoSeries.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr UINT kRealTimeTimer = 476;
constexpr UINT kRealTimeMilliseconds = 50;
constexpr int kProgressAnimationKeys = 5; // "A=Abbruch P=Pause S=Schneller L=Langsamer"
constexpr Real kEndTimeMargin = 1e-13L;
constexpr Real kFirstTimeStep = 0.1L;
constexpr int kPauseKey = 'P';
constexpr auto kPauseWait = std::chrono::milliseconds(10);

void SetRealPart(FormulaEngine& engine, int slot, Real value) {
    engine.vars.values[slot].re = value;
}

// The per-frame step of "@": the one a real-time run measured, else a tenth.
Real TimeStep(const TPlotWin& w) {
    const Real calibrated = w.GetVarComplex(0).im;
    return w.TimeStepCalibrated && std::isfinite(calibrated) && calibrated > 0 ? calibrated
                                                                               : kFirstTimeStep;
}

bool TakeTimerTick(TPlotWin& w) {
    MSG m;
    return PeekMessage(
        m, w.GetHandle(),
        [](const MSG& q) { return q.message == WM_TIMER && q.wParam == kRealTimeTimer; },
        PM_REMOVE);
}

// The timer of a real-time run of "@", with the window's flag that says the run is one: both last
// as long as the run, however it ends. Without a timer the run is an ordinary one.
class RealTimeScope {
public:
    RealTimeScope(TPlotWin& w, bool wanted)
        : w_(w), running_(wanted && w.SetTimer(kRealTimeTimer, kRealTimeMilliseconds)) {
        w_.WindowFlags[kFlagRealTime] = running_ ? 1 : 0;
    }
    ~RealTimeScope() {
        if (running_)
            w_.KillTimer(kRealTimeTimer);
        w_.WindowFlags[kFlagRealTime] = 0;
    }
    RealTimeScope(const RealTimeScope&) = delete;
    RealTimeScope& operator=(const RealTimeScope&) = delete;
    bool Running() const { return running_; }

private:
    TPlotWin& w_;
    const bool running_;
};

// The frame goes to the window and at once to the screen.
void CopyToWindow(TPlotWin& w, TClientDC& window, const TDC& frame) {
    window.BitBlt(0, 0, w.PlotArea.width, w.PlotArea.height, frame, 0, 0, SRCCOPY);
    window.Flush();
}

// Waits for the second P; false when A (or the window's end) stops the run instead.
bool WaitForPauseEnd(TPlotWin& w) {
    while (w.GetHandle()) {
        const int key = w.PollKey();
        if (key == kPauseKey)
            return true;
        if (key == kAbortKey)
            return false;
        std::this_thread::sleep_for(kPauseWait);
    }
    return false;
}

// One frame into the memory context: background, boxes, implicit curves searched again, graphs and
// (unless the drawing was stopped with A) the overlays; the key that stopped the graphs, or 0.
int DrawAnimationFrame(TPlotWin& w, TDC& frame, int slot) {
    w.RecomputeBoxes();
    w.InvalidateImplicitTraces(slot);
    const int key = w.PaintBackgroundAndGraphs(frame);
    if (key != kAbortKey)
        w.PaintOverlays(frame);
    return key;
}

} // namespace

void TPlotWin::Animate(int slot, bool reverse, bool stopAtEnd, Real endTime) {
    // A real-time request counts for "@" only and for this one run.
    const bool realTimeWanted =
        std::exchange(WindowFlags[kFlagRealTime], std::uint8_t{0}) != 0 && slot == 0;
    if (slot < 0 || slot >= kAnimatedSlotCount || !GetHandle())
        return;
    if (realTimeWanted && stopAtEnd && GetVar(0) + kEndTimeMargin > endTime)
        return;
    const RealTimeScope realTimeRun(*this, realTimeWanted);
    const bool realTime = realTimeRun.Running();

    FormulaEngine& engine = Engine();
    const Real start = GetVar(0);
    AnimationSpeed = ValidAnimationSpeed(AnimationSpeed);
    AnimationPlan plan = PlanAnimation(Vars(), slot, reverse, AnimationSpeed, SliderSteps,
                                       LinkedSliders, TimeStep(*this));

    TClientDC window(*this);
    TMemoryDC frame(window);
    TBitmap bitmap(window, PlotArea.width, PlotArea.height);
    frame.SelectObject(bitmap);
    frame.SetBkColor(GetColour(ColourSlots[0]));
    RealTimeClock clock(ClockHundredths(), start);
    {
        TRun run(*this, kRunAnimation);
        ShowProgress(run, realTime ? kProgressAbortWithA : kProgressAnimationKeys);
        run.TakeFocus();
        run.TakeCapture();
        TFramePacer pacer(*this);
        // Ends with A, at the end time of a real-time run, or when the window goes.
        for (bool done = false; !done && GetHandle();) {
            pacer.WaitForFrame();
            StepAnimation(plan, engine.vars);
            if (TimeStepCalibrated && stopAtEnd && realTime && endTime < GetVar(0)) {
                SetRealPart(engine, 0, endTime);
                break;
            }
            if (realTime && TakeTimerTick(*this)) {
                SetRealPart(engine, 0, clock.Tick(ClockHundredths(), GetVar(0), plan.step[0]));
                TimeStepCalibrated = true;
            }
            DrawAnimationFrame(*this, frame, slot);
            RefreshChildWindows();
            const AnimationKey action =
                ApplyAnimationKey(PollKey(), plan, AnimationSpeed, realTime);
            done = action == AnimationKey::Stop;
            if (action == AnimationKey::Pause) {
                PaintOverlays(frame);
                CopyToWindow(*this, window, frame);
                done = !WaitForPauseEnd(*this);
            }
            if (!realTime || TimeStepCalibrated)
                CopyToWindow(*this, window, frame);
        }
    }
    frame.RestoreBitmap();
    InvalidateLayer(kGraphLayer);
    DrawPicture(window);
    UpdateMenuChecks(false);
    if (realTime)
        engine.vars.values[0].im = std::abs(plan.step[0]);
}

int TPlotWin::ShowMemberAndWait(const TDC& picture, int delay) {
    TClientDC window(*this);
    const TRect area = GetClientRect();
    window.BitBlt(0, 0, area.Width(), area.Height(), picture, 0, 0);
    window.Flush();
    // The delay lasts as long as the busy delay of as many units, slept through piece by piece
    // between polls (the longest takes a second or more); a key ends a piece at once.
    constexpr int kDelayPiece = 25;
    TFramePacer pacer(*this);
    for (int left = delay; left > 0; left -= kDelayPiece) {
        pacer.Pause(BusyDelaySpan(std::min(left, kDelayPiece)));
        if (!AnimationRunning() && PollKey() == kAbortKey)
            return kAbortKey;
    }
    return 0;
}

void TPlotWin::TakePhotos(int slot, bool reverse, int lastIndex) {
    if (slot < 0 || slot >= kAnimatedSlotCount)
        return;
    FormulaEngine& engine = Engine();
    const auto saved = Vars().values;
    const Real lower = Vars().lower[slot].re;
    Real step = 0;
    PhotoSeries series;
    series.wanted = std::clamp(lastIndex, 1, kMaxPhotoIndex) + 1;
    series.reverse = reverse;
    series.memoryBudget = PhotoMemoryBudget;
    series.playbackCaption = kProgressAbortWithA;
    series.begin = [&](int count) {
        const int last = count - 1;
        step = (Vars().upper[slot].re - lower) / last;
        if (step < 1e-16L)
            step = 1.0L / last;
    };
    series.draw = [&](TDC& frame, int k) {
        SetRealPart(engine, slot, lower + step * k);
        return DrawAnimationFrame(*this, frame, slot);
    };
    series.end = [&] { engine.vars.values = saved; };
    RunPhotoSeries(*this, series);
}
