// Parse plus simplification of typical and of long formula texts.
#include <benchmark/benchmark.h>

#include <string>

#include "base/Random.h"
#include "formula/FormulaEngine.h"
#include "formula/Parser.h"

namespace {

std::string Repeated(const std::string& piece, const std::string& joint, int count) {
    std::string text = piece;
    for (int i = 1; i < count; ++i)
        text += joint + piece;
    return text;
}

void ParseText(benchmark::State& state, const std::string& text, bool simplify) {
    FormulaEngine w;
    BuildKeywordTable(w);
    w.simplifyOn = simplify;
    ProgramRandom().Seed(1);
    for (auto _ : state) {
        ParseResult r = Parse(w, text);
        benchmark::DoNotOptimize(r.tree.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseShort(benchmark::State& state) {
    ParseText(state, "xsin(x)+2x^2-joinx(x+1|0,1-xx|2,-1)", state.range(0) != 0);
}
BENCHMARK(BM_ParseShort)->Arg(0)->Arg(1);

void BM_ParseLongSum(benchmark::State& state) {
    ParseText(state, Repeated("2x^2-sin(x)/3", "+", 350), state.range(0) != 0);
}
BENCHMARK(BM_ParseLongSum)->Arg(0)->Arg(1);

void BM_ParseDeepBrackets(benchmark::State& state) {
    ParseText(state, std::string(2400, '(') + "x" + std::string(2400, ')'), state.range(0) != 0);
}
BENCHMARK(BM_ParseDeepBrackets)->Arg(0)->Arg(1);

void BM_ParseLetterRun(benchmark::State& state) {
    ParseText(state, std::string(2400, 'x'), state.range(0) != 0);
}
BENCHMARK(BM_ParseLetterRun)->Arg(0)->Arg(1);

} // namespace
