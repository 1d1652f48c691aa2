// Trajectories of vector fields: the normalised Heun step, the runs with their endings (end
// time, view, stationary points, reversals, closed loops, the abort key, the step bound) and
// families.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "base/GeometryConstants.h"
#include "graphcore/FieldTrajectory.h"

namespace {

using geometry::kPi;

// A field from a function; the view is |x|, |y| <= viewHalf.
template <typename F>
struct LambdaField : VectorField {
    explicit LambdaField(F f, Real viewHalf = 1e9) : f(f), viewHalf(viewHalf) {}
    bool Field(const Point3& p, Real t, Point3& v) override { return f(p, t, v); }
    bool InView(const Point3& p) override {
        return std::fabs(p.x) <= viewHalf && std::fabs(p.y) <= viewHalf;
    }
    F f;
    Real viewHalf;
};

// Records the drawn points; answers 'A' at the step abortAt.
struct TrajectoryRecorder : TrajectorySink {
    int Stepped(const Point3& p, Real t, bool moved) override {
        ++steps;
        if (moved)
            drawn.push_back(p);
        return steps == abortAt ? kAbortKey : 0;
    }
    void Closed(const Point3& start) override {
        closedAt = start;
        ++closings;
    }
    // Between the steps of a flash: 'A' at the poll pollAbortAt.
    int Polled() override { return ++polls == pollAbortAt ? kAbortKey : 0; }
    std::vector<Point3> drawn;
    int steps = 0;
    int abortAt = -1;
    int polls = 0;
    int pollAbortAt = -1;
    int closings = 0;
    Point3 closedAt;
};

auto Constant(Point3 c) {
    return [c](const Point3&, Real, Point3& v) {
        v = c;
        return true;
    };
}

// Unit circle as a stable limit cycle, run counter-clockwise.
auto LimitCycle() {
    return [](const Point3& p, Real, Point3& v) {
        const Real g = 1 - p.x * p.x - p.y * p.y;
        v = {-p.y + p.x * g, p.x + p.y * g, 0};
        return true;
    };
}

// Settings as a window with a pixel of world width w gives them.
RunSettings PixelSettings(Real w) {
    RunSettings s;
    s.step = w;
    s.rules.zeroVector = 0.1L * w;
    s.loopTolerance = 0.7L * w;
    s.loopCheck = 5 * w;
    s.endTime = 1e18L;
    return s;
}

TEST(FieldTrajectoryTest, StepLengthIsNormalisedOnlyForAutonomousFields) {
    struct Case {
        bool autonomous;
        Point3 expected;
        Real dt;
    };
    for (const Case& c : {Case{true, {0.06L, 0.08L, 0}, 0.1L / 5}, // 0.1 along the curve
                          Case{false, {0.05L, 0.2L / 3, 0}, 0.1L / 6}}) {
        LambdaField f(Constant({3, 4, 0}));
        StepRules rules;
        rules.autonomous = c.autonomous;
        Point3 p;
        Real t = 0, h = 0.1L;
        const StepOutcome o = HeunStep(f, rules, p, t, h, 100);
        EXPECT_TRUE(o.ok && o.moved && !o.stop);
        EXPECT_NEAR(double(p.x), double(c.expected.x), 1e-15);
        EXPECT_NEAR(double(p.y), double(c.expected.y), 1e-15);
        EXPECT_NEAR(double(t), double(c.dt), 1e-15);
    }
}

TEST(FieldTrajectoryTest, LastStepEndsExactlyAtTheEndTime) {
    for (const Real end : {Real(1), Real(-1)}) {
        LambdaField f(Constant({1, 0, 0}));
        RunSettings s;
        s.rules.autonomous = false; // x = t, in time steps of h / 2
        s.step = end > 0 ? 0.3L : -0.3L;
        s.endTime = end;
        TrajectoryRecorder sink;
        const RunResult r = RunTrajectory(f, s, {}, 0, sink);
        EXPECT_EQ(r.end, RunEnd::Ended);
        EXPECT_EQ(r.t, end);
        EXPECT_NEAR(double(r.last.x), double(end), 1e-15);
        ASSERT_FALSE(sink.drawn.empty());
        EXPECT_EQ(sink.drawn.back(), r.last); // the shortened step is drawn too
    }
}

TEST(FieldTrajectoryTest, EndTimeBehindTheStartLeavesThePoint) {
    LambdaField f(Constant({1, 0, 0}));
    RunSettings s;
    s.endTime = -5; // behind a forward run
    TrajectoryRecorder sink;
    const RunResult r = RunTrajectory(f, s, {}, 0, sink);
    EXPECT_EQ(r.end, RunEnd::Ended);
    EXPECT_EQ(r.last, (Point3{}));
    EXPECT_EQ(r.t, 0);
    EXPECT_TRUE(sink.drawn.empty());
}

TEST(FieldTrajectoryTest, LimitCycleClosesAfterTravelAndNoEarlier) {
    const Real w = 0.01L;
    LambdaField f(LimitCycle());
    TrajectoryRecorder sink;
    const Point3 start{1, 0, 0};
    const RunResult r = RunTrajectory(f, PixelSettings(w), start, 0, sink);
    EXPECT_EQ(r.end, RunEnd::Closed);
    EXPECT_EQ(sink.closings, 1);
    EXPECT_EQ(sink.closedAt, start);
    EXPECT_LT(TaxicabDistance3(r.last, start), 0.7L * w);
    // One turn of length 2 pi at steps of one pixel.
    EXPECT_NEAR(double(r.steps), double(2 * kPi / w), 3);

    // The same field time-dependent: no closing test, the run goes on to its end time.
    RunSettings timed = PixelSettings(w);
    timed.rules.autonomous = false;
    timed.endTime = 4 * kPi;
    const RunResult rt = RunTrajectory(f, timed, start, 0, sink);
    EXPECT_EQ(rt.end, RunEnd::Ended);
    EXPECT_EQ(rt.t, 4 * kPi);
}

TEST(FieldTrajectoryTest, CurveThatNeverClosesStopsAtTheStepBound) {
    // From inside the cycle the curve winds out towards it and never meets its start again.
    LambdaField f(LimitCycle());
    RunSettings s = PixelSettings(0.01L);
    s.maxSteps = 20000;
    TrajectoryRecorder sink;
    const RunResult r = RunTrajectory(f, s, {0.5L, 0, 0}, 0, sink);
    EXPECT_EQ(r.end, RunEnd::StepLimit);
    EXPECT_EQ(r.steps, 20000);
    EXPECT_NEAR(double(std::hypot(r.last.x, r.last.y)), 1, 1e-3);
}

TEST(FieldTrajectoryTest, StationaryPointsAndReversals) {
    // x' = 0.05 - x: one step of 0.1 overshoots the rest point and the field turns round.
    auto toRest = [](const Point3& p, Real, Point3& v) {
        v = {0.05L - p.x, 0, 0};
        return true;
    };
    struct Case {
        Point3 start;
        bool criticalAngle;
        RunEnd end;
        std::int64_t steps;
    };
    for (const Case& c :
         {Case{{0.05L, 0, 0}, true, RunEnd::Stationary, 1}, // zero at the start
          Case{{0, 0, 0}, true, RunEnd::Stationary, 1}, Case{{0, 0, 0}, false, RunEnd::Ended, 5}}) {
        LambdaField f(toRest);
        RunSettings s;
        s.step = 0.1L;
        s.endTime = 9.5L; // each step takes 2 time units here
        s.loopCheck = 100;
        s.rules.zeroVector = 1e-3L;
        s.rules.criticalAngle = c.criticalAngle;
        TrajectoryRecorder sink;
        const RunResult r = RunTrajectory(f, s, c.start, 0, sink);
        EXPECT_EQ(r.end, c.end) << "start " << double(c.start.x) << " critical " << c.criticalAngle;
        EXPECT_EQ(r.steps, c.steps);
    }
}

TEST(FieldTrajectoryTest, UndefinedOrInfiniteFieldIsNeverJoined) {
    // x' = 1 up to x = 1, infinite up to 1.5, undefined beyond.
    auto ragged = [](const Point3& p, Real, Point3& v) {
        if (p.x >= 1.5L)
            return false;
        v = {p.x < 1 ? Real(1) : Real(INFINITY), 0, 0};
        return true;
    };
    for (const bool autonomous : {true, false}) {
        LambdaField f(ragged);
        RunSettings s;
        s.rules.autonomous = autonomous;
        s.step = 0.1L;
        s.endTime = 50;
        TrajectoryRecorder sink;
        const RunResult r = RunTrajectory(f, s, {0, 0, 0}, 0, sink);
        EXPECT_EQ(r.end, autonomous ? RunEnd::Stationary : RunEnd::Ended);
        ASSERT_FALSE(sink.drawn.empty());
        for (const Point3& p : sink.drawn)
            EXPECT_TRUE(std::isfinite(p.x) && p.x < 1.1L) << double(p.x);
        EXPECT_TRUE(std::isfinite(r.last.x));
    }
}

TEST(FieldTrajectoryTest, ViewAndConditionsEndTheRun) {
    struct Halfplane : VectorField {
        bool Field(const Point3&, Real, Point3& v) override {
            v = {1, 0, 0};
            return true;
        }
        bool Passes(const Point3& p, Real) override { return p.x < 0.5L; } // restriction
        bool InView(const Point3& p) override { return std::fabs(p.x) <= 1; }
    };
    struct Case {
        Point3 start;
        RunEnd end;
        Real lastX;
    };
    for (const Case& c :
         {Case{{-0.95L, 0, 0}, RunEnd::Ended, 0.55L}, Case{{2, 0, 0}, RunEnd::OutsideAtStart, 2}}) {
        struct StartInView : TrajectoryRecorder {
            explicit StartInView(VectorField& f) : f(f) {}
            bool Begin(const Point3& p, Real) override { return f.InView(p); }
            VectorField& f;
        };
        Halfplane f;
        RunSettings s;
        s.step = 0.1L;
        s.endTime = 1e18L;
        StartInView sink(f);
        const RunResult r = RunTrajectory(f, s, c.start, 0, sink);
        EXPECT_EQ(r.end, c.end);
        EXPECT_NEAR(double(r.last.x), double(c.lastX), 1e-12);
    }
}

TEST(FieldTrajectoryTest, AbortKeyEndsTheRunAfterTheStep) {
    LambdaField f(LimitCycle());
    TrajectoryRecorder sink;
    sink.abortAt = 3;
    const RunResult r = RunTrajectory(f, PixelSettings(0.01L), {1, 0, 0}, 0, sink);
    EXPECT_EQ(r.end, RunEnd::Aborted);
    EXPECT_EQ(r.key, kAbortKey);
    EXPECT_EQ(r.steps, 3);
}

TEST(FieldTrajectoryTest, FlashPointsOfAPeriodicOrbitCoincide) {
    auto rotation = [](const Point3& p, Real, Point3& v) {
        v = {-p.y, p.x, 0};
        return true;
    };
    for (const Real direction : {Real(1), Real(-1)}) {
        LambdaField f(rotation);
        RunSettings s = PixelSettings(0.001L);
        s.rules.autonomous = false; // dt = h / 2 on the unit circle: t runs at the orbit's pace
        s.flash = true;
        s.step *= direction;
        s.endTime = direction * (6 * kPi + 1);
        TrajectoryRecorder sink;
        const RunResult r = RunTrajectory(f, s, {1, 0, 0}, 0, sink);
        EXPECT_EQ(r.end, RunEnd::Ended);
        EXPECT_EQ(r.t, s.endTime);
        // Three flashes a period apart, then the last one at the end time.
        ASSERT_EQ(sink.drawn.size(), 4u);
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(TaxicabDistance3(sink.drawn[i], {1, 0, 0}), 1e-5L) << i;
        EXPECT_LT(TaxicabDistance3(sink.drawn[3], {std::cos(1.0L), direction * std::sin(1.0L), 0}),
                  1e-5L);
    }
}

TEST(FieldTrajectoryTest, FlashRunLeavingTheViewEnds) {
    LambdaField f(Constant({1, 0, 0}), 1);
    RunSettings s = PixelSettings(0.01L);
    s.flash = true;
    s.flashInterval = 0.5L;
    TrajectoryRecorder sink;
    const RunResult r = RunTrajectory(f, s, {0, 0, 0}, 0, sink);
    EXPECT_EQ(r.end, RunEnd::Ended);
    EXPECT_LT(r.steps, 200);
    EXPECT_LE(r.last.x, 1);
}

TEST(FieldTrajectoryTest, AbortKeyEndsAFlashWithinItsSteps) {
    // A flash interval that takes the whole step bound to reach: A ends it within its steps.
    LambdaField f(LimitCycle());
    RunSettings s = PixelSettings(0.01L);
    s.rules.autonomous = false;
    s.flash = true;
    s.flashInterval = 1e12L;
    TrajectoryRecorder sink;
    sink.pollAbortAt = 2;
    const RunResult r = RunTrajectory(f, s, {1, 0, 0}, 0, sink);
    EXPECT_EQ(r.end, RunEnd::Aborted);
    EXPECT_EQ(r.key, kAbortKey);
    EXPECT_LT(r.steps, 1000);
    EXPECT_EQ(sink.steps, 0); // no flash point was reached
}

TEST(FieldTrajectoryTest, LengthBelowDecidesAsTheSquareRootDoes) {
    // Vectors around the bound by a few units in the last place, far from it, zero, and
    // bounds that are zero, negative, tiny or huge.
    std::vector<Point3> vectors{{0, 0, 0}, {1e-4000L, 0, 0}, {1e4000L, 1e4000L, 0}, {3, 4, 0}};
    for (Real bound : {0.01L, 1.0L / 3, 5.0L, 1e-2000L, 1e2000L}) {
        Real x = bound;
        for (int k = 0; k < 8; ++k)
            x = std::nextafter(x, Real{0});
        for (int k = 0; k < 16; ++k, x = std::nextafter(x, Real{1e4000L})) {
            vectors.push_back({x, 0, 0});
            vectors.push_back({x / std::sqrt(Real{2}), x / std::sqrt(Real{2}), 0});
            vectors.push_back({0.6L * x, 0, 0.8L * x});
        }
    }
    for (Real bound : {0.01L, 1.0L / 3, 5.0L, 0.0L, -1.0L, 1e-2000L, 1e2000L})
        for (const Point3& v : vectors)
            EXPECT_EQ(LengthBelow(v, bound), std::sqrt(Dot3(v, v)) < bound)
                << static_cast<double>(v.x) << " " << static_cast<double>(bound);
}

// The time step divides by the field's correctly rounded length: to the last bit what the
// library's square root gives, for lengths exact, inexact, tiny and huge.
TEST(FieldTrajectoryTest, TheTimeStepDividesByTheCorrectlyRoundedLength) {
    for (const Point3& v : {Point3{3, 4, 0}, Point3{0.1L, 0.7L, 0.3L}, Point3{1.0L / 3, 2, 0},
                            Point3{1e-3000L, 2e-3000L, 0}, Point3{1e2000L, 1e2000L, 1e2000L}}) {
        LambdaField f(Constant(v));
        const StepRules rules;
        Point3 p;
        Real t = 0, h = 0.1L;
        HeunStep(f, rules, p, t, h, 1e18L);
        const Real expected = h / (std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) + 1e-16L);
        EXPECT_EQ(std::memcmp(&t, &expected, 10), 0) << static_cast<double>(v.x);
    }
}

