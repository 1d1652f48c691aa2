// Parameter animation and photo series: modal loops on the user-interface thread that draw
// every frame off-screen, copy it to the window in one piece and poll the keyboard between
// frames.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "graphcore/AnimationSteps.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/Messages.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr UINT kRealTimeTimer = 476;
constexpr UINT kRealTimeMilliseconds = 50;
constexpr int kProgressAnimationKeys = 5; // "A=Abbruch P=Pause S=Schneller L=Langsamer"
constexpr Real kEndTimeMargin = 1e-13L;
constexpr Real kFirstTimeStep = 0.1L;
constexpr int kSpaceKey = ' ';
constexpr int kPauseKey = 'P';
constexpr ErrorCode kErrLowMemory = 3; // "wenig Speicher...Probleme!"
// The photos of one series together take at most this much memory.
constexpr std::int64_t kPhotoMemoryBudget = std::int64_t{1} << 30;
constexpr std::int64_t kBytesPerPixel = 4;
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

void CopyToWindow(TPlotWin& w, TDC& window, const TDC& frame) {
    window.BitBlt(0, 0, w.PlotArea.width, w.PlotArea.height, frame, 0, 0, SRCCOPY);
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

// The photos the series can have: up to last + 1, fewer when memory runs short.
std::vector<TBitmap> MakePhotoBitmaps(const TDC& dc, int width, int height, int last) {
    const std::int64_t bytes =
        std::max<std::int64_t>(std::int64_t{width} * height, 1) * kBytesPerPixel;
    const std::int64_t fitting = std::max<std::int64_t>(kPhotoMemoryBudget / bytes, 2);
    const int count = static_cast<int>(std::min<std::int64_t>(last + 1, fitting));
    std::vector<TBitmap> photos;
    photos.reserve(count);
    for (int k = 0; k < count; ++k) {
        TBitmap photo(dc, width, height);
        if (photo.Width() != width || photo.Height() != height)
            break;
        photos.push_back(std::move(photo));
    }
    return photos;
}

// One frame into the memory context: background, boxes, implicit curves searched again, graphs and
// (unless the drawing was stopped with A) the overlays; the key that stopped the graphs, or 0.
int DrawAnimationFrame(TPlotWin& w, TDC& frame, int slot) {
    w.PaintPicture(frame);
    frame.SetBkColor(w.GetColour(w.ColourSlots[0]));
    w.RecomputeBoxes();
    w.InvalidateImplicitTraces(slot);
    const int key = w.PaintGraphs(frame);
    if (key != kAbortKey)
        w.PaintOverlays(frame);
    return key;
}

} // namespace

void TPlotWin::Animate(int slot, bool reverse, bool stopAtEnd, Real endTime) {
    // A real-time request counts for "@" only and for this one run.
    bool realTime = WindowFlags[kFlagRealTime] != 0 && slot == 0;
    WindowFlags[kFlagRealTime] = 0;
    if (slot < 0 || slot >= kAnimatedSlotCount || !GetHandle())
        return;
    if (realTime && stopAtEnd && GetVar(0) + kEndTimeMargin > endTime)
        return;
    if (realTime && !SetTimer(kRealTimeTimer, kRealTimeMilliseconds))
        realTime = false;
    WindowFlags[kFlagRealTime] = realTime ? 1 : 0;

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
    AnimationRunning = true;
    SetProgressCaption(realTime ? kProgressAbortWithA : kProgressAnimationKeys);
    RealTimeClock clock(ClockHundredths(), start);
    SetFocus();
    SetCapture();
    {
        TModalLoop modal(*this);
        // Ends with A, at the end time of a real-time run, or when the window goes.
        for (bool done = false; !done && GetHandle();) {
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
    ReleaseCapture();
    AnimationRunning = false;
    frame.RestoreBitmap();
    InvalidateLayer(kGraphLayer);
    DrawPicture(window);
    SetCaption(false);
    UpdateMenuChecks(false);
    if (realTime) {
        KillTimer(kRealTimeTimer);
        engine.vars.values[0].im = std::abs(plan.step[0]);
    }
    WindowFlags[kFlagRealTime] = 0;
}

void TPlotWin::TakePhotos(int slot, bool reverse, int lastIndex) {
    if (slot < 0 || slot >= kAnimatedSlotCount || !GetHandle())
        return;
    TClientDC window(*this);
    std::vector<TBitmap> photos = MakePhotoBitmaps(window, PlotArea.width, PlotArea.height,
                                                   std::clamp(lastIndex, 1, kMaxPhotoIndex));
    if (photos.size() < 2) {
        ShowError(kErrLowMemory);
        return;
    }
    const int last = static_cast<int>(photos.size()) - 1;
    FormulaEngine& engine = Engine();
    const auto saved = Vars().values;
    const Real lower = Vars().lower[slot].re;
    Real step = (Vars().upper[slot].re - lower) / last;
    if (step < 1e-16L)
        step = 1.0L / last;
    const std::string total = std::to_string(last + 1);
    SetFocus();
    SetCapture();
    TMemoryDC frame(window);
    {
        TModalLoop modal(*this);
        int key = 0;
        for (int k = 0; k <= last && key != kAbortKey; ++k) {
            frame.SelectObject(photos[k]);
            SetRealPart(engine, slot, lower + step * k);
            key = DrawAnimationFrame(*this, frame, slot);
            SetCaption(std::to_string(k + 1) + std::string(LoadStringRes(kStrPhotosTaken)) + total);
        }
        if (key != kAbortKey) {
            SetProgressCaption(kProgressAbortWithA);
            PhotoPlayer player(last, reverse);
            // Ends with A or when the window goes.
            while (GetHandle()) {
                frame.SelectObject(photos[player.Next()]);
                CopyToWindow(*this, window, frame);
                if (PhotoDelay > 0)
                    BusyDelay(std::min(PhotoDelay, kMaxPhotoDelay));
                key = PollKey();
                if (key == kAbortKey)
                    break;
                if (key == kSpaceKey)
                    player.Turn();
                ApplyPhotoDelayKey(key, PhotoDelay);
            }
        }
    }
    engine.vars.values = saved;
    SetCaption(false);
    ReleaseCapture();
    frame.RestoreBitmap();
    photos.clear();
    InvalidateLayer(kComposedLayer);
    DrawPicture(window);
    SetCaption(false);
    UpdateMenuChecks(false);
}
