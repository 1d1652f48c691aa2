// Cost of the trajectory integrators over the cost of the formula evaluations they make.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/TrajectoryBench
//
// Each iteration runs one trajectory of 10,000 steps and then the same number of bare tree
// evaluations that the run makes (Runge-Kutta for dy/dx: 4 slope evaluations a step), timing
// both. The counters give both times and their ratio; a ratio near 1 means the integrator adds
// little to the evaluations. The field trajectory in the plane is compared with the same Heun
// steps written out plainly (2 field vectors of 2 components a step, the normalising length,
// the zero, reversal and closing tests), which reach the run's last point bit for bit. The drawn
// case runs a dy/dx start item of a graph window through its drawer into an offscreen layer (map,
// view tests, key polling, segments) against the bare evaluations plus the same polyline drawn
// segment by segment. The many-solutions case draws 20 Runge-Kutta solutions of 2,000 steps each of
// one dy/dx entry, as the entry's drawing does, against the slope evaluations alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "framework/frame2d/FrameDrawing.h"
#include "graphcore/DyDxIntegrator.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PlotWin.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Messages.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 10'000;
constexpr int kEvaluations = 4 * kSteps;

TreePtr Compile(FormulaEngine& w, const char* text) {
    ParseResult r = Parse(w, text);
    if (r.code != 0)
        std::abort();
    return std::move(r.tree);
}

void SetXY(FormulaEngine& w, Real x, Real y) {
    w.vars.values[VarTable::kX] = {x, 0};
    w.vars.values[VarTable::kY] = {y, 0};
}

// dy/dx = F(x, y) from a parsed formula.
struct FormulaSlope : SlopeField {
    FormulaSlope(FormulaEngine& w, const char* text) : w(w), tree(Compile(w, text)) {}
    bool Slope(Real x, Real y, Real& k) override {
        SetXY(w, x, y);
        if (!Evaluate(w, tree.get()))
            return false;
        k = tree->value.re;
        return true;
    }
    FormulaEngine& w;
    TreePtr tree;
};

// x' = f(x, y), y' = g(x, y) from parsed formulas.
struct FormulaField : VectorField {
    FormulaField(FormulaEngine& w, const char* f, const char* g)
        : w(w), fx(Compile(w, f)), fy(Compile(w, g)) {}
    bool Field(const Point3& p, Real t, Point3& v) override {
        SetXY(w, p.x, p.y);
        w.vars.values[20] = {t, 0}; // T
        if (!Evaluate(w, fx.get()) || !Evaluate(w, fy.get()))
            return false;
        v = {fx->value.re, fy->value.re, 0};
        return true;
    }
    // As the window's field of a system in the plane without conditions.
    bool HasConditions() const override { return false; }
    bool Planar() const override { return true; }
    FormulaEngine& w;
    TreePtr fx, fy;
};

struct AlwaysInView : DyDxSink {
    bool Stepped(const Point2&) override { return true; }
};
struct NoDrawing : TrajectorySink {};

void BM_RungeKutta(benchmark::State& state) {
    FormulaEngine w;
    BuildKeywordTable(w);
    FormulaSlope slope(w, "xsin(y)+cos(x)/2");
    DyDxRunSettings s;
    s.method = DyDxMethod::RungeKutta;
    s.step = 1e-4L;
    s.stepCount = kSteps;
    AlwaysInView sink;
    TimeRounds(
        state,
        [&] {
            if (RunDyDx(slope, s, {0, 1}, true, sink).steps != kSteps)
                std::abort();
        },
        [&] {
            for (int i = 0; i < kEvaluations; ++i) {
                SetXY(w, i * 2.5e-5L, 1 + i * 1e-5L);
                benchmark::DoNotOptimize(Evaluate(w, slope.tree.get()));
            }
        });
}
BENCHMARK(BM_RungeKutta)->Unit(benchmark::kMicrosecond);

