// Cost of drawing direction fields over the cost of the formula evaluations they make.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/DirectionFieldBench
//
// A 2-D window of 800 x 800 pixels draws the field of dy/dx = sin(x)cos(y)/2 with 40 rows (41 x 41
// grid points) into an offscreen layer; the bare round evaluates F at the same grid points (each
// mirrored point as the field visits it) and draws each mark plainly. The entry case draws the
// whole dy/dx entry: 20 Runge-Kutta solutions of 2,000 steps each and its field, against the
// evaluations of both. The counters give both times and their ratio (run_us / bare_us).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchPlotCWindow.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "formula/VarTable.h"
#include "framework/frame2d/FrameDrawing.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Messages.h"

namespace {

constexpr int kRows = 40;
constexpr int kSolutions = 20;
constexpr int kSteps = 2000;
constexpr const char* kSlope = "sin(x)cos(y)/2";
constexpr double kGoal = 1.3; // the field's own work over its evaluations and lines

// A 2-D window with one dy/dx entry showing its direction field, and a layer to draw into.
struct FieldScene : BenchPlotCScene {
    static constexpr int kSize = 800;

    explicit FieldScene(int solutions) : BenchPlotCScene(kSize, kSize) {
        PlotItem& e = w.Inventory[0];
        e.Init(211, 0, 80);
        ParseResult r = w.Parse(kSlope);
        if (r.code != 0)
            std::abort();
        e.trees[2] = std::move(r.tree);
        e.fieldKind = 1;
        e.fieldRows = kRows;
        e.boundsOn = 0; // solutions go on above and below the view: every step is made
        w.Inventory.LastIndex = 0;
        for (int k = 0; k < solutions; ++k) {
            PlotSubRec& item =
                w.AddDyDxInitialValue(0, {-4.9L, -4.5L + 0.45L * k, 0}, 9.8L / kSteps, 0, 2, 1);
            item.endTime = kSteps;
        }
    }
    // F at every grid point the field visits, each with its mark drawn plainly: the direction
    // (1, F) scaled to the mark's length, its two ends mapped to pixels and joined by a line;
    // the number of evaluations.
    long EvaluateGrid() {
        FormulaEngine& engine = w.Engine();
        ExprNode* f = w.Inventory[0].trees[2].get();
        const Real step = (w.View.viewBox.yMax - w.View.viewBox.yMin) / kRows;
        const Real half = w.Inventory[0].typeReal;
        long n = 0;
        for (int i = 0; w.View.viewBox.xMin < -i * step; ++i)
            for (int j = 0; w.View.viewBox.yMin < -j * step; ++j)
                for (Real sx : {Real(-1), Real(1)})
                    for (Real sy : {Real(-1), Real(1)}) {
                        const Real x = sx * i * step, y = sy * j * step;
                        engine.vars.values[VarTable::kX] = {x, 0};
                        engine.vars.values[VarTable::kY] = {y, 0};
                        if (Evaluate(engine, f))
                            DrawMark(x, y, f->value.re, half);
                        ++n;
                    }
        return n;
    }
    void DrawMark(Real x, Real y, Real slope, Real half) {
        const Real scale = half / std::sqrt(1 + slope * slope);
        PixelPoint a, b;
        if (w.View.WorldToPixel(x - scale, y - scale * slope, a) &&
            w.View.WorldToPixel(x + scale, y + scale * slope, b)) {
            dc.MoveTo(ToTPoint(a));
            dc.LineTo(ToTPoint(b));
        }
    }
};

void BM_DirectionField40x40(benchmark::State& state) {
    FieldScene scene(0);
    TimeRounds(
        state,
        [&] {
            if (scene.w.DrawDirectionField(scene.dc, 0) != 0)
                std::abort();
        },
        [&] { benchmark::DoNotOptimize(scene.EvaluateGrid()); }, kGoal);
}
BENCHMARK(BM_DirectionField40x40)->Unit(benchmark::kMicrosecond);

void BM_DyDxEntryWithSolutions(benchmark::State& state) {
    FieldScene scene(kSolutions);
    FormulaEngine& engine = scene.w.Engine();
    ExprNode* f = scene.w.Inventory[0].trees[2].get();
    std::vector<TPoint> path(kSteps);
    TimeRounds(
        state,
        [&] {
            for (PlotSubRec& item : scene.w.Inventory[0].attached)
                item.endTime = kSteps;
            if (scene.w.DrawOdeEntry(scene.dc, 0) != 0)
                std::abort();
        },
        [&] {
            // Four slope evaluations per Runge-Kutta step, each solution drawn plainly as one
            // polyline of its steps, then the field's evaluations and marks.
            for (int k = 0; k < kSolutions; ++k) {
                for (int step = 0; step < kSteps; ++step) {
                    const Real y = -4.5L + 0.45L * k;
                    for (int i = 0; i < 4; ++i) {
                        engine.vars.values[VarTable::kX] = {-4.9L + step * 4.9e-3L, 0};
                        engine.vars.values[VarTable::kY] = {y + i * 1e-6L, 0};
                        benchmark::DoNotOptimize(Evaluate(engine, f));
                    }
                    PixelPoint c;
                    scene.w.View.WorldToPixel(-4.9L + step * 4.9e-3L, y + f->value.re, c);
                    path[static_cast<std::size_t>(step)] = ToTPoint(c);
                }
                scene.dc.Polyline(path.data(), kSteps);
            }
            benchmark::DoNotOptimize(scene.EvaluateGrid());
        },
        kGoal);
}
BENCHMARK(BM_DyDxEntryWithSolutions)->Unit(benchmark::kMicrosecond);

} // namespace
