// Searching and tracing the level curves of a surface in the level window, beside the formula
// evaluations the traced curves need.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target LevelCurveBench && build/bench/bench/LevelCurveBench
//
// The surface z = x^2 + y^2 over [-2.5, 2.5]^2 in 60 x 60 patches; its level window of
// 600 x 600 pixels searches the levels 1 to 5 in turn as "Auto" does (25 random start points
// each, every component traced both ways until it closes), drawing onto its picture. Each level
// is a circle of radius sqrt(level). The bare work is the same searches and evaluations without
// the window: for each level the same 25 sign-change searches of f - level from the same
// random numbers (BareTrace.h), and along each circle's length, at the step the window used,
// two evaluations of the tangent field (-f_y, f_x) per step (Heun), each field two trees. Both
// in turn every round, reported as the ratio with its spread against the goal (BenchTiming.h),
// with the components found.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/BareTrace.h"
#include "bench/BenchApplication.h"
#include "bench/BenchPlot3Window.h"
#include "bench/BenchTiming.h"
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
    PlotItem& e = PutParaboloid(w, kMesh);
    w.OpenLevelWindow({0, kAxisZ, 1, false, false, false, true});
    auto& level = static_cast<TLevelWin&>(*w.LevelWindow);
    ShowWithClientSize(level, kPixels, kPixels);

    constexpr std::uint64_t kSeed = 1;
    std::size_t components = 0;
    const auto searchLevels = [&] {
        ProgramRandom().Seed(kSeed);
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
        PointsAlong(
            [&](Real s) {
                const Real a = 2 * std::numbers::pi_v<Real> * s;
                return Point2{r * std::cos(a), r * std::sin(a)};
            },
            step, level.View.viewBox, points);
    }
    FormulaEngine& engine = level.Engine();
    const Real precision =
        kBareSignChangePrecision * (level.View.pixelSize.x + level.View.pixelSize.y);
    int starts = 0;
    TimeRounds(state, searchLevels, [&] {
        ProgramRandom().Seed(kSeed);
        starts = 0;
        for (int k = 1; k <= kLevels; ++k) {
            BareLevelField f(engine, e.trees[2].get(), Real(k));
            starts +=
                BareSearches(f, {e.boxMin.x, e.boxMin.y, Real(k)},
                             {e.boxMax.x - e.boxMin.x, e.boxMax.y - e.boxMin.y, 0}, precision);
        }
        BareFieldEvaluations(engine, e.trees[4].get(), e.trees[5].get(), points);
    });
    state.counters["components"] = double(components);
    state.counters["bare_starts"] = starts;
    state.counters["field_evaluations"] = double(points.size());
    w.Destroy();
}

BENCHMARK(BM_SearchLevels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
