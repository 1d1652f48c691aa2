// Searching and tracing the level curves of a surface in the level window, beside the formula
// evaluations the traced curves need.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target LevelCurveBench && build/bench/bench/LevelCurveBench
//
// The surface z = x^2 + y^2 over [-2.5, 2.5]^2 in 60 x 60 patches; its level window of
// 600 x 600 pixels searches the levels 1 to 5 in turn as "Auto" does (25 random start points
// each, every component traced both ways until it closes), drawing onto its picture. Each level
// is a circle of radius sqrt(level). The bare work is what tracing those circles cannot avoid:
// along each circle's length, at the step the window used, two evaluations of the tangent field
// (-f_y, f_x) per step (Heun), each field two trees. It reports run_us, bare_us and their ratio
// (BenchTiming.h), and the components found.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "BenchTiming.h"
#include "bench/BenchApplication.h"
#include "bench/BenchPlot3Window.h"
#include "plot3d/LevelWin.h"
#include "plot3d/SceneBoxEntries.h"

namespace {

constexpr int kLevels = 5;
constexpr int kPixels = 600;
constexpr int kMesh = 60;
constexpr std::int16_t kAxisZ = 26;

void BM_SearchLevels(benchmark::State& state) {
    EnsureApplication();
    TBenchPlot3Win w;
    w.Create();
    w.Inventory.LastIndex = 0;
    PlotItem& e = w.Inventory[0];
    e.Init(301, 4, 0);
    e.SetText(2, "xx+yy");
    e.visible = 1;
    e.rangeMin1 = e.rangeMin2 = -2.5L;
    e.rangeMax1 = e.rangeMax2 = 2.5L;
    e.meshDivisions1 = e.meshDivisions2 = kMesh;
    w.CompileEntry(0);
    RecomputeEntryBox(w, 0, false);
    w.BoxMin = e.boxMin;
    w.BoxMax = e.boxMax;
    w.OpenLevelWindow({0, kAxisZ, 1, false, false, false, true});
    auto& level = static_cast<TLevelWin&>(*w.LevelWindow);
    ShowWithClientSize(level, kPixels, kPixels);

    std::size_t components = 0;
    const auto searchLevels = [&] {
        e.FreeAttachedItems();
        for (int k = 1; k <= kLevels; ++k)
            w.OpenLevelWindow({0, kAxisZ, Real(k), false, false, true, true});
        components = e.attached.size();
    };
    // One run tells the step the window traces with; the points of the bare work lie on the
    // circles, at that step, two per step.
    searchLevels();
    const Real step = std::fabs(e.extraReals[kLastStepReal]);
    std::vector<Point2> points;
    for (int k = 1; k <= kLevels; ++k) {
        const Real r = std::sqrt(Real(k));
        const long n = 2 * long(2 * std::numbers::pi_v<Real> * r / step);
        for (long i = 0; i < n; ++i) {
            const Real a = Real(i) / Real(n) * 2 * std::numbers::pi_v<Real>;
            points.push_back({r * std::cos(a), r * std::sin(a)});
        }
    }
    ExprNode* fx = e.trees[4].get();
    ExprNode* fy = e.trees[5].get();
    TimeRounds(state, searchLevels, [&] {
        for (const Point2& p : points) {
            level.SetVar(24, p.x);
            level.SetVar(25, p.y);
            benchmark::DoNotOptimize(level.Evaluate(fx));
            benchmark::DoNotOptimize(level.Evaluate(fy));
        }
    });
    state.counters["components"] = double(components);
    state.counters["field_evaluations"] = double(points.size());
    w.Destroy();
}

BENCHMARK(BM_SearchLevels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
