// Compiling a window's inventory of 36 entries of mixed types (texts, type trees, derivatives,
// curvature, tubes, surfaces of revolution, planes, with the used-letter scan after every entry
// or once at the end as opening a document does), beside parsing the same texts alone, in
// turn round by round.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "base/Random.h"
#include "bench/BenchTiming.h"
#include "formula/FormulaEngine.h"
#include "formula/Parser.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/UsedLetters.h"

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

std::vector<PlotItem> Inventory() {
    std::vector<PlotItem> items;
    for (int i = 0; i < 36; ++i) {
        const Sample& s = kSamples[i % std::size(kSamples)];
        PlotItem& item = items.emplace_back(s.type, 1, 50);
        for (int k = 0; k < 7; ++k)
            item.SetText(k, s.texts[k] ? s.texts[k] : "");
        item.typeSetting = s.profile;
        item.paramOption = s.profile ? 1 : 0;
        item.extraReals = {0, 1, 0, 0, 0, 0, -2, 2, 0, 0, 6.283185307179586L};
    }
    return items;
}

FormulaEngine& Engine() {
    static FormulaEngine w;
    static const bool ready = (BuildKeywordTable(w), true);
    (void)ready;
    return w;
}

UsedLetterTable ScanAll(const std::vector<PlotItem>& items) {
    UsedLetterTable used{};
    for (const PlotItem& item : items)
        MarkEntryLetters(item, used);
    return used;
}

// Parses every text of the inventory, the bare part of compiling it.
void ParseTexts(FormulaEngine& w, const std::vector<PlotItem>& items) {
    for (const PlotItem& item : items)
        for (int k = 0; k < 7; ++k)
            if (k != kDisplayText && !item.texts[k].empty()) {
                ParseResult r = Parse(w, item.texts[k]);
                benchmark::DoNotOptimize(r.tree.get());
            }
}

// Compiles every entry; with scanEach the used letters are scanned after every entry (as
// compiling entries one by one does), else once at the end (as opening a document does);
// beside parsing the same texts alone.
void CompileAll(benchmark::State& state, bool scanEach, double goal) {
    FormulaEngine& w = Engine();
    std::vector<PlotItem> items = Inventory();
    std::vector<TreePtr> sightLines(items.size());
    ProgramRandom().Seed(1);
    TimeRounds(
        state,
        [&] {
            for (std::size_t i = 0; i < items.size(); ++i) {
                const std::int16_t dimension = items[i].type >= 300 ? 3 : 2;
                CompileEntryTrees(w, items[i], {dimension, false, 0.5L}, sightLines[i]);
                if (scanEach)
                    benchmark::DoNotOptimize(ScanAll(items).data());
            }
            if (!scanEach)
                benchmark::DoNotOptimize(ScanAll(items).data());
        },
        [&] { ParseTexts(w, items); }, goal);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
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
