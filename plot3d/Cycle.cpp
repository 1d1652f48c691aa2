/*
 * Animates a value through its range in a blocking loop, one drawn frame per step. RunCycle
 * converts the starting value to a step number once and afterwards derives the value from that
 * number. NextCycleStep alone picks the following step and turns the direction at the ends.
 */
#include "plot3d/Cycle.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/NumberHelpers.h"
#include "framework/docwin/FileMsgWin.h"
#include "graphcore/AnimationSteps.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/Messages.h"
#include "platform/Run.h"

namespace {

constexpr int kMaxCycleSteps = 1000000;
constexpr int kSpace = ' ';

// The step of value in n steps over the range, within 0..n.
int StepOf(Real lower, Real value, Real upper, int n) {
    const Real k = (value - lower) * n / (upper - lower);
    // An empty range divides by zero and starts at step 0.
    if (!std::isfinite(k))
        return 0;
    return std::clamp<int>(RoundToInt(std::clamp<Real>(k, 0, n)), 0, n);
}

} // namespace

int NextCycleStep(int k, int n, int& direction, bool reverse) {
    k += direction;
    if (k < 0) {
        // With n = 5, going down from 0 leads to 1, so the end is not shown twice; min covers n =
        // 0.
        k = reverse ? std::min(1, n) : n;
        if (reverse)
            direction = 1;
    }
    if (k > n) {
        k = reverse ? std::max(n - 1, 0) : 0;
        if (reverse)
            direction = -1;
    }
    return k;
}

void RunCycle(TPlotWin& w, Real& lower, Real& value, Real& upper, bool reverse) {
    if (!w.GetHandle())
        return;
    const int n = std::clamp<int>(w.SliderSteps, 1, kMaxCycleSteps);
    const Real step = (upper - lower) / n;
    int k = StepOf(lower, value, upper, n);
    TClientDC window(w);
    {
        TRun run(w, kRunAnimation);
        run.TakeFocus();
        run.TakeCapture();
        w.ShowProgress(run, kProgressAbortWithA);
        TFramePacer pacer(w);
        int direction = 1;
        for (int key = 0; key != kAbortKey && w.GetHandle();) {
            pacer.WaitForFrame(PhotoDelaySpan(w.PhotoDelay));
            // Derived from k, not added up, so rounding errors do not accumulate.
            value = lower + k * step;
            w.InvalidateLayer(kComposedLayer);
            w.DrawPicture(window);
            window.Flush(); // seen for the whole wait
            // Advanced before the key is read: if Space comes at 5 going up, 6 is still shown,
            // then 5.
            k = NextCycleStep(k, n, direction, reverse);
            key = w.PollKey();
            if (key == kSpace)
                direction = -direction;
            ApplyPhotoDelayKey(key, w.PhotoDelay);
        }
    }
}
