// Parse plus simplification of typical and of long formula texts, each beside reading the same
// text plainly (its numbers converted), in turn round by round.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "base/Random.h"
#include "bench/BenchTiming.h"
#include "formula/FormulaEngine.h"
#include "formula/Parser.h"

namespace {

// Parsing builds a tree node by node and checks it; it should stay within this many times a
// plain reading of the text.
constexpr double kParseGoal = 50;

std::string Repeated(const std::string& piece, const std::string& joint, int count) {
    std::string text = piece;
    for (int i = 1; i < count; ++i)
        text += joint + piece;
    return text;
}

// The bare part of parsing: reading the text once, its numbers converted; the pieces read.
std::size_t ReadPlainly(const std::string& text) {
    std::size_t pieces = 0;
    for (const char* p = text.c_str(); *p != '\0'; ++pieces) {
        if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.') {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtold(p, &end));
            p = end > p ? end : p + 1;
        } else {
            ++p;
        }
    }
    return pieces;
}

// Parsing beside reading the text plainly, in turn round by round.
void ParseText(benchmark::State& state, const std::string& text, bool simplify, double goal) {
    FormulaEngine w;
    BuildKeywordTable(w);
    w.simplifyOn = simplify;
    ProgramRandom().Seed(1);
    TimeRounds(
        state,
        [&] {
            ParseResult r = Parse(w, text);
            benchmark::DoNotOptimize(r.tree.get());
        },
        [&] { benchmark::DoNotOptimize(ReadPlainly(text)); }, goal);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseShort(benchmark::State& state) {
    ParseText(state, "xsin(x)+2x^2-joinx(x+1|0,1-xx|2,-1)", state.range(0) != 0, kParseGoal);
}
BENCHMARK(BM_ParseShort)->Arg(0)->Arg(1);

void BM_ParseLongSum(benchmark::State& state) {
    ParseText(state, Repeated("2x^2-sin(x)/3", "+", 350), state.range(0) != 0, kParseGoal);
}
BENCHMARK(BM_ParseLongSum)->Arg(0)->Arg(1);

void BM_ParseDeepBrackets(benchmark::State& state) {
    ParseText(state, std::string(2400, '(') + "x" + std::string(2400, ')'), state.range(0) != 0,
              kParseGoal);
}
BENCHMARK(BM_ParseDeepBrackets)->Arg(0)->Arg(1);

void BM_ParseLetterRun(benchmark::State& state) {
    ParseText(state, std::string(2400, 'x'), state.range(0) != 0, kParseGoal);
}
BENCHMARK(BM_ParseLetterRun)->Arg(0)->Arg(1);

} // namespace
