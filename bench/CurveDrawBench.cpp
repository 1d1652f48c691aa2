// Cost of drawing an explicit curve over the cost of its evaluations and of the platform drawing
// the same polyline.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/CurveDrawBench
//
// Each round samples y = f(x) at 1,000 points across the view [-5, 5] x [-4, 4] of a 1000 x 800
// bitmap with the curve plotter (jump and pole watch, view test, key polls, pixel mapping and
// polylines), then evaluates f at the same 1,000 points itself, maps them and draws them as one
// polyline. A ratio near 1 means the plotter adds little to the evaluations and the lines.
// The window cases draw the same formulas as an explicit entry of a 2-D window through its
// DrawGraph (pen, saved letters, key polls, end marks and all) with the window's samples of its
// view, against the same evaluations and one polyline of them drawn with the entry's pen.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchPlotCWindow.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "framework/frame2d/FrameDrawing.h"
#include "platform/Application.h"
#include "plot2d/CurvePlotter.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kSamples = 1000;
constexpr double kGoal = 1.3; // the plotter's own work over the evaluations and the lines

// The view test of a window without a map; no key is ever pressed.
struct ViewOnly : CurveFrame {
    explicit ViewOnly(const ViewFrame& v) : view(v) {}
    bool Visible(Point2& p) override { return view.InView(p.x, p.y); }
    int PollKey() override { return 0; }
    const ViewFrame& view;
};

void BM_ExplicitCurve(benchmark::State& state, const char* formula) {
    EnsureApplication();
    FormulaEngine w;
    BuildKeywordTable(w);
    ParseResult parsed = Parse(w, formula);
    if (parsed.code != 0)
        std::abort();
    ExprNode* f = parsed.tree.get();
    ViewFrame view;
    view.viewBox = {-5, 5, -4, 4};
    view.ComputeScale({0, 0, kWidth, kHeight});
    TBitmap bitmap(kWidth, kHeight);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    const TPen pen(RGB(0, 0, 160));
    dc.SelectObject(pen);
    const SampleGrid grid{-5, 5, kSamples - 1};
    std::array<TPoint, kSamples> points{};

    TimeRounds(
        state,
        [&] {
            CurveEvaluator curve(w, CurveKind::Explicit, {nullptr, f, nullptr, nullptr},
                                 VarTable::kX, false);
            ViewOnly frame(view);
            PolylineSink lines(dc, view);
            CurvePlotter plotter(curve, frame, lines);
            benchmark::DoNotOptimize(plotter.Run(grid));
        },
        [&] {
            const Real h = (grid.b - grid.a) / grid.steps;
            int n = 0;
            for (int i = 0; i < kSamples; ++i) {
                const Real x = grid.a + i * h;
                w.vars.values[VarTable::kX] = {x, 0};
                if (!Evaluate(w, f))
                    continue;
                PixelPoint c;
                view.WorldToPixel(x, f->value.re, c);
                points[static_cast<std::size_t>(n++)] = ToTPoint(c);
            }
            dc.Polyline(points.data(), n);
        },
        kGoal);
}

// A 2-D window whose plot area spans kSamples - 1 pixel columns, so that an explicit entry
// across its view takes kSamples samples, with that entry and a layer to draw into.
struct WindowScene : BenchPlotCScene {
    explicit WindowScene(const char* formula) : BenchPlotCScene(kWidth, kHeight) {
        ShowWithClientSize(w, kWidth + (kSamples - 2 - w.PlotArea.width), kHeight);
        w.SetupView();
        PlotItem& e = w.Inventory[0];
        e.Init(201, 4, 0);
        e.SetText(1, formula);
        e.rangeMin1 = w.View.viewBox.xMin;
        e.rangeMax1 = w.View.viewBox.xMax;
        w.Inventory.LastIndex = 0;
        w.CompileEntry(0);
        if (e.trees[1] == nullptr || CurveSteps(e.density, w.PlotArea.width) != kSamples - 1)
            std::abort();
    }
};

void BM_WindowCurve(benchmark::State& state, const char* formula) {
    WindowScene scene(formula);
    TBenchPlotCWin& w = scene.w;
    PlotItem& e = w.Inventory[0];
    ExprNode* f = e.trees[1].get();
    FormulaEngine& engine = w.Engine();
    const SampleGrid grid{e.rangeMin1, e.rangeMax1, kSamples - 1};
    const TPen pen = w.MakePenFromParts(e.pen.colourIndex, e.pen.penWidth, e.pen.penStyle);
    std::array<TPoint, kSamples> points{};
    TimeRounds(
        state,
        [&] {
            if (w.DrawGraph(scene.dc, 0) != 0)
                std::abort();
        },
        [&] {
            // The samples as the plotter takes them: accumulated, the last one exactly b.
            const Real h = (grid.b - grid.a) / grid.steps;
            Real x = grid.a;
            int n = 0;
            for (int i = 0; i < kSamples; ++i, x += h) {
                const Real t = i == grid.steps ? grid.b : x;
                engine.vars.values[VarTable::kX] = {t, 0};
                if (!Evaluate(engine, f))
                    continue;
                PixelPoint c;
                w.View.WorldToPixel(t, f->value.re, c);
                points[static_cast<std::size_t>(n++)] = ToTPoint(c);
            }
            scene.dc.SelectObject(pen);
            scene.dc.Polyline(points.data(), n);
            scene.dc.RestorePen();
        },
        kGoal);
}

BENCHMARK_CAPTURE(BM_WindowCurve, parabola, "x^2/8-3");
BENCHMARK_CAPTURE(BM_WindowCurve, quotient, "x/(x^2+1)+1/(x-7)");

BENCHMARK_CAPTURE(BM_ExplicitCurve, parabola, "x^2/8-3");
BENCHMARK_CAPTURE(BM_ExplicitCurve, wave, "3*sin(2*x)*exp(-x^2/20)");
BENCHMARK_CAPTURE(BM_ExplicitCurve, quotient, "x/(x^2+1)+1/(x-7)");

} // namespace
