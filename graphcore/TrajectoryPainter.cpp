/*
 * Turns the steps of an integration run into output, and paces and interrupts that run.
 * RunTrajectory gets the painter as its sink: Begin takes the start, Stepped the points after it,
 * Closed the return to the start, and Finish must follow the run. A point goes from model to
 * mapped to screen coordinates, and the pen state decides whether it starts a piece or extends
 * one. The previous model and mapped points are replaced only after a step is drawn, because
 * drawing it needs both ends.
 */
#include "graphcore/TrajectoryPainter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Clock.h"
#include "base/SpaceGeometry.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TraceInk.h"

namespace {

// Follow mode waits at most this many units of delay per step.
constexpr std::int32_t kMaxFollowDelay = 10'000;
constexpr int kFollowRoundsPerUnit = 100;
// A run of the level-curve window ends after this many hundredths of a second.
constexpr std::int32_t kLevelRunHundredths = 10;
// Intersection curves of two surfaces list x, y, z without the time.
using type_code::kIntersectionCurve;

bool IsSystem(int type) {
    return type == kTypeSystem2 || type == type_code::kSpaceSystem;
}

// The busy wait of follow mode that a pause lasts as long as: the sine of a fixed angle,
// evaluated again and again.
void SineRounds(std::int64_t rounds) {
    // volatile keeps the compiler from dropping the repeated sine, which would leave nothing to
    // measure.
    volatile Real angle = 0.123456789L;
    [[maybe_unused]] volatile Real discarded = 0;
    for (std::int64_t i = 0; i < rounds; ++i)
        discarded = std::sin(angle);
}

std::chrono::nanoseconds FollowDelaySpan(std::int32_t delay) {
    constexpr int kMeasuredUnits = 50; // one unit alone lasts too short to measure
    // Measured once, on the first call, then scaled: a delay of 200 lasts 200 / 50 = 4 times the
    // measured span. A negative delay gives no pause.
    static const std::chrono::nanoseconds measured =
        ShortestRunTime([] { SineRounds(std::int64_t{kFollowRoundsPerUnit} * kMeasuredUnits); });
    return measured * std::clamp(delay, 0, kMaxFollowDelay) / kMeasuredUnits;
}

} // namespace

StepKeys::StepKeys(TPlotWin& w) : w_(w), busy_(w) {}

int StepKeys::Poll() {
    if (w_.RedrawForParameter()) // only A: the slider's own keys wait for the end of the redraw
        return (w_.Follow != 0 || TRun::PollDue()) && w_.TakeAbortKey() ? kAbortKey : 0;
    if (w_.Follow == 0)
        return w_.PollStepKey();
    return w_.AnimationRunning() ? 0 : w_.PollKey(); // following: a look after every step
}

RunDevices::RunDevices(TPlotWin& w, TDC& dc, const TPen& pen) : dc_(dc) {
    dc.SelectObject(pen);
    if (w.Follow != 0) {
        window_.emplace(w);
        window_->SelectObject(pen);
    }
}

// This body runs before window_ is destroyed, so the window's context still exists when its pen
// goes back.
RunDevices::~RunDevices() {
    dc_.RestorePen();
    if (window_)
        window_->RestorePen();
}

FollowPause::FollowPause(TPlotWin& w) : w_(w), pacer_(w) {}

void FollowPause::AfterStep() {
    if (w_.Follow != 0)
        pacer_.Pause(FollowDelaySpan(w_.TrajectoryDelay));
}

TrajectoryPainter::TrajectoryPainter(TPlotWin& w, int entry, const TrajectoryOutput& out)
    : w_(w), keys_(w), pause_(w), entry_(w.Inventory[entry]), out_(out) {
    componentsAgainstT_ = w.ProjectionMode == w.Dimension + kProjectTimeX;
    timeWindowSteps_ = w.Follow != 0 && w.Flash == 0 && IsSystem(entry_.type);
    scenePicture_ = w.Dimension == kDimension3D && w.TimeWindow == 0 && out.table == nullptr;
    if (w.LevelCurveMode != 0)
        startClock_ = ClockHundredths();
}

bool TrajectoryPainter::Map(Point3& p) const {
    return w_.MapPointByDimension(p) && Finite(p);
}

bool TrajectoryPainter::VisibleAt(const Point3& p) const {
    if (w_.Dimension != kDimension3D)
        return true;
    const bool inEntryBox = w_.LevelAxisSlot > 0 || entry_.ContainsPoint(p);
    return inEntryBox && (!scenePicture_ || w_.IsPointVisible(p));
}

bool TrajectoryPainter::Begin(const Point3& p, Real t) {
    previousP_ = p;
    previousT_ = t;
    Point3 m = p;
    if (!Map(m))
        return false;
    Point2 screen;
    w_.TransformPoint(m, screen, t);
    if (!w_.InView(screen.x, screen.y))
        return false;
    Ink(m, true);
    // A start hidden in the 3-D scene leaves the pen up but still returns true; the pen comes down
    // at the first visible step. An undefined start, or one out of view, returns false above.
    if (!scenePicture_ || w_.IsPointVisible(p))
        PenDown(m, t);
    previousM_ = m;
    return true;
}

