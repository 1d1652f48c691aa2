// Compiling a window's inventory of 36 entries of mixed types (texts, type trees, derivatives,
// curvature, tubes, surfaces of revolution, planes, with the used-letter scan after every entry
// or once at the end as opening a document does), beside parsing the same texts alone, in
// turn round by round.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "base/Random.h"
#include "bench/BenchTiming.h"
#include "bench/BenchWindowScope.h"
#include "formula/Parser.h"
#include "graphcore/PlotWin.h"

namespace {

struct Sample {
    std::int16_t type;
    std::array<const char*, 7> texts;
    std::int16_t profile = 0; // surface of revolution: the curve's type
};

const Sample kSamples[] = {
    {201, {"", "x^3-2x+sin(a*x)"}},
    {201, {"", "joinx(x^2|0,1-x|1,e^(-x))"}},
    {202, {"", "", "1+cos(3t)"}},
    {203, {"cos(t)+a", "sin(2t)"}},
    {204, {"", "", "x^2+y^2-4", "x"}},
    {205, {"0", "1", "2", "5"}},
    {208, {"1", "2", "b"}},
    {209, {"1", "2"}},
    {210, {"y", "-sin(x)-0.1y", "", ""}},
    {211, {"", "", "x*y"}},
    {212, {"a+1", "b/2"}},
    {301, {"", "", "sin(x)*cos(y)"}},
    {302, {"", "", "r^2*sin(t)"}},
    {303, {"(2+cos(u))cos(t)", "(2+cos(u))sin(t)", "sin(u)"}},
    {304, {"cos(t)", "sin(t)", "t/3"}},
    {305, {"", "", "", "x^2+y^2+z^2-c"}},
    {306, {"cos(t)", "sin(t)", "t/4", "0.2"}},
    {307, {"", "1+x^2/4", ""}, 201},
    {315, {"1", "2", "2", "1,0,1", "", "4"}},
};

// A graph window whose inventory the bench fills.
class TBenchCompileWin : public TPlotWin {
public:
    TBenchCompileWin() : TPlotWin(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }
};

// The samples in turn as the window's 36 entries.
void PutInventory(TPlotWin& w) {
    w.Inventory.Clear();
    for (int i = 0; i < 36; ++i) {
        const Sample& s = kSamples[i % std::size(kSamples)];
        w.Inventory.LastIndex = static_cast<std::int16_t>(i);
        PlotItem& item = w.Inventory[i];
        item.Init(s.type, 1, 50);
        for (int k = 0; k < 7; ++k)
            item.SetText(k, s.texts[k] ? s.texts[k] : "");
        item.typeSetting = s.profile;
        item.paramOption = s.profile ? 1 : 0;
        item.extraReals = {0, 1, 0, 0, 0, 0, -2, 2, 0, 0, 6.283185307179586L};
    }
}

// Parses every text of the inventory, the bare part of compiling it.
void ParseTexts(TPlotWin& w) {
    for (int i = 0; i <= w.Inventory.LastIndex; ++i)
        for (int k = 0; k < 7; ++k)
            if (const std::string& text = w.Inventory[i].texts[k];
                k != kDisplayText && !text.empty()) {
                ParseResult r = Parse(w.Engine(), text);
                benchmark::DoNotOptimize(r.tree.get());
            }
}

// Compiles every entry, each in the dimension of its type.
void CompileEach(TPlotWin& w) {
    for (int i = 0; i <= w.Inventory.LastIndex; ++i) {
        w.Dimension = w.Inventory[i].type >= 300 ? 3 : 2;
        w.CompileEntry(i);
    }
}

// Compiles every entry; with scanEach the window scans the used letters after every entry (as
// compiling entries one by one does), else once at the end (as opening a document does);
// beside parsing the same texts alone.
void CompileAll(benchmark::State& state, bool scanEach, double goal) {
    EnsureApplication();
    BenchWindowScope<TBenchCompileWin> scope("qv_compile_bench", 400, 300);
    TPlotWin& w = *scope.w;
    PutInventory(w);
    ProgramRandom().Seed(1);
    TimeRounds(
        state,
        [&] {
            if (scanEach) {
                CompileEach(w);
            } else {
                const TPlotWin::BatchCompile batch(w);
                CompileEach(w);
            }
        },
        [&] { ParseTexts(w); }, goal);
    state.SetItemsProcessed(state.iterations() * std::int64_t{36});
}

// Goal: compiling builds derivative, curvature and type trees besides parsing; it stays within
// five times the parsing (4.8 when the goal was set). Scanning after every entry, as compiling
// entries one at a time does, shows what opening a document saves by scanning once.
constexpr double kCompileGoal = 5;

void BM_CompileInventory(benchmark::State& state) {
    CompileAll(state, true, kCompileGoal);
}
BENCHMARK(BM_CompileInventory)->Unit(benchmark::kMicrosecond);

void BM_CompileInventoryScanOnce(benchmark::State& state) {
    CompileAll(state, false, kCompileGoal);
}
BENCHMARK(BM_CompileInventoryScanOnce)->Unit(benchmark::kMicrosecond);

} // namespace