// The Heun steps of the run written out in the plane: the field at p, normalised by its length,
// and at the predicted point; the stationary, reversal and closing tests as the run makes them.
// The point reached; the steps done in steps.
Point2 BareHeunSteps(FormulaEngine& w, const FormulaField& field, const RunSettings& s, Point2 p,
                     int& steps) {
    const Real h = s.step;
    const Point2 start = p;
    Real t = 0, travelled = 0;
    for (steps = 0; steps < s.maxSteps;) {
        SetXY(w, p.x, p.y);
        if (!Evaluate(w, field.fx.get()) || !Evaluate(w, field.fy.get()))
            break;
        const Real fx = field.fx->value.re, fy = field.fy->value.re;
        const Real length = std::sqrt(fx * fx + fy * fy);
        if (length < s.rules.zeroVector)
            break;
        const Real dt = h / (length + 1e-16L);
        t += dt;
        const Real kx = dt * fx, ky = dt * fy;
        SetXY(w, p.x + kx, p.y + ky);
        if (!Evaluate(w, field.fx.get()) || !Evaluate(w, field.fy.get()))
            break;
        const Real gx = field.fx->value.re, gy = field.fy->value.re;
        p = {p.x + Real(0.5L) * (kx + dt * gx), p.y + Real(0.5L) * (ky + dt * gy)};
        ++steps;
        if (std::sqrt(gx * gx + gy * gy) < s.rules.zeroVector || fx * gx + fy * gy < 0)
            break;
        travelled += std::fabs(h);
        if (travelled > s.loopCheck &&
            std::fabs(p.x - start.x) + std::fabs(p.y - start.y) < s.loopTolerance)
            break;
    }
    benchmark::DoNotOptimize(t);
    return p;
}

void BM_FieldTrajectory(benchmark::State& state) {
    FormulaEngine w;
    BuildKeywordTable(w);
    FormulaField field(w, "-y+x(1-x^2-y^2)", "x+y(1-x^2-y^2)");
    RunSettings s;
    s.step = 0.01L;
    s.endTime = 1e18L;
    s.loopCheck = 1e30L; // no closing: exactly kSteps steps round the cycle
    s.maxSteps = kSteps;
    NoDrawing sink;
    const Point3 start{0.5L, 0, 0};
    // The bare steps are the run's: the same points to the last bit.
    const RunResult check = RunTrajectory(field, s, start, 0, sink);
    int bareSteps = 0;
    const Point2 bareEnd = BareHeunSteps(w, field, s, {start.x, start.y}, bareSteps);
    if (check.steps != kSteps || bareSteps != kSteps || bareEnd.x != check.last.x ||
        bareEnd.y != check.last.y)
        std::abort();
    TimeRounds(
        state,
        [&] {
            if (RunTrajectory(field, s, start, 0, sink).steps != kSteps)
                std::abort();
        },
        [&] {
            benchmark::DoNotOptimize(BareHeunSteps(w, field, s, {start.x, start.y}, bareSteps));
        },
        1.3); // the run's own work over the plain steps
}
BENCHMARK(BM_FieldTrajectory)->Unit(benchmark::kMicrosecond);

// A graph window of 1000 x 800 pixels with one dy/dx entry and its start item, and a layer of
// the plot-area size to draw into.
struct DrawnScene {
    static constexpr int kWidth = 1000, kHeight = 800;

    DrawnScene() {
        w.WriteSettingsFlag = false;
        w.ReadSettingsFlag = false;
        if (!w.Create())
            std::abort();
        ShowWithClientSize(w, kWidth, kHeight);
        w.SetupView();
        PlotItem& e = w.Inventory[0];
        e.Init(211, 0, 80);
        ParseResult r = w.Parse("sin(x)cos(y)/2");
        if (r.code != 0)
            std::abort();
        e.trees[2] = std::move(r.tree);
        w.Inventory.LastIndex = 0;
        w.AddDyDxInitialValue(0, {-4, 0, 0}, 8.0L / kSteps, 0, 2, 1); // to x = 4 in the view
        dc.SelectObject(layer);
    }
    // One run of the start item; the steps it did.
    Real Run() {
        w.Inventory[0].attached.front().endTime = kSteps;
        if (w.DrawTrajectory(dc, 0, 0) != 0)
            std::abort();
        return w.Inventory[0].attached.front().endTime;
    }

    struct Application {
        Application() { EnsureApplication(); }
    } application; // before the window
    TPlotWin w{nullptr, "Unbenannt1.qv2"};
    TBitmap layer{kWidth, kHeight};
    TMemoryDC dc;
};