void TrajectoryPainter::PenDown(const Point3& m, Real t) {
    w_.TransformPoint(m, previous_, t);
    penDown_ = true;
    // In plain drawing only the screen point is stored, as the start of the next step's segment.
    // Tables, PiCTeX and flash dots must put the point out here, or each piece would lack its
    // first point.
    if (out_.table != nullptr) {
        Row(m, t);
    } else if (w_.PictexRunning()) {
        // The curve starts at this point, so its first step is not lost.
        w_.Pictex.PictexBeginCurve();
        w_.Pictex.PictexCurvePoint(previous_);
    } else if (w_.Flash != 0) {
        w_.PlotPixel(out_.dc, previous_, out_.colour, out_.dotSize);
        if (w_.Follow != 0 && out_.window != nullptr)
            w_.PlotPixel(*out_.window, previous_, out_.colour, out_.dotSize);
    }
}

void TrajectoryPainter::PenUp() {
    // Testing penDown_ pairs each curve end with one begin, however often the pen is lifted.
    if (penDown_ && out_.table == nullptr && w_.PictexRunning())
        w_.Pictex.PictexEndCurve();
    penDown_ = false;
}

int TrajectoryPainter::Stepped(const Point3& p, Real t, bool moved) {
    Point3 m = p;
    const bool visible = VisibleAt(p) && Map(m);
    if (!visible) {
        PenUp();
        inked_ = false;
    } else if (moved) {
        w_.Engine().vars.values[kSlotT].re = t;
        if (!penDown_)
            PenDown(m, t);
        else
            Step(m, p, t);
        Ink(m, false);
    }
    const int key = PollKey();
    pause_.AfterStep();
    // When VisibleAt fails, m is still the unmapped p. Step reads previousM_ only with the pen
    // down, and the call that lowers the pen stores a mapped point here first.
    previousP_ = p;
    previousM_ = m;
    previousT_ = t;
    return key;
}

void TrajectoryPainter::Step(const Point3& m, const Point3& p, Real t) {
    if (out_.table != nullptr)
        Row(m, t);
    else if (componentsAgainstT_)
        w_.DrawComponentSegments(out_.dc, out_.window, previousT_, m, previousM_);
    else
        w_.DrawStepSegment(out_.dc, out_.window, m, previous_, out_.colour, out_.dotSize);
    if (timeWindowSteps_)
        w_.TimeWindowsStep(previousT_, t, previousP_, p, out_.colour);
}

void TrajectoryPainter::Closed(const Point3& start) {
    Point3 m = start;
    // With the pen up, the closing segment would cross a gap.
    if (!penDown_ || w_.TimeWindow != 0 || !Map(m))
        return;
    // No time is passed in, so the row uses T as the last visible step left it.
    if (out_.table != nullptr)
        Row(m, w_.GetVar(kSlotT));
    else
        w_.DrawStepSegment(out_.dc, out_.window, m, previous_, out_.colour, out_.dotSize);
}

void TrajectoryPainter::Row(const Point3& m, Real t) {
    std::string& table = *out_.table;
    if (w_.Dimension != kDimension3D)
        w_.FormatTableRow(table, out_.width, out_.decimals, t, m.x, &m.y, nullptr, false);
    else if (entry_.type == kIntersectionCurve)
        w_.FormatTableRow(table, out_.width, out_.decimals, m.x, m.y, &m.z, nullptr, false);
    else
        w_.FormatTableRow(table, out_.width, out_.decimals, t, m.x, &m.y, &m.z, false);
}

int TrajectoryPainter::PollKey() {
    int key = keys_.Poll();
    // The time limit replaces whatever key was read and looks to the run like an abort. At exactly
    // 10 hundredths the run still goes on.
    if (w_.LevelCurveMode != 0 && ClockHundredths() - startClock_ > kLevelRunHundredths)
        key = kAbortKey;
    return key;
}

void TrajectoryPainter::Ink(const Point3& m, bool begin) {
    if (out_.ink == nullptr)
        return;
    Point2 q;
    w_.TransformPoint(m, q, 0);
    TPoint pixel;
    const bool inPicture =
        std::isfinite(q.x) && std::isfinite(q.y) && w_.WorldToPixel(q.x, q.y, pixel);
    // The ink counts pixels from the corner of the view area: pixel 130 with the area's left at
    // 100 is column 30.
    const int x = pixel.x - w_.View.area.left;
    const int y = pixel.y - w_.View.area.top;
    if (begin) {
        out_.ink->BeginRun(x, y);
    } else if (inPicture && inked_) {
        // The first point after a gap draws no line, since inked_ is still false there; it only
        // becomes the start of the next one.
        out_.ink->Line(inkX_, inkY_, x, y);
        joined_ = out_.endAtInk && out_.ink->ReachesEarlierRun(x, y);
    }
    inked_ = inPicture;
    inkX_ = x;
    inkY_ = y;
}

void TrajectoryPainter::Finish() {
    PenUp();
}
