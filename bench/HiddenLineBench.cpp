// The slow drawing of a 36 x 36 explicit surface with 150 points per line and hidden lines on
// (2 x 37 lines of 151 samples, each tested against the surface), beside the work it needs:
// the surface points and the hidden-point tests of those points, in turn every round. Reported
// as the ratio with its spread against the goal, with the times of the two bare parts.
//
//   cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target HiddenLineBench && build/bench/bench/HiddenLineBench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "bench/BenchApplication.h"
#include "bench/BenchPlot3Window.h"
#include "bench/BenchTiming.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/System.h"
#include "plot3d/Plot3Win.h"
#include "plot3d/SlowDrawing.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kDivisions = 36;
constexpr int kPointsPerLine = 150;

struct SurfaceScene {
    SurfaceScene() : window("qv_hiddenline_bench", kWidth, kHeight), w(window.w) {
        w->Inventory.LastIndex = 0;
        PlotItem& e = w->Inventory[0];
        e.Init(301, 1, 0);
        e.SetText(2, "sin(x)cos(y)");
        w->CompileEntry(0);
        e.visible = 1;
        e.arrowOption = 1; // drawn slowly
        e.rangeMin1 = e.rangeMin2 = -3;
        e.rangeMax1 = e.rangeMax2 = 3;
        e.meshDivisions1 = e.meshDivisions2 = kDivisions;
        e.curvePoints1 = e.curvePoints2 = kPointsPerLine;
        w->RecomputeScene();
        // The points the drawing samples, in its order.
        for (int direction : {kAlongFirst, kAlongSecond})
            for (int i = 0; i <= kDivisions; ++i)
                for (int k = 0; k <= kPointsPerLine; ++k) {
                    const Real held = -3 + 6.0L * i / kDivisions;
                    const Real run = -3 + 6.0L * k / kPointsPerLine;
                    samples.push_back(direction == kAlongFirst ? Sample{run, held}
                                                               : Sample{held, run});
                }
    }
    struct Sample {
        Real u, v;
    };
    BenchPlot3Window window;
    std::unique_ptr<TBenchPlot3Win>& w;
    std::vector<Sample> samples;
};

void BM_SlowSurface(benchmark::State& state) {
    EnsureApplication();
    SurfaceScene scene;
    TBenchPlot3Win& w = *scene.w;
    TBitmap bitmap(kWidth, kHeight);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect(TRect(0, 0, kWidth, kHeight), TBrush(RGB(255, 255, 255)));
    std::vector<Point3> points(scene.samples.size());

    double evaluations = 0, tests = 0;
    long rounds = 0;
    TimeRounds(
        state, [&] { benchmark::DoNotOptimize(w.DrawGraph(dc, 0)); },
        [&] {
            const double t0 = ThreadSeconds();
            for (std::size_t k = 0; k < scene.samples.size(); ++k)
                w.ProjectSurfacePoint(0, points[k], scene.samples[k].u, scene.samples[k].v);
            const double t1 = ThreadSeconds();
            int hidden = 0;
            for (const Point3& p : points)
                hidden += w.IsPointHidden(p);
            benchmark::DoNotOptimize(hidden);
            evaluations += t1 - t0;
            tests += ThreadSeconds() - t1;
            ++rounds;
        });
    state.counters["points"] = double(scene.samples.size());
    state.counters["evaluation_ms"] = 1e3 * evaluations / double(rounds);
    state.counters["hidden_test_ms"] = 1e3 * tests / double(rounds);
}

BENCHMARK(BM_SlowSurface)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
