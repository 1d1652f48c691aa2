#pragma once
// Draws a trajectory run as it goes: the pen comes down where a point is visible and defined
// (after the window's map) and lifts where it is not, so that no piece joins across a gap;
// steps go to the drawing context as segments, dots or PiCTeX curve points, in follow mode also
// straight into the window, or become rows of a value table.
#include <cstdint>
#include <optional>
#include <string>

#include "graphcore/FieldTrajectory.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/Messages.h"
#include "platform/Run.h"

class TPlotWin;
class TraceInk;
struct PlotItem;

// The pause of follow mode after every step of a run: as long as a busy wait of 100 sine
// evaluations per unit of the window's step delay takes on this machine (the delay bounded, so
// that a stored value cannot stall the window), slept through, so that the user follows the
// curve at the pace the delay sets while the processor stays free; a key ends a pause at once.
class FollowPause {
public:
    explicit FollowPause(TPlotWin& w);
    // After a step: the pause in follow mode, none otherwise.
    void AfterStep();

private:
    TPlotWin& w_;
    TFramePacer pacer_;
};

// The keys of a drawing loop: polled after every step while the user follows the curve, else
// when the run says a look is due (TRun::PollDue), so that A still ends the run at once. Nothing is
// polled while an animation draws: it reads the keys itself (TZEBWin::PollStepKey). A redraw for a
// parameter's slider has no such loop: its loops still poll for A alone, so that A ends them.
class StepKeys {
public:
    explicit StepKeys(TPlotWin& w);
    // The key pressed, or 0.
    int Poll();

private:
    TPlotWin& w_;
    // The run is a long loop of the window's handler: its input waits for the polls.
    TRun busy_;
};

// The pen of a run on its drawing context and, in follow mode, on the window itself (opened only
// then); both get their pens back when the run ends.
class RunDevices {
public:
    RunDevices(TPlotWin& w, TDC& dc, const TPen& pen);
    ~RunDevices();
    RunDevices(const RunDevices&) = delete;
    RunDevices& operator=(const RunDevices&) = delete;
    TDC* Window() { return window_ ? &*window_ : nullptr; }

private:
    TDC& dc_;
    std::optional<TClientDC> window_;
};

struct TrajectoryOutput {
    TDC& dc;
    TDC* window = nullptr;        // follow mode's second device
    std::string* table = nullptr; // rows instead of drawing
    int width = 10;
    int decimals = 5;
    int colour = 0;  // palette index of the pen, for dots
    int dotSize = 0; // flash dots
    // The ink of the traced curve's runs while its components are searched: the run inks its
    // pixels and, when it may end early, ends where it reaches an earlier run's ink.
    TraceInk* ink = nullptr;
    bool endAtInk = false;
};

class TrajectoryPainter final : public TrajectorySink {
public:
    TrajectoryPainter(TPlotWin& w, int entry, const TrajectoryOutput& out);

    bool Begin(const Point3& p, Real t) override;
    int Stepped(const Point3& p, Real t, bool moved) override;
    void Closed(const Point3& start) override;
    bool Joined() override { return joined_; }
    int Polled() override { return PollKey(); }
    // Ends a pending PiCTeX curve.
    void Finish();

private:
    // The point through the window's map; false where it is undefined or not finite.
    bool Map(Point3& p) const;
    bool VisibleAt(const Point3& p) const;
    void PenDown(const Point3& m, Real t);
    void PenUp();
    void Step(const Point3& m, const Point3& p, Real t);
    void Row(const Point3& m, Real t);
    int PollKey();
    // Inks the way to the mapped point m; false when its pixel lies outside the picture.
    void Ink(const Point3& m, bool begin);

    TPlotWin& w_;
    StepKeys keys_;
    FollowPause pause_;
    const PlotItem& entry_;
    TrajectoryOutput out_;
    bool penDown_ = false;
    bool componentsAgainstT_ = false;
    bool timeWindowSteps_ = false;
    // The run is drawn into a 3-D picture, where the scene's box and its surfaces hide points;
    // a time window or a value table shows the whole solution within its entry's box.
    bool scenePicture_ = false;
    Point2 previous_;  // screen point of the last drawn step
    Point3 previousP_; // model point and its mapped point before the step
    Point3 previousM_;
    Real previousT_ = 0;
    std::int32_t startClock_ = 0;
    bool inked_ = false; // the ink holds the run's way up to (inkX_, inkY_)
    int inkX_ = 0;
    int inkY_ = 0;
    bool joined_ = false;
};