// Whether a and b agree in every bit of every coordinate (the sign of a zero included).
bool SameBits(const Point3& a, const Point3& b) {
    return std::memcmp(&a.x, &b.x, 10) == 0 && std::memcmp(&a.y, &b.y, 10) == 0 &&
           std::memcmp(&a.z, &b.z, 10) == 0;
}

// A field in the plane that says so takes the planar steps: they reach the same points, times
// and endings as the general steps, to the last bit of every coordinate.
TEST(FieldTrajectoryTest, PlanarStepsReachTheGeneralStepsPoints) {
    using Function = std::function<bool(const Point3&, Real, Point3&)>;
    struct PlaneField : LambdaField<Function> {
        using LambdaField<Function>::LambdaField;
        bool Planar() const override { return true; }
    };
    const auto backwards = [] {
        RunSettings s = PixelSettings(0.01L);
        s.step = -0.01L;
        s.endTime = -1e18L;
        return s;
    };
    const auto flash = [] {
        RunSettings s;
        s.rules.autonomous = false;
        s.step = 0.01L;
        s.endTime = 3;
        s.flash = true;
        s.flashInterval = 0.5L;
        return s;
    };
    const Function sink = [](const Point3& p, Real, Point3& v) {
        v = {-p.x, -0.5L * p.y, 0};
        return true;
    };
    const Function turn = [](const Point3& p, Real, Point3& v) {
        v = {p.x < 0.3L ? Real(1) : Real(-1), 0.25L, 0};
        return true;
    };
    struct Case {
        Function field;
        RunSettings settings;
        Point3 start;
        Real viewHalf;
        RunEnd end;
    };
    for (const Case& c : {
             Case{LimitCycle(), PixelSettings(0.01L), {1, 0, 0}, 1e9, RunEnd::Closed},
             Case{LimitCycle(), backwards(), {0.5L, 0, -0.0L}, 1e9, RunEnd::Stationary},
             Case{LimitCycle(), flash(), {0.5L, 0.25L, -0.0L}, 1e9, RunEnd::Ended},
             Case{sink, PixelSettings(0.01L), {1, 0.5L, -2}, 1e9, RunEnd::Stationary},
             Case{turn, PixelSettings(0.01L), {0, 0, 0}, 1e9, RunEnd::Stationary},
             Case{Constant({1, 0.5L, 0}), PixelSettings(0.01L), {0, 0, 7}, 0.8L, RunEnd::Ended},
         }) {
        LambdaField<Function> general(c.field, c.viewHalf);
        PlaneField planar(c.field, c.viewHalf);
        TrajectoryRecorder a, b;
        const RunResult ra = RunTrajectory(general, c.settings, c.start, 0, a);
        const RunResult rb = RunTrajectory(planar, c.settings, c.start, 0, b);
        EXPECT_EQ(ra.end, c.end) << static_cast<double>(c.start.z);
        EXPECT_EQ(rb.end, ra.end);
        EXPECT_GT(ra.steps, 10);
        EXPECT_EQ(rb.steps, ra.steps);
        EXPECT_EQ(std::memcmp(&rb.t, &ra.t, 10), 0);
        EXPECT_TRUE(SameBits(rb.last, ra.last));
        ASSERT_EQ(b.drawn.size(), a.drawn.size());
        for (std::size_t i = 0; i < a.drawn.size(); ++i)
            ASSERT_TRUE(SameBits(b.drawn[i], a.drawn[i])) << i;
    }
}

