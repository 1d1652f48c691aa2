// A plane window drawing an implicit curve F = 0 as the window draws it (DrawGraph of the entry:
// 25 random sign-change searches in the view, each start point tested against the pixels drawn
// so far, each component traced both ways along the tangent field with the key polled, drawn
// onto the window's layer and kept as start values), beside the same searches and evaluations
// bare (BareTrace.h): the 25 sign-change searches of F from the same random numbers, and along
// the curve's length in the view, at the step the window traced with, two evaluations of the
// tangent field per step, each field two trees. Both in turn every round in a window of
// 600 x 600 pixels; reported as the ratio with its spread against the goal (BenchTiming.h), with
// the components kept.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target ImplicitBench && build/bench/bench/ImplicitBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "bench/BareTrace.h"
#include "bench/BenchTiming.h"
#include "bench/BenchWindowScope.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "plot2d/Plot2Win.h"

namespace {

constexpr int kPixels = 600;
constexpr std::uint64_t kSeed = 5;
constexpr Real kPi = std::numbers::pi_v<Real>;

class TImplicitBenchWin : public TPlot2Win {
public:
    TImplicitBenchWin() : TPlot2Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

struct ImplicitCurve {
    const char* formula;
    std::function<Point2(Real)> points; // the curve for s in [0, 1], beyond the view too
};

const ImplicitCurve kCurves[] = {
    {"x^2+y^2-1",
     [](Real s) {
         return Point2{std::cos(2 * kPi * s), std::sin(2 * kPi * s)};
     }},
    {"x^2-y^2-1",
     [](Real s) {
         const Real u = 4 * (4 * std::fmod(s, 0.5L) - 1);
         return Point2{(s < 0.5L ? 1 : -1) * std::cosh(u), std::sinh(u)};
     }},
    {"(x^2+y^2)^2-2(x^2-y^2)",
     [](Real s) {
         const Real a = kPi * (2 * std::fmod(s, 0.5L) - 0.25L + (s < 0.5L ? 0 : 1));
         const Real r = std::sqrt(std::max<Real>(2 * std::cos(2 * a), 0));
         return Point2{r * std::cos(a), r * std::sin(a)};
     }},
};

void BM_ImplicitCurve(benchmark::State& state) {
    const ImplicitCurve& curve = kCurves[state.range(0)];
    state.SetLabel(curve.formula);
    EnsureApplication();
    BenchWindowScope<TImplicitBenchWin> scope("qv_implicit_bench", kPixels, kPixels);
    TImplicitBenchWin& w = *scope.w;
    w.SetupView();
    const Rect4 box = w.View.viewBox;
    w.AppendGraph(204, box.xMin, box.xMax, {"", "", curve.formula, "", ""});
    w.CompileEntry(0);
    PlotItem& e = w.Inventory[0];

    const TRect all(0, 0, w.PlotArea.width, w.PlotArea.height);
    const TBrush white(RGB(255, 255, 255));
    TBitmap layer(all.Width(), all.Height()), bareLayer(all.Width(), all.Height());
    TMemoryDC dc, bare;
    dc.SelectObject(layer);
    bare.SelectObject(bareLayer);
    std::size_t components = 0;
    const auto draw = [&] {
        dc.FillRect(all, white);
        e.FreeAttachedItems();
        e.paramOption = 1; // a new search
        ProgramRandom().Seed(kSeed);
        benchmark::DoNotOptimize(w.DrawGraph(dc, 0));
        components = e.attached.size();
    };
    // One drawing tells the step the window traces with.
    draw();
    std::vector<Point2> points;
    PointsAlong(curve.points, std::fabs(e.extraReals[kLastStepReal]), box, points);
    FormulaEngine& engine = w.Engine();
    const Real precision = kBareSignChangePrecision * (w.View.pixelSize.x + w.View.pixelSize.y);
    BareLevelField f(engine, e.trees[2].get(), 0);
    int starts = 0;
    TimeRounds(state, draw, [&] {
        bare.FillRect(all, white);
        ProgramRandom().Seed(kSeed);
        starts = BareSearches(f, {box.xMin, box.yMin, 0},
                              {box.xMax - box.xMin, box.yMax - box.yMin, 0}, precision);
        BareFieldEvaluations(engine, e.trees[4].get(), e.trees[5].get(), points);
    });
    state.counters["components"] = double(components);
    state.counters["bare_starts"] = starts;
    state.counters["field_evaluations"] = double(points.size());
}
BENCHMARK(BM_ImplicitCurve)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
