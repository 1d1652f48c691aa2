// Cost of drawing direction fields over the cost of the formula evaluations they make.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/DirectionFieldBench
//
// A 2-D window of 800 x 800 pixels draws the field of dy/dx = sin(x)cos(y)/2 with 40 rows (41 x 41
// grid points) into an offscreen layer; the bare round evaluates F at the same grid points (each
// mirrored point as the field visits it) and draws each mark plainly. The entry case draws the
// whole dy/dx entry: 20 Runge-Kutta solutions of 2,000 steps each and its field, against the
// evaluations of both. The complex case draws, in the complex plane, the directions of the field
// (Re w, Im w) of w = (z^3 - 1) / (z^2 + 1) (a dy/dt entry x' = w, y' = -i w, whose real parts
// are taken) against its walks at the same points. Before the field cases are timed, the field
// and the bare round draw onto a white layer each, and the bench stops unless they paint the
// same pixels: the baseline draws every mark the field draws. The counters give both times and
// their ratio (run_us / bare_us).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchPlotCWindow.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "formula/VarTable.h"
#include "framework/frame2d/FrameDrawing.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Messages.h"

namespace {

constexpr int kRows = 40;
constexpr int kSolutions = 20;
constexpr int kSteps = 2000;
constexpr const char* kSlope = "sin(x)cos(y)/2";
constexpr double kGoal = 1.3; // the field's own work over its evaluations and lines

// Calls at(x, y) at every point of the field's grid as the field visits it (each mirrored point
// in turn); the number of points.
template <typename At>
long VisitGrid(const TPlotCWin& w, At at) {
    const Real step = (w.View.viewBox.yMax - w.View.viewBox.yMin) / kRows;
    long n = 0;
    for (int i = 0; w.View.viewBox.xMin < -i * step; ++i)
        for (int j = 0; w.View.viewBox.yMin < -j * step; ++j)
            for (Real sx : {Real(-1), Real(1)})
                for (Real sy : {Real(-1), Real(1)}) {
                    at(sx * i * step, sy * j * step);
                    ++n;
                }
    return n;
}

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
        const Real half = w.Inventory[0].typeReal;
        return VisitGrid(w, [&](Real x, Real y) {
            engine.vars.values[VarTable::kX] = {x, 0};
            engine.vars.values[VarTable::kY] = {y, 0};
            if (Evaluate(engine, f))
                DrawMark(x, y, f->value.re, half);
        });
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

// A 2-D window in the complex plane with one dy/dt entry showing the direction field of
// (Re w, Im w), w = (z^3 - 1) / (z^2 + 1).
struct ComplexFieldScene : BenchPlotCScene {
    static constexpr int kSize = 800;

    ComplexFieldScene() : BenchPlotCScene(kSize, kSize) {
        w.SetComplexMode(true);
        PlotItem& e = w.Inventory[0];
        e.Init(type_code::kSystem, 0, 80);
        for (std::size_t k : {0u, 1u}) {
            ParseResult r = w.Parse(k == 0 ? "(z^3-1)/(z^2+1)" : "-i*(z^3-1)/(z^2+1)");
            if (r.code != 0)
                std::abort();
            e.trees[k] = std::move(r.tree);
        }
        e.fieldKind = 1;
        e.fieldRows = kRows;
        w.Inventory.LastIndex = 0;
    }
    // Both trees walked at every grid point the field visits (Z = x + iy), each mark drawn
    // plainly as in FieldScene; the number of evaluations.
    long EvaluateGrid() {
        FormulaEngine& engine = w.Engine();
        ExprNode* f = w.Inventory[0].trees[0].get();
        ExprNode* g = w.Inventory[0].trees[1].get();
        const Real half = w.Inventory[0].typeReal;
        return VisitGrid(w, [&](Real x, Real y) {
            engine.vars.values[VarTable::kZ] = {x, y};
            if (Evaluate(engine, f) && Evaluate(engine, g))
                DrawMark(x, y, f->value.re, g->value.re, half);
        });
    }
    void DrawMark(Real x, Real y, Real u, Real v, Real half) {
        const Real scale = half / std::sqrt(u * u + v * v);
        PixelPoint a, b;
        if (w.View.WorldToPixel(x - scale * u, y - scale * v, a) &&
            w.View.WorldToPixel(x + scale * u, y + scale * v, b)) {
            dc.MoveTo(ToTPoint(a));
            dc.LineTo(ToTPoint(b));
        }
    }
};

// Stops the bench unless the field and the scene's plain marks paint the same pixels of a white
// layer.
template <typename Scene>
void RequireSameMarks(Scene& scene) {
    const auto painted = [&](auto draw) {
        scene.dc.PatBlt(0, 0, Scene::kSize, Scene::kSize, WHITENESS);
        draw();
        std::vector<bool> on;
        on.reserve(Scene::kSize * Scene::kSize);
        for (int y = 0; y < Scene::kSize; ++y)
            for (int x = 0; x < Scene::kSize; ++x)
                on.push_back(scene.dc.GetPixel(x, y) != RGB(255, 255, 255));
        return on;
    };
    const std::vector<bool> field = painted([&] { scene.w.DrawDirectionField(scene.dc, 0); });
    const std::vector<bool> bare = painted([&] { scene.EvaluateGrid(); });
    if (field != bare) {
        std::fprintf(stderr, "the bare marks differ from the field's\n");
        std::abort();
    }
}

// The scene's field drawn by the window beside its evaluations and plain marks.
template <typename Scene>
void FieldBesideItsEvaluations(benchmark::State& state, Scene& scene) {
    RequireSameMarks(scene);
    TimeRounds(
        state,
        [&] {
            if (scene.w.DrawDirectionField(scene.dc, 0) != 0)
                std::abort();
        },
        [&] { benchmark::DoNotOptimize(scene.EvaluateGrid()); }, kGoal);
}

void BM_DirectionField40x40(benchmark::State& state) {
    FieldScene scene(0);
    FieldBesideItsEvaluations(state, scene);
}
BENCHMARK(BM_DirectionField40x40)->Unit(benchmark::kMicrosecond);

void BM_ComplexDirectionField40x40(benchmark::State& state) {
    ComplexFieldScene scene;
    FieldBesideItsEvaluations(state, scene);
}
BENCHMARK(BM_ComplexDirectionField40x40)->Unit(benchmark::kMicrosecond);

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
