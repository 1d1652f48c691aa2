#pragma once
// The one integrator of the vector-field trajectories (systems x' = f, y' = g, z' = h, traced
// implicit curves and surfaces, intersection and level curves): a Heun step on the field
// normalised by its length, and the run that repeats it until the end time, the edge of the
// view, a failed condition, a stationary point, a closed loop, a curve drawn before or the
// abort key.
#include <cstdint>
#include <numbers>

#include "base/SpaceGeometry.h"
#include "platform/Messages.h"

// A run never takes more steps than this, whatever its end time.
inline constexpr std::int64_t kMaxTrajectorySteps = 1'000'000;

// What a trajectory integrates: the field and the tests of a point. Time-dependent fields read
// the time t; the window's adaptor puts p and t into the formula variables.
class VectorField {
public:
    // The field at p; false when it is undefined there (or not finite).
    virtual bool Field(const Point3& p, Real t, Point3& v) = 0;
    // The run's conditions at p; a condition that cannot be evaluated lets the point pass.
    virtual bool Passes(const Point3& p, Real t) { return true; }
    // Whether Passes can answer false: a run asks once, and leaves Passes out of its steps
    // when a field without conditions says so.
    virtual bool HasConditions() const { return true; }
    // Whether the field's third component is always +0 (a system in the plane): a run asks
    // once, and its steps then leave out the third terms, with the same points.
    virtual bool Planar() const { return false; }
    // p's transformed point lies in the view box.
    virtual bool InView(const Point3& p) { return true; }

protected:
    ~VectorField() = default;
};

struct StepRules {
    bool autonomous = true;    // the field does not depend on t ("zeitabhängig" off)
    bool limits = true;        // "Grenzen setzen": a step out of the view ends the run
    bool mapped = false;       // the mapper's windows skip the view tests
    bool timeWindow = false;   // time windows have no stationary points or reversals
    bool criticalAngle = true; // a turn of more than 90 degrees within a step stops the curve
    Real zeroVector = 0.01L;   // world length below which a field vector counts as zero
};

struct StepOutcome {
    bool ok = true;     // the trajectory may continue
    bool stop = false;  // a stationary point or a reversal was met
    bool moved = false; // the point advanced to a new, defined place
};

// One step from p at time t. h is the signed step along the curve (autonomous) or in time; the
// step that would pass the time limit is shortened to end on it (h shrinks too) and is the last.
StepOutcome HeunStep(VectorField& field, const StepRules& rules, Point3& p, Real& t, Real& h,
                     Real limit);

// Whether the length of v lies below bound, exactly as sqrt(v . v) < bound decides it, mostly
// without the square root.
bool LengthBelow(const Point3& v, Real bound);

// The signed step of a run: the base step divided by a positive density, multiplied by the
// magnitude of a negative one; negative when the run goes back in time.
Real TrajectoryStepSize(Real baseStep, std::int16_t density, bool backwards);

struct RunSettings {
    StepRules rules;
    Real step = 0.1L; // signed
    Real endTime = 1;
    Real loopCheck = 0.5L;      // world distance to travel before the closing test
    Real loopTolerance = 0.07L; // taxicab world distance to the start that closes the loop
    bool flash = false;         // "Blitzlicht": one point per flash interval of time
    Real flashInterval = 2 * std::numbers::pi_v<Real>;
    std::int64_t maxSteps = kMaxTrajectorySteps;
};

// Receives the run as it goes. Defaults draw nothing and never abort.
class TrajectorySink {
public:
    // The run starts at p; false when its screen point lies outside the view (nothing runs).
    virtual bool Begin(const Point3& p, Real t) { return true; }
    // After every step: the point and time reached, and whether the point advanced (only then
    // is there a piece of curve to draw). Returns the key polled, kAbortKey to end the run.
    virtual int Stepped(const Point3& p, Real t, bool moved) { return 0; }
    // The loop closed at p: the closing step to the start may be drawn.
    virtual void Closed(const Point3& start) {}
    // Asked after every step: the run reached a curve drawn before it and ends there.
    virtual bool Joined() { return false; }
    // Asked now and then while a flash takes its many steps to the next point: the key polled,
    // kAbortKey to end the run there.
    virtual int Polled() { return 0; }

protected:
    ~TrajectorySink() = default;
};

enum class RunEnd : std::uint8_t {
    OutsideAtStart, // the start failed the view or a condition
    Ended,          // end time reached, view left or a condition failed
    Stationary,     // stationary point or reversal
    Closed,         // back at the start after a loop
    Joined,         // reached a curve drawn before
    Aborted,        // the abort key
    StepLimit,      // the step bound
};

struct RunResult {
    Point3 last;
    Real t = 0;
    RunEnd end = RunEnd::Ended;
    int key = 0;
    std::int64_t steps = 0;
};

// Integrates from start at t0 toward settings.endTime.
RunResult RunTrajectory(VectorField& field, const RunSettings& settings, const Point3& start,
                        Real t0, TrajectorySink& sink);

// The members of a family: parameter values from the minimum to the maximum in |steps| equal
// steps (one member, the minimum, when steps is 0).
struct FamilyPlan {
    bool family = false; // without a family the one member leaves the parameter alone
    int members = 1;
    Real minimum = 0;
    Real maximum = 0;

    static FamilyPlan Of(bool family, std::int16_t steps, Real minimum, Real maximum);
    // The i-th value; the last member takes the maximum exactly.
    Real Value(int i) const;
};

// Runs member(i) for every member while the keys stay 0, in a family after set(value); the
// last key.
template <typename SetParameter, typename Member>
int RunFamily(const FamilyPlan& plan, SetParameter set, Member member) {
    int key = 0;
    for (int i = 0; i < plan.members && key == 0; ++i) {
        if (plan.family)
            set(plan.Value(i));
        key = member(i);
    }
    return key;
}
