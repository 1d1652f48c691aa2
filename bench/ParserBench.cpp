// Parse plus simplification of typical and of long formula texts, each beside reading the same
// text plainly (its numbers converted), in turn round by round; and of the costliest texts a
// dialog takes (at most 255 characters: long loops, nested loops, long and costly summands),
// whose simplification evaluates their loops within a budget: each must parse in 10 ms.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Random.h"
#include "bench/BenchTiming.h"
#include "formula/FormulaEngine.h"
#include "formula/Parser.h"

namespace {

// Parsing builds a tree node by node and checks it; it should stay within this many times a
// plain reading of the text.
constexpr double kParseGoal = 50;
// A costly formula parses within this many microseconds of processor time.
constexpr double kCostlyParseGoalUs = 10000;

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

struct CostlyFormula {
    const char* name;
    std::string text;
    bool complexMode = false;
};

// Texts of at most 255 characters whose loops run for ever or whose steps cost much.
std::vector<CostlyFormula> CostlyFormulas() {
    const std::string longBody = Repeated("x", "*", 118);
    const std::string fuzzerSum = "SUM(IM" + std::string(114, 'y') + "2,k,0,10!)";
    return {
        {"sum, summand of 235 characters", "sum(" + longBody + ",k,0,10^9)"},
        {"sum, summand of 235 characters, complex", "sum(" + longBody + ",k,0,10^9)", true},
        {"the fuzzer's sum of y's", fuzzerSum},
        {"the fuzzer's sum of y's, complex", fuzzerSum, true},
        {"a product in a sum", "sum(prod(" + Repeated("x", "*", 105) + ",i,1,10^9),k,1,10^9)"},
        {"sum of cosine products", "sum(" + Repeated("cos(x+k)", "*", 26) + ",k,1,10^9)"},
        {"sum of zeta products", "sum(" + Repeated("zeta(x+k)", "*", 24) + ",k,1,10^9)"},
        {"sum of zeta products, complex", "sum(" + Repeated("zeta(x+k)", "*", 24) + ",k,1,10^9)",
         true},
        {"product of gammas", "prod(" + Repeated("gamma(x/k+1)", "*", 18) + ",k,1,10^9)"},
        {"iteration of cosines", "iter(999999999," + Repeated("cos(x)", "*", 34) + ")"},
        {"nested iterations", "iter(999999999,cos(iter(999999999,cos(iter(999999999," +
                                  Repeated("cos(x)", "*", 26) + ")))))"},
        {"eleven sums", Repeated("sum(sin(x+k),k,1,10^9)", "+", 11)},
        {"thirteen binomials", Repeated("binom(x+2^30,2^30)", "+", 13)},
        {"sum of binomials", "sum(" + Repeated("binom(x+k+2^30,2^30)", "*", 10) + ",k,1,10^9)"},
        {"an iteration in a sum",
         "sum(iter(999999999," + Repeated("cos(x)", "*", 31) + "),k,1,10^9)"},
        // Without loops: every trial evaluates every function once and finds no value.
        {"zetas, undefined at every trial", Repeated("zeta(x+9)", "*", 24) + "/(x-x)"},
        {"zetas, undefined at every trial, complex", Repeated("zeta(x+9)", "*", 24) + "/(x-x)",
         true},
        {"gammas, undefined at every trial, complex", Repeated("gamma(x+9)", "*", 22) + "/(x-x)",
         true},
        {"erfs, undefined at every trial, complex", Repeated("erf(x+9)", "*", 26) + "/(x-x)", true},
    };
}

// Parsing a costly formula beside reading it plainly; its time against the goal.
void BM_ParseCostly(benchmark::State& state) {
    const CostlyFormula f = CostlyFormulas()[static_cast<std::size_t>(state.range(0))];
    FormulaEngine w;
    BuildKeywordTable(w);
    w.complexMode = f.complexMode;
    if (f.text.size() > 255 || Parse(w, f.text).code != 0) {
        state.SkipWithError((std::string("not a formula a dialog takes: ") + f.name).c_str());
        return;
    }
    ProgramRandom().Seed(1);
    TimeRounds(
        state,
        [&] {
            ParseResult r = Parse(w, f.text);
            benchmark::DoNotOptimize(r.tree.get());
        },
        [&] { benchmark::DoNotOptimize(ReadPlainly(f.text)); }, 0, f.name);
    const double us = state.counters["run_us"];
    state.counters["goal_us"] = kCostlyParseGoalUs;
    state.counters["goal_met"] = us <= kCostlyParseGoalUs ? 1 : 0;
    state.SetLabel(std::string(f.name) +
                   (us <= kCostlyParseGoalUs ? "; 10 ms: met" : "; 10 ms: missed"));
}
BENCHMARK(BM_ParseCostly)->DenseRange(0, 18)->Unit(benchmark::kMillisecond);

} // namespace
