// Solutions of dy/dx = F(x, y) by Euler, modified Euler and Runge-Kutta, and their runs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphcore/DyDxIntegrator.h"
#include "graphcore/FieldTrajectory.h"

namespace {

// Turns a callable into a slope field and keeps its own copy of it. The callable writes the slope
// to k and returns true, or returns false where F has no value.
template <typename F>
struct LambdaSlope : SlopeField {
    explicit LambdaSlope(F f) : f(f) {}
    bool Slope(Real x, Real y, Real& k) override { return f(x, y, k); }
    F f;
};

auto Growth() {
    return [](Real, Real y, Real& k) {
        k = y;
        return true;
    };
}

// Records the points; the view is -10 <= x <= right; 'A' at the step abortAt.
struct Recorder : DyDxSink {
    // The point is stored before the check, so points can end with one that lies beyond right.
    bool Stepped(const Point2& p) override {
        points.push_back(p);
        return p.x <= right;
    }
    // The count rises before the comparison: abortAt = 3 answers the third poll, and -1 never
    // matches because the first poll compares 1.
    int PollKey() override { return ++polls == abortAt ? kAbortKey : 0; }
    std::vector<Point2> points;
    Real right = 1e30L;
    int polls = 0;
    int abortAt = -1;
};

TEST(DyDxIntegratorTest, MethodsMatchTheirClosedFormsForExponentialGrowth) {
    struct Case {
        DyDxMethod method;
        // For y' = y and h = 0.1 the factors are 1 + h = 1.1, then + h^2/2 = 1.105, then + h^3/6 +
        // h^4/24 = 1.1051708333.
        Real oneStep;
        Real tenSteps; // (one-step factor)^10
    };
    for (const Case& c : {Case{DyDxMethod::Euler, 1.1L, 2.5937424601L},
                          Case{DyDxMethod::ModifiedEuler, 1.105L, 2.7140808466L},
                          Case{DyDxMethod::RungeKutta, 1.1051708333L, 2.7182797441L}}) {
        LambdaSlope f(Growth());
        Point2 p{0, 1};
        ASSERT_TRUE(DyDxStep(f, c.method, p, 0.1L, true));
        EXPECT_NEAR(double(p.x), 0.1, 1e-18);
        EXPECT_NEAR(double(p.y), double(c.oneStep), 1e-10) << int(c.method);
        // Starts at 1 because one step has already been taken above; the ten steps end at x = 1.
        for (int i = 1; i < 10; ++i)
            ASSERT_TRUE(DyDxStep(f, c.method, p, 0.1L, true));
        EXPECT_NEAR(double(p.x), 1, 1e-15);
        EXPECT_NEAR(double(p.y), double(c.tenSteps), 1e-10) << int(c.method);
    }
}

TEST(DyDxIntegratorTest, StoredMethodCodes) {
    EXPECT_EQ(DyDxMethodOf(0), DyDxMethod::Euler);
    EXPECT_EQ(DyDxMethodOf(1), DyDxMethod::ModifiedEuler);
    EXPECT_EQ(DyDxMethodOf(2), DyDxMethod::RungeKutta);
    // Codes outside 0 to 2, negative ones included, fall back to Runge-Kutta.
    EXPECT_EQ(DyDxMethodOf(7), DyDxMethod::RungeKutta);
    EXPECT_EQ(DyDxMethodOf(-1), DyDxMethod::RungeKutta);
}

TEST(DyDxIntegratorTest, CrossingAVerticalAsymptote) {
    // F = 1/x from x = -1.05: the step from -0.05 to 0.05 has increments -2 and +2.
    auto reciprocal = [](Real x, Real, Real& k) {
        if (x == 0)
            return false;
        k = 1 / x;
        return true;
    };
    for (const bool test : {true, false}) {
        LambdaSlope f(reciprocal);
        DyDxRunSettings s;
        s.infiniteSlope = test;
        Recorder sink;
        sink.right = 1;
        const DyDxRunResult r = RunDyDx(f, s, {-1.05L, 0}, true, sink);
        // Ten steps lead from -1.05 to -0.05. The step across x = 0 is neither taken nor counted
        // when the test is on; without it the run goes on along the right branch.
        if (test) {
            EXPECT_NEAR(double(r.last.x), -0.05, 1e-12);
            EXPECT_EQ(r.steps, 10);
        } else {
            EXPECT_GT(r.last.x, 0.5L);
        }
    }
}

TEST(DyDxIntegratorTest, UndefinedOrInfiniteSlopeEndsTheSolution) {
    // Defined below x = 0.45, infinite up to 0.7, undefined beyond.
    auto ragged = [](Real x, Real, Real& k) {
        if (x > 0.7L)
            return false;
        k = x < 0.45L ? Real(1) : Real(INFINITY);
        return true;
    };
    for (const DyDxMethod m :
         {DyDxMethod::Euler, DyDxMethod::ModifiedEuler, DyDxMethod::RungeKutta}) {
        LambdaSlope f(ragged);
        DyDxRunSettings s;
        s.method = m;
        // With the asymptote test off, the run has to end because of the slope values themselves.
        s.infiniteSlope = false;
        Recorder sink;
        const DyDxRunResult r = RunDyDx(f, s, {0, 0}, true, sink);
        ASSERT_FALSE(sink.points.empty());
        // Euler at x = 0.4 sees only the slope 1 and would reach a finite point at 0.5. The limit
        // 0.45 therefore also requires the slope at the new point to be usable.
        for (const Point2& p : sink.points)
            EXPECT_TRUE(std::isfinite(p.y) && p.x < 0.45L) << int(m) << " " << double(p.x);
        EXPECT_EQ(r.last, sink.points.back());
    }
}

TEST(DyDxIntegratorTest, RunEndsAtCountViewKeyBoundOrStall) {
    struct Case {
        const char* what;
        Real startX;
        Real step;
        std::int32_t count;
        std::int64_t bound;
        Real right;
        int abortAt;
        std::int32_t steps;
        int key;
    };
    // Each row lets one cause end the run. In the second, ten steps reach 1.0 and the next would
    // be at 1.1, past the view's edge at 1.05. In the last, adding 1e-30 leaves x = 1000
    // unchanged, so no step counts.
    for (const Case& c : {
             Case{"count", 0, 0.1L, 5, kMaxDyDxSteps, 1e30L, -1, 5, 0},
             Case{"count 1 is unlimited", 0, 0.1L, 1, kMaxDyDxSteps, 1.05L, -1, 10, 0},
             Case{"key", 0, 0.1L, 0, kMaxDyDxSteps, 1e30L, 3, 3, kAbortKey},
             Case{"step bound", 0, 1e-6L, 0, 50, 1e30L, -1, 50, 0},
             Case{"x no longer advances", 1e3L, 1e-30L, 0, kMaxDyDxSteps, 1e30L, -1, 0, 0},
         }) {
        LambdaSlope f(Growth());
        DyDxRunSettings s;
        s.step = c.step;
        s.stepCount = c.count;
        s.maxSteps = c.bound;
        Recorder sink;
        sink.right = c.right;
        sink.abortAt = c.abortAt;
        const DyDxRunResult r = RunDyDx(f, s, {c.startX, 1}, true, sink);
        EXPECT_EQ(r.steps, c.steps) << c.what;
        EXPECT_EQ(r.key, c.key) << c.what;
    }
}

TEST(DyDxIntegratorTest, SideOfTheViewBox) {
    const Rect4 box{-1, 1, -2, 2};
    // The box is given as x from -1 to 1 and y from -2 to 2, and its border counts as inside. A
    // point outside in both directions, like (1.5, 9), is reported as left or right.
    EXPECT_EQ(SideOfView(box, {1, 2}), ViewSide::Inside);
    EXPECT_EQ(SideOfView(box, {0, 2.5L}), ViewSide::AboveOrBelow);
    EXPECT_EQ(SideOfView(box, {-1.5L, 0}), ViewSide::LeftOrRight);
    EXPECT_EQ(SideOfView(box, {1.5L, 9}), ViewSide::LeftOrRight);
}

} // namespace