TEST(FieldTrajectoryTest, StepSizeFromTheDensity) {
    struct Case {
        std::int16_t density;
        bool backwards;
        Real h;
    };
    for (const Case& c : {Case{4, false, 0.025L}, Case{-4, false, 0.4L}, Case{1, true, -0.1L},
                          Case{-10000, true, -1000}}) {
        EXPECT_NEAR(double(TrajectoryStepSize(0.1L, c.density, c.backwards)), double(c.h), 1e-15)
            << c.density;
    }
}

TEST(FieldTrajectoryTest, FamilyRunsEveryMemberUntilAKey) {
    const FamilyPlan plan = FamilyPlan::Of(true, -3, 1, 2);
    std::vector<Real> values;
    const int key = RunFamily(
        plan, [&](Real v) { values.push_back(v); }, [](int) { return 0; });
    EXPECT_EQ(key, 0);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 1);
    EXPECT_NEAR(double(values[1]), 4.0 / 3, 1e-15);
    EXPECT_NEAR(double(values[2]), 5.0 / 3, 1e-15);
    EXPECT_EQ(values[3], 2);

    int runs = 0;
    EXPECT_EQ(RunFamily(
                  plan, [](Real) {}, [&](int i) { return ++runs == 2 ? kAbortKey : 0; }),
              kAbortKey);
    EXPECT_EQ(runs, 2);

    // Without a family: one member, the parameter untouched.
    values.clear();
    EXPECT_EQ(RunFamily(
                  FamilyPlan::Of(false, 3, 1, 2), [&](Real v) { values.push_back(v); },
                  [&](int) { return 0; }),
              0);
    EXPECT_TRUE(values.empty());
}

} // namespace
