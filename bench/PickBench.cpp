// Picking the surface point under a click in the 3-D window (two explicit surfaces, 12
// samples along each line of sight, a root found by bisection in each surface crossed), beside
// the hidden-point test of one point against the same scene, the unit the slow drawing pays
// per point, in turn every round. Reported as the ratio of a pick to a hidden-point test with its
// spread against the goal.
//
//   cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target PickBench && build/bench/bench/PickBench
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchPlot3Window.h"
#include "bench/BenchTiming.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kClicksPerSide = 20;
// A click's pick samples the line of sight and bisects in each surface it crosses: at most the
// time of the hidden-point tests of ten points, which the slow drawing pays for ten points of a
// line.
constexpr double kPickGoal = 10;

struct PickScene {
    PickScene() : window("qv_pick_bench", kWidth, kHeight), w(window.w) {
        const char* surfaces[] = {"sin(x)cos(y)", "2+0.5sin(xy)"};
        for (int i = 0; i < 2; ++i) {
            w->Inventory.LastIndex = static_cast<std::int16_t>(i);
            PlotItem& e = w->Inventory[i];
            e.Init(301, 1, 0);
            e.SetText(2, surfaces[i]);
            e.rangeMin1 = e.rangeMin2 = -3;
            e.rangeMax1 = e.rangeMax2 = 3;
            e.meshDivisions1 = e.meshDivisions2 = 20;
            w->CompileEntry(i);
            e.visible = 1;
        }
        w->RecomputeScene();
        // Clicks over the middle of the picture, and the points the lines of sight pass there.
        for (int i = 0; i < kClicksPerSide; ++i)
            for (int k = 0; k < kClicksPerSide; ++k) {
                const TPoint c{kWidth / 4 + i * kWidth / (2 * kClicksPerSide),
                               kHeight / 4 + k * kHeight / (2 * kClicksPerSide)};
                clicks.push_back(c);
                Point2 v;
                w->PixelToWorld(c, v);
                points.push_back(w->UnprojectPoint(v.x, v.y));
            }
    }
    BenchPlot3Window window;
    std::unique_ptr<TBenchPlot3Win>& w;
    std::vector<TPoint> clicks;
    std::vector<Point3> points;
};

void BM_PickAgainstHiddenTest(benchmark::State& state) {
    EnsureApplication();
    PickScene scene;
    TBenchPlot3Win& w = *scene.w;
    long rounds = 0, hits = 0;
    TimeRounds(
        state,
        [&] {
            for (const TPoint& c : scene.clicks) {
                Point3 p;
                hits += w.PickSurfacePoint(c, p) == 0;
            }
            ++rounds;
        },
        [&] {
            int hidden = 0;
            for (const Point3& p : scene.points)
                hidden += w.IsPointHidden(p);
            benchmark::DoNotOptimize(hidden);
        },
        kPickGoal);
    state.counters["hit_share"] = double(hits) / (double(scene.clicks.size()) * double(rounds));
}

BENCHMARK(BM_PickAgainstHiddenTest)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
