#pragma once
// Solutions of dy/dx = F(x, y) with a fixed step: Euler, modified Euler (Heun) and the classic
// Runge-Kutta method, and the run that repeats a step until the solution leaves the view, F
// fails, the step count is done or the abort key is pressed.
#include <cstdint>

#include "base/PlaneGeometry.h"
#include "base/SmallRecords.h"

enum class DyDxMethod : std::int16_t { Euler = 0, ModifiedEuler = 1, RungeKutta = 2 };

// The method a stored code stands for: 0 Euler, 1 modified Euler, any other Runge-Kutta.
DyDxMethod DyDxMethodOf(std::int16_t code);

// The slope F; the window's adaptor puts x and y into the formula variables.
class SlopeField {
public:
    // F(x, y); false when it is undefined there.
    virtual bool Slope(Real x, Real y, Real& k) = 0;

protected:
    ~SlopeField() = default;
};

// One step of width H (negative: to the left) from p. False when F is undefined or not finite
// on the way, or, with the infinite-slope test, when two increments of opposite sign and large
// product show that the step crossed a vertical asymptote; p may then hold a partial step.
bool DyDxStep(SlopeField& slope, DyDxMethod method, Point2& p, Real H, bool infiniteSlope);

// Where a point lies relative to the view box, bounds included as inside.
enum class ViewSide : std::int16_t { Inside = 0, AboveOrBelow = 1, LeftOrRight = 2 };
ViewSide SideOfView(const Rect4& box, const Point2& p);

// A run with an unlimited step count stops after this many steps all the same.
inline constexpr std::int64_t kMaxDyDxSteps = 10'000'000;

struct DyDxRunSettings {
    DyDxMethod method = DyDxMethod::Euler;
    Real step = 0.1L;
    bool infiniteSlope = true;  // "Unendliche Steigung"
    std::int32_t stepCount = 1; // at most this many steps when 2 or more, else unlimited
    std::int64_t maxSteps = kMaxDyDxSteps;
};

// Receives the points of a run.
class DyDxSink {
public:
    // After every good step: the new point. False ends the run (the solution left the view for
    // good).
    virtual bool Stepped(const Point2& p) = 0;
    // Polled after every step; kAbortKey ('A') ends the run.
    virtual int PollKey() { return 0; }

protected:
    ~DyDxSink() = default;
};

struct DyDxRunResult {
    Point2 last;
    std::int32_t steps = 0; // steps completed (the step count to store)
    int key = 0;
};

// Steps from start until F fails, the sink ends the run, x stops advancing, the count is done
// or the key 'A' is polled. going is false when the start already ends the run.
DyDxRunResult RunDyDx(SlopeField& slope, const DyDxRunSettings& settings, const Point2& start,
                      bool going, DyDxSink& sink);
