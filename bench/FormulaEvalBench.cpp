// Evaluation speed of compiled formula trees against the same formulas written in plain C++
// on long double, and the cost of compiling a formula.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/FormulaEvalBench
//
// BM_Tree and BM_Native time one evaluation per iteration. BM_Ratio alternates blocks of tree
// and plain evaluations over the same points and reports both and their ratio, which stays
// meaningful on a machine whose load changes during the run. The trees are the parser's, with
// simplification: xsin(x) is X * SIN(X), 3x^5 becomes 3 * POW(5, X), and the constant part of
// exp(-x^2/2)/sqrt(2pi) is folded into one factor.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>

#include "formula/Evaluator.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"

namespace {

using Cx = std::complex<long double>;
using Clock = std::chrono::steady_clock;

constexpr int kPoints = 1024;   // evaluation points, cycled

// Points spread over [-3, 3]; in complex mode the imaginary parts run the other way, halved.
const std::array<Real, kPoints>& Points() {
    static const std::array<Real, kPoints> points = [] {
        std::array<Real, kPoints> p{};
        for (int i = 0; i < kPoints; ++i)
            p[i] = -3 + 6 * (i + Real{0.5}) / kPoints;
        return p;
    }();
    return points;
}

Complex ComplexPoint(int k) {
    return {Points()[k], Points()[kPoints - 1 - k] * Real{0.5}};
}

// ---- the formulas as plain C++ ----

long double XSinX(long double x) { return x * std::sin(x); }
long double SinPoly(long double x) { return std::sin(x) * x * x + 3 * x - 1; }
long double SinPolyPow(long double x) { return std::sin(x) * std::pow(x, 2) + 3 * x - 1; }
long double Gauss(long double x) {
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}
long double GaussPow(long double x) {
    return std::exp(-std::pow(x, 2) / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}
long double Poly(long double x) { return 3 * x * x * x * x * x - 2 * x * x * x + x - 7; }
long double PolyPow(long double x) { return 3 * std::pow(x, 5) - 2 * std::pow(x, 3) + x - 7; }
Cx CubeMinusOne(Cx z) { return z * z * z - 1.0L; }
Cx CubeMinusOnePow(Cx z) { return std::pow(z, 3) - 1.0L; }

// ---- the formulas as trees ----

struct Formula {
    const char* text;
    bool complexMode;
};

const Formula kFormulas[] = {
    {"xsin(x)", false},
    {"sin(x)x^2+3x-1", false},
    {"exp(-x^2/2)/sqrt(2pi)", false},
    {"3x^5-2x^3+x-7", false},
    {"z^3-1", true},
};

// An engine set up as a graph window sets it up (keywords, simplification switched on).
void SetUp(FormulaEngine& w, bool complexMode) {
    w.complexMode = complexMode;
    BuildKeywordTable(w);
}

TreePtr Compile(FormulaEngine& w, const Formula& f) {
    SetUp(w, f.complexMode);
    ParseResult r = Parse(w, f.text);
    if (r.code != 0)
        std::abort();
    return std::move(r.tree);
}

void SetPoint(FormulaEngine& w, int k) {
    if (w.complexMode)
        w.vars.values[VarTable::kZ] = ComplexPoint(k);
    else
        w.vars.values[VarTable::kX] = {Points()[k], 0};
}

// (a) one tree evaluation per iteration. Argument: formula index, then 1 to evaluate a real
// formula in a complex-mode engine (where x reads the real part of z).
void BM_Tree(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    if (state.range(1) != 0) {
        w.complexMode = true;
        SubstituteVar(tree.get(), kVarX, w.templates.z.get());
    }
    state.SetLabel(std::string(f.text) + (w.complexMode ? " complex" : " real"));
    int i = 0;
    for (auto _ : state) {
        SetPoint(w, i++ & (kPoints - 1));
        benchmark::DoNotOptimize(Evaluate(w, tree.get()));
        benchmark::DoNotOptimize(tree->value);
    }
}
BENCHMARK(BM_Tree)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Args({4, 0});

// (b) the plain C++ formulas.
template <long double (*F)(long double)>
void BM_Native(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        long double x = Points()[i++ & (kPoints - 1)];
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(F(x));
    }
}
BENCHMARK_TEMPLATE(BM_Native, XSinX);
BENCHMARK_TEMPLATE(BM_Native, SinPoly);
BENCHMARK_TEMPLATE(BM_Native, SinPolyPow);
BENCHMARK_TEMPLATE(BM_Native, Gauss);
BENCHMARK_TEMPLATE(BM_Native, GaussPow);
BENCHMARK_TEMPLATE(BM_Native, Poly);
BENCHMARK_TEMPLATE(BM_Native, PolyPow);

template <Cx (*F)(Cx)>
void BM_NativeComplex(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const Complex p = ComplexPoint(i++ & (kPoints - 1));
        Cx z{p.re, p.im};
        benchmark::DoNotOptimize(z);
        Cx r = F(z);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_TEMPLATE(BM_NativeComplex, CubeMinusOne);
BENCHMARK_TEMPLATE(BM_NativeComplex, CubeMinusOnePow);

// Tree and plain C++ side by side: blocks of kBlock points each, alternating.
constexpr int kBlock = 64;

template <typename Native>
void RunRatio(benchmark::State& state, const Formula& f, Native native) {
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    Clock::duration treeTime{}, nativeTime{};
    long evaluations = 0;
    int start = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = start; k < start + kBlock; ++k) {
            SetPoint(w, k);
            benchmark::DoNotOptimize(Evaluate(w, tree.get()));
            benchmark::DoNotOptimize(tree->value);
        }
        const auto t1 = Clock::now();
        for (int k = start; k < start + kBlock; ++k)
            native(k);
        const auto t2 = Clock::now();
        treeTime += t1 - t0;
        nativeTime += t2 - t1;
        evaluations += kBlock;
        start = (start + kBlock) & (kPoints - 1);
    }
    const double treeNs = std::chrono::duration<double, std::nano>(treeTime).count() / evaluations;
    const double nativeNs =
        std::chrono::duration<double, std::nano>(nativeTime).count() / evaluations;
    state.counters["tree_ns"] = treeNs;
    state.counters["plain_ns"] = nativeNs;
    state.counters["ratio"] = treeNs / nativeNs;
    state.SetLabel(f.text);
}

