// One full 2-D graph pass in a window of 1000 x 800 pixels: three shadings (a hatch, a hatch
// between two crossing graphs and one bounded to an interval), the regions of two inequalities,
// the coordinate system with grid and scale numbers, and ten explicit curves; once hatched and
// once filled. Beside it, in turn every round, the bare work the pass cannot avoid: the ten
// curves' formulas evaluated at one sample per pixel column and drawn plainly as polylines,
// the frame's coordinate system drawn alone, and the platform filling the plot area once per
// shading and once per region. Reported as the ratio with its spread against the goal
// (BenchTiming.h); beside it, from separate rounds of the stages alone, each stage's share of
// the pass.
//
//   cmake -S . -B build/rel -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/rel --target GraphPassBench && build/rel/bench/GraphPassBench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <time.h>

#include "bench/BareCurves.h"
#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "bench/BenchWindowScope.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/System.h"
#include "plot2d/Plot2Win.h"
#include "tools/RegionSampling.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kCurves = 10;

class TPassBenchWin : public TPlot2Win {
public:
    TPassBenchWin() : TPlot2Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

struct PassScene {
    PassScene() : window("qv_graphpass_bench", kWidth, kHeight), w(window.w) {
        w->SetupView();
        AxisSettings& axes = w->Axes;
        axes.axesShown = axes.namesShown = true;
        axes.gridFlags = kGridRectangular + 15;
        axes.scaleFlags = kScaleNumbersX + kScaleNumbersY;
        const Rect4 box = w->View.viewBox;
        for (int k = 0; k < kCurves; ++k) {
            const std::string f = std::to_string(1 + k % 3) + "sin(" + std::to_string(k + 1) +
                                  "x/4)+" + std::to_string(k - 5) + "/2";
            w->AppendGraph(201, box.xMin, box.xMax, {"", f, "", "", ""});
            w->CompileEntry(k);
        }
        // Two regions given by inequalities: inside a disc and below a line.
        for (const auto& [left, right] : {std::pair{"x^2+y^2", "9"}, std::pair{"y", "x/2"}}) {
            const std::string l = left, r = right;
            w->AppendGraph(204, box.xMin, box.xMax, {"", "", r + "-(" + l + ")", "", l + "=" + r});
            const int i = w->Inventory.LastIndex;
            w->CompileEntry(i);
            Relation(w->Inventory[i]) = kRelationLess;
        }
        w->Shadings = {{0, kShadeAbove, 0, 0, 0, 0, 5},
                       {3, 4, 1, 0, 0, 0, 9},
                       {7, kShadeBelow, 2, 1, -2, 3, 12}};
    }

    BenchWindowScope<TPassBenchWin> window;
    std::unique_ptr<TPassBenchWin>& w;
};

// The pass beside its bare work.
void BM_GraphPass(benchmark::State& state, bool fill) {
    EnsureApplication();
    PassScene scene;
    TPassBenchWin& w = *scene.w;
    w.ColourFill = fill ? 1 : 0;
    TBitmap bitmap(kWidth, kHeight), bareBitmap(kWidth, kHeight);
    TMemoryDC dc, bare;
    dc.SelectObject(bitmap);
    bare.SelectObject(bareBitmap);
    const TBrush white(RGB(255, 255, 255)), grey(RGB(200, 200, 200));
    const TRect all(0, 0, kWidth, kHeight);
    BareCurves curves(w, kCurves);
    const std::vector<TPen> pens = curves.Pens();
    const std::size_t fills = w.Shadings.size() + 2;
    TimeRounds(
        state,
        [&] {
            dc.FillRect(all, white);
            benchmark::DoNotOptimize(w.PaintGraphs(dc));
        },
        [&] {
            bare.FillRect(all, white);
            for (std::size_t k = 0; k < fills; ++k)
                bare.FillRect(all, grey);
            w.DrawAxes(bare);
            curves.Evaluate();
            curves.Draw(bare, pens);
        });
}
BENCHMARK_CAPTURE(BM_GraphPass, hatched, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_GraphPass, filled, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Each stage of the pass alone and its share of the whole pass.
void BM_GraphPassStages(benchmark::State& state, bool fill) {
    EnsureApplication();
    PassScene scene;
    TPassBenchWin& w = *scene.w;
    w.ColourFill = fill ? 1 : 0;
    TBitmap bitmap(kWidth, kHeight);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    const TBrush white(RGB(255, 255, 255));
    const TRect all(0, 0, kWidth, kHeight);

    double pass = 0, shades = 0, regions = 0, axes = 0, curves = 0;
    long rounds = 0;
    for (auto _ : state) {
        dc.FillRect(all, white);
        const double t0 = ThreadSeconds();
        benchmark::DoNotOptimize(w.PaintGraphs(dc));
        const double t1 = ThreadSeconds();
        dc.FillRect(all, white);
        const double t2 = ThreadSeconds();
        w.DrawShadeRecords(dc);
        const double t3 = ThreadSeconds();
        w.DrawInequalityRegions(dc);
        const double t4 = ThreadSeconds();
        w.DrawAxes(dc);
        const double t5 = ThreadSeconds();
        for (int k = 0; k < kCurves; ++k)
            w.DrawGraph(dc, k);
        const double t6 = ThreadSeconds();
        pass += t1 - t0;
        shades += t3 - t2;
        regions += t4 - t3;
        axes += t5 - t4;
        curves += t6 - t5;
        ++rounds;
    }
    state.counters["pass_ms"] = 1e3 * pass / double(rounds);
    state.counters["shade_share"] = shades / pass;
    state.counters["region_share"] = regions / pass;
    state.counters["axes_share"] = axes / pass;
    state.counters["curve_share"] = curves / pass;
    state.counters["rest_share"] = (pass - shades - regions - axes - curves) / pass;
}

BENCHMARK_CAPTURE(BM_GraphPassStages, hatched, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_GraphPassStages, filled, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