// Appends the start and the points of the scene's Runge-Kutta solution from it.
void AppendSolution(TPlotWin& w, const Point2& start, Real step, int steps,
                    std::vector<Point2>& points) {
    FormulaSlope exact(w.Engine(), "sin(x)cos(y)/2");
    struct Collect : DyDxSink {
        std::vector<Point2>& points;
        explicit Collect(std::vector<Point2>& p) : points(p) {}
        bool Stepped(const Point2& p) override {
            points.push_back(p);
            return true;
        }
    } collect(points);
    DyDxRunSettings s;
    s.method = DyDxMethod::RungeKutta;
    s.step = step;
    s.stepCount = steps;
    points.push_back(start);
    RunDyDx(exact, s, start, true, collect);
}

void BM_RungeKuttaDrawn(benchmark::State& state) {
    DrawnScene scene;
    TPlotWin& w = scene.w;
    ExprNode* f = w.Inventory[0].trees[2].get();
    // The polyline of the solution, for the bare drawing.
    std::vector<Point2> polyline;
    AppendSolution(w, {-4, 0}, 8.0L / kSteps, kSteps, polyline);
    const TPen pen = w.MakePen({0, 1, 0});
    scene.dc.SelectObject(pen);
    TimeRounds(
        state,
        [&] {
            if (scene.Run() != kSteps)
                std::abort();
        },
        [&] {
            // Where the run evaluates: at each point, twice half a step on, and a step on.
            FormulaEngine& e = w.Engine();
            const Real h = 8.0L / kSteps;
            for (int i = 0; i < kSteps; ++i) {
                const Point2& p = polyline[i];
                for (Real dx : {Real(0), h / 2, h / 2, h}) {
                    SetXY(e, p.x + dx, p.y);
                    benchmark::DoNotOptimize(Evaluate(e, f));
                }
            }
            for (std::size_t i = 1; i < polyline.size(); ++i)
                DrawSegment(scene.dc, w.View, polyline[i - 1], polyline[i], false);
        });
}
BENCHMARK(BM_RungeKuttaDrawn)->Unit(benchmark::kMicrosecond);

// 20 start values of one dy/dx entry, 2,000 Runge-Kutta steps each, drawn through the entry's
// drawing of all its start values, beside the 4 slope evaluations a step at their points.
void BM_TwentyRungeKuttaSolutions(benchmark::State& state) {
    constexpr int kSolutions = 20;
    constexpr int kSolutionSteps = 2'000;
    constexpr Real kStep = 8.0L / kSolutionSteps;
    DrawnScene scene;
    TPlotWin& w = scene.w;
    ExprNode* f = w.Inventory[0].trees[2].get();
    w.Inventory[0].attached.clear();
    for (int k = 0; k < kSolutions; ++k)
        w.AddDyDxInitialValue(0, {-4, -2 + k * 0.2L, 0}, kStep, 0, 2, 1);
    const auto limit = [&] {
        for (PlotSubRec& item : w.Inventory[0].attached)
            item.endTime = kSolutionSteps;
    };
    // The points where the runs evaluate: every point of a solution but its last.
    std::vector<Point2> starts;
    for (int k = 0; k < kSolutions; ++k) {
        AppendSolution(w, {-4, -2 + k * 0.2L}, kStep, kSolutionSteps, starts);
        starts.pop_back();
    }
    const TPen pen = w.MakePen({0, 1, 0});
    scene.dc.SelectObject(pen);
    TimeRounds(
        state,
        [&] {
            limit();
            if (w.DrawAllTrajectories(scene.dc, 0) != 0)
                std::abort();
        },
        [&] {
            FormulaEngine& e = w.Engine();
            for (const Point2& p : starts)
                for (Real dx : {Real(0), kStep / 2, kStep / 2, kStep}) {
                    SetXY(e, p.x + dx, p.y);
                    benchmark::DoNotOptimize(Evaluate(e, f));
                }
        });
}
BENCHMARK(BM_TwentyRungeKuttaSolutions)->Unit(benchmark::kMicrosecond);

} // namespace