template <long double (*F)(long double)>
void BM_Ratio(benchmark::State& state) {
    RunRatio(state, kFormulas[state.range(0)], [](int k) {
        long double x = Points()[k];
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(F(x));
    });
}
BENCHMARK_TEMPLATE(BM_Ratio, XSinX)->Arg(0);
BENCHMARK_TEMPLATE(BM_Ratio, SinPoly)->Arg(1);
BENCHMARK_TEMPLATE(BM_Ratio, SinPolyPow)->Arg(1);
BENCHMARK_TEMPLATE(BM_Ratio, Gauss)->Arg(2);
BENCHMARK_TEMPLATE(BM_Ratio, GaussPow)->Arg(2);
BENCHMARK_TEMPLATE(BM_Ratio, Poly)->Arg(3);
BENCHMARK_TEMPLATE(BM_Ratio, PolyPow)->Arg(3);

template <Cx (*F)(Cx)>
void BM_RatioComplex(benchmark::State& state) {
    RunRatio(state, kFormulas[4], [](int k) {
        const Complex p = ComplexPoint(k);
        Cx z{p.re, p.im};
        benchmark::DoNotOptimize(z);
        Cx r = F(z);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK_TEMPLATE(BM_RatioComplex, CubeMinusOne);
BENCHMARK_TEMPLATE(BM_RatioComplex, CubeMinusOnePow);

// (c) compiling a formula: parsing with simplification.
void BM_Parse(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    state.SetLabel(f.text);
    FormulaEngine w;
    SetUp(w, f.complexMode);
    for (auto _ : state) {
        ParseResult r = Parse(w, f.text);
        benchmark::DoNotOptimize(r.tree.get());
    }
}
BENCHMARK(BM_Parse)->DenseRange(0, 4);

}  // namespace
