// What the looks at the keys cost the loops of many short steps, which look when the run's clock
// says a look is due:
//
//   BM_LongSumInRun: a graph window evaluates sum(sin(k*x)/k, k, 1, 200000) inside a run, its
//     abort hook asked every few thousand terms, beside the same tree in an engine without a
//     hook.
//   BM_HiddenBoxEdges: the twelve edges of a 3-D window's box, cut into 100 pieces each and
//     tested against the surface as "Kanten verdecken" draws them, inside a run beside the same
//     inside an animation, whose loops leave the keys alone.
//   BM_PointEntries: a 2-D window draws its 30 point entries 20 times, each a short loop that
//     reads the keys at its end, inside a run beside the same inside an animation.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target KeyLookBench && build/bench/bench/KeyLookBench
//
// Each reports run_us, bare_us and ratio (BenchTiming.h).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchApplication.h"
#include "bench/BenchPlot3Window.h"
#include "bench/BenchPlotCWindow.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Run.h"
#include "plot3d/Axes3DPainter.h"
#include "plot3d/Box3D.h"

namespace {

constexpr const char* kLongSum = "sum(sin(k*x)/k,k,1,200000)";
constexpr double kLookGoal = 1.05; // the looks take at most a twentieth of the loop's time

TreePtr Compile(FormulaEngine& w, std::string_view text) {
    ParseResult r = Parse(w, text);
    if (r.code != 0)
        std::abort();
    return std::move(r.tree);
}

// The work inside a run beside the same inside an animation, whose loops leave the keys alone.
template <class Work>
void TimeBesideAnimation(benchmark::State& state, TWindow& w, Work work) {
    TimeRounds(
        state,
        [&] {
            const TRun run(w);
            work();
        },
        [&] {
            const TRun animation(w, kRunAnimation);
            work();
        },
        kLookGoal);
}

void BM_LongSumInRun(benchmark::State& state) {
    EnsureApplication();
    TPlotWin w{nullptr, "Unbenannt1.qv2"};
    w.WriteSettingsFlag = false;
    w.ReadSettingsFlag = false;
    if (!w.Create())
        std::abort();
    ShowWithClientSize(w, 400, 300);
    TreePtr windowTree = Compile(w.Engine(), kLongSum);
    FormulaEngine bare;
    BuildKeywordTable(bare);
    TreePtr bareTree = Compile(bare, kLongSum);
    w.SetVar(VarTable::kX, 0.5L);
    bare.vars.values[VarTable::kX] = {0.5L, 0};
    TimeRounds(
        state,
        [&] {
            const TRun run(w);
            if (!w.Evaluate(windowTree.get()))
                std::abort();
        },
        [&] {
            if (!Evaluate(bare, bareTree.get()))
                std::abort();
        },
        kLookGoal);
}
BENCHMARK(BM_LongSumInRun)->Unit(benchmark::kMillisecond);

void BM_HiddenBoxEdges(benchmark::State& state) {
    EnsureApplication();
    BenchPlot3Window scope("qv_keylook", 800, 600);
    TPlot3Win& w = *scope.w;
    PutParaboloid(w, 30);
    w.HideEdges = 1;
    TBitmap layer(800, 600);
    TMemoryDC dc;
    dc.SelectObject(layer);
    const auto drawEdges = [&] {
        for (const BoxEdge& edge : BoxEdges(w.BoxMin, w.BoxMax, w.Observer))
            if (DrawCutSegment3D(w, dc, edge.from, edge.to, false, 100, false) != 0)
                std::abort();
    };
    TimeBesideAnimation(state, w, drawEdges);
}
BENCHMARK(BM_HiddenBoxEdges)->Unit(benchmark::kMillisecond);

void BM_PointEntries(benchmark::State& state) {
    constexpr int kPoints = 30; // within the inventory's room
    constexpr int kPasses = 20;
    BenchPlotCScene scene(600, 600);
    TBenchPlotCWin& w = scene.w;
    for (int k = 0; k < kPoints; ++k) {
        const std::string x = std::to_string(-4 + 8.0 * k / kPoints);
        w.AppendGraph(209, -5, 5, {x, "sin(" + x + ")", "", "", ""});
        w.CompileEntry(k);
    }
    const auto drawPoints = [&] {
        for (int pass = 0; pass < kPasses; ++pass)
            for (int k = 0; k < kPoints; ++k)
                if (w.DrawEntryByType(scene.dc, k) != 0)
                    std::abort();
    };
    TimeBesideAnimation(state, w, drawPoints);
}
BENCHMARK(BM_PointEntries)->Unit(benchmark::kMillisecond);

} // namespace
