#include "plot3d/SlowDrawing.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/Plot11Win.h"
#include "platform/DC.h"
#include "platform/Messages.h"
#include "platform/Run.h"

using namespace type_code;

namespace {

bool IsSingleLine(const PlotItem& e) {
    return e.type == kSpaceCurve || e.type == kSpaceSegment;
}

// The range of the running variable of a line of the direction, and of the held one.
RealRange RunningRange(const PlotItem& e, int direction) {
    return direction == kAlongFirst ? RealRange{e.rangeMin1, e.rangeMax1}
                                    : RealRange{e.rangeMin2, e.rangeMax2};
}
RealRange HeldRange(const PlotItem& e, int direction) {
    return RunningRange(e, direction == kAlongFirst ? kAlongSecond : kAlongFirst);
}

// The value k of n even steps over the range, the last exactly at its upper end.
Real StepValue(const RealRange& r, int k, int n) {
    return k == n ? r.to : r.from + k * ((r.to - r.from) / n);
}

// A line drawn within this is drawn whole before the keys are looked at.
constexpr std::chrono::milliseconds kQuickLine{100};

// The user stopped the drawing: A taken now, or taken before by this run or a run of its
// command (a look at the keys inside an evaluation also takes it). An animation leaves the keys,
// and with them the A its run took, to its own loop.
bool Stopped(TPlot11Win& w) {
    if (w.AnimationRunning())
        return false;
    if (const TRun* run = TRun::Of(w); run && run->Aborted())
        return true;
    return w.PollStepKey() == kAbortKey;
}

} // namespace

int BoundedCount(int count, int limit) {
    return std::clamp(count, 1, limit);
}

int DrawSlowLine(TPlot11Win& w, TDC& dc, int entry, int direction, int samples, Real held) {
    const PlotItem& e = w.Inventory[entry];
    const bool dashed = e.type == kSpaceCurve && e.curvePoints2 < 0;
    const bool tex = w.PictexRunning();
    const RealRange run = RunningRange(e, direction);
    const int m = BoundedCount(samples, kMaxLineSamples);
    bool down = false; // the previous sample is joined to the next one
    Point2 previous;
    int key = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i <= m; ++i) {
        // A line of slow samples (each with its hidden-point test) looks at the keys between
        // its samples; a quick line is drawn whole.
        if (std::chrono::steady_clock::now() - start > kQuickLine && Stopped(w)) {
            key = kAbortKey;
            break;
        }
        const Real s = StepValue(run, i, m);
        Point3 p;
        const bool ok = direction == kAlongFirst ? w.ProjectSurfacePoint(entry, p, s, held)
                                                 : w.ProjectSurfacePoint(entry, p, held, s);
        const bool drawn = ok && (dashed || w.IsPointVisible(p));
        const Point2 q = w.ProjectPoint(p);
        const bool shown = drawn && w.InView(q.x, q.y);
        if (tex) {
            if (shown && !down)
                w.Pictex.PictexBeginCurve();
            if (shown)
                w.Pictex.PictexCurvePoint(q);
            else if (down)
                w.Pictex.PictexEndCurve();
        } else if (shown && down) {
            w.DrawSegment(dc, previous, q, false);
        }
        down = shown;
        previous = q;
        if (dashed && i % 2 == 1) {
            if (tex && down)
                w.Pictex.PictexEndCurve();
            down = false;
        }
    }
    if (tex && down)
        w.Pictex.PictexEndCurve();
    return key;
}

int DrawSlowLines(TPlot11Win& w, TDC& dc, int entry, int direction,
                  const std::function<void()>& afterLine) {
    const TRun busy(w); // the lines are drawn in a loop that polls the keys
    const TFuncWin::SavedVariables saved(w);
    const PlotItem& e = w.Inventory[entry];
    const TPen pen = w.MakePen(e.pen);
    dc.SelectObject(pen);
    const int rows = BoundedCount(e.meshDivisions1, kMaxLinesPerDirection);
    const int columns = BoundedCount(e.meshDivisions2, kMaxLinesPerDirection);
    const int samples = direction == kAlongFirst ? e.curvePoints1 : std::abs(e.curvePoints2);
    const RealRange held = HeldRange(e, direction);
    // A space curve or segment is one line, held at the upper bound.
    const int lines = IsSingleLine(e) ? 0 : (direction == kAlongFirst ? columns : rows);
    const FamilyPlan family =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    const int letter = e.familyLetter;
    const int key = RunFamily(
        family, [&](Real value) { w.SetVar(letter, value); },
        [&](int) {
            for (int i = 0; i <= lines; ++i) {
                const Real s = lines == 0 ? held.to : StepValue(held, i, lines);
                const bool stopped =
                    DrawSlowLine(w, dc, entry, direction, samples, s) != 0 || Stopped(w);
                if (afterLine)
                    afterLine();
                if (stopped)
                    return kAbortKey;
            }
            return 0;
        });
    dc.RestorePen();
    return key == kAbortKey ? kAbortKey : 0;
}
