// Cost of the integration kernels over the cost of the formula evaluations they make.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/IntegrationBench
//
// Each iteration integrates a formula by Simpson's rule over 100,000 strips in a graph window
// (2n + 1 evaluations, the variables kept, the stop key polled after every strip), then makes the
// same number of bare evaluations of the tree at points of the interval. The six sums do
// 3n + 1 evaluations with one random point per strip. The arc length of an entry builds the
// integrand |r'| from the entry's trees and runs the six sums over 1,000,000 strips, beside as
// many bare evaluations of that integrand. A ratio near 1 means the kernel adds little to the
// evaluations.
//
// Samples without a value cost more than one evaluation: the search for a limit at a removable
// point, a pole or a point outside the domain. sin(x)/x over [0, 1] has one such sample, at 0;
// the half ball sqrt(1 - xx - yy) over [-1, 1]^2 (300 x 300 strips) has a fifth of its samples
// outside the disc, each beside the same number of bare evaluations.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "graphcore/PlotWin.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "tools/IntegrationBuilders.h"
#include "tools/IntegrationKernels.h"

namespace {

constexpr std::int32_t kStrips = 100'000;

// A created graph window and a parsed integrand in X.
struct Scene {
    explicit Scene(const char* formula) {
        w.WriteSettingsFlag = false;
        w.ReadSettingsFlag = false;
        if (!w.Create())
            std::abort();
        PumpWaitingMessages();
        ParseResult r = w.Parse(formula);
        if (r.code != 0)
            std::abort();
        f = std::move(r.tree);
    }
    // n bare evaluations at points of [0, 1].
    void Bare(long n) {
        FormulaEngine& e = w.Engine();
        for (long i = 0; i < n; ++i) {
            e.vars.values[kIntegrateX] = {Real(i) / Real(n), 0};
            benchmark::DoNotOptimize(Evaluate(e, f.get()));
        }
    }

    struct Application {
        Application() { EnsureApplication(); }
    } application; // before the window
    TPlotWin w{nullptr, "Unbenannt1.qv2"};
    TreePtr f;
};

void BM_Simpson(benchmark::State& state, const char* formula) {
    Scene scene(formula);
    TimeRounds(
        state,
        [&] {
            Real out = 0;
            if (IntegrateSimpson(scene.w, scene.f.get(), kIntegrateX, kStrips, {0, 1}, out) !=
                kIntegrationDone)
                std::abort();
            benchmark::DoNotOptimize(out);
        },
        [&] { scene.Bare(2L * kStrips + 1); });
}
BENCHMARK_CAPTURE(BM_Simpson, polynomial, "x^3-2x+1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Simpson, transcendental, "sin(x)exp(-x^2)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Simpson, removable, "sin(x)/x")->Unit(benchmark::kMicrosecond);

void BM_HalfBall(benchmark::State& state) {
    constexpr std::int32_t kSide = 300;
    Scene scene("sqrt(1-x*x-y*y)");
    const DoubleIntegral plan{kIntegrateY, kIntegrateX, kSide, kSide, {-1, 1}, {-1, 1}};
    TimeRounds(
        state,
        [&] {
            Real out = 0;
            if (IntegrateSimpson2D(scene.w, scene.f.get(), plan, out) != kIntegrationDone)
                std::abort();
            benchmark::DoNotOptimize(out);
        },
        [&] { scene.Bare((2L * kSide + 1) * (2L * kSide + 1)); });
}
BENCHMARK(BM_HalfBall)->Unit(benchmark::kMillisecond);

void BM_Sums(benchmark::State& state) {
    Scene scene("sin(x)exp(-x^2)");
    scene.w.SumLeft = 0;
    scene.w.SumRight = 1;
    scene.w.SumStrips = kStrips;
    TimeRounds(
        state,
        [&] {
            if (IntegrateSums(scene.w, scene.f.get(), kIntegrateX) != kIntegrationDone)
                std::abort();
        },
        [&] { scene.Bare(3L * kStrips + 1); });
}
BENCHMARK(BM_Sums)->Unit(benchmark::kMicrosecond);

void BM_ArcLength(benchmark::State& state) {
    constexpr std::int32_t kArcStrips = 1'000'000;
    Scene scene("0");
    PlotItem& curve = scene.w.Inventory[0];
    curve.Init(201, 1, 0);
    curve.SetText(1, "sin(x)exp(-x^2)");
    scene.w.Inventory.LastIndex = 0;
    scene.w.CompileEntry(0);
    Integrand speed = ArcLengthIntegrand(scene.w, curve);
    if (speed.code != kIntegrationDone)
        std::abort();
    scene.f = std::move(speed.tree);
    scene.w.SumLeft = 0;
    scene.w.SumRight = 1;
    scene.w.SumStrips = kArcStrips;
    TimeRounds(
        state,
        [&] {
            if (ArcLength(scene.w, 0) != kIntegrationDone)
                std::abort();
        },
        [&] { scene.Bare(3L * kArcStrips + 1); });
}
BENCHMARK(BM_ArcLength)->Unit(benchmark::kMillisecond);

} // namespace
