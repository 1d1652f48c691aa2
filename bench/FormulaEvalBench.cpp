// Evaluation speed of compiled formula trees against the same formulas written in plain C++
// on long double, and the cost of compiling a formula.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/FormulaEvalBench
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "formula/Evaluator.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"

namespace {

using Cx = std::complex<long double>;

constexpr int kPoints = 1024;   // evaluation points, cycled

// Points spread over [-3, 3] (and the same as imaginary parts, reversed, in complex mode).
const std::array<Real, kPoints>& Points() {
    static const std::array<Real, kPoints> points = [] {
        std::array<Real, kPoints> p{};
        for (int i = 0; i < kPoints; ++i)
            p[i] = -3 + 6 * (i + Real{0.5}) / kPoints;
        return p;
    }();
    return points;
}

// ---- the formulas as the parser compiles them (parse + simplify) ----

ExprNode* X() { return NewNode(kVarX); }
ExprNode* Z() { return NewNode(kVarZ); }
ExprNode* K(Real v) { return NewConstantNode(v); }
ExprNode* Op(NodeCode c, ExprNode* l, ExprNode* r) { return NewNode(c, l, r); }
ExprNode* Fn(NodeCode c, ExprNode* a) { return NewNode(c, nullptr, a); }
ExprNode* PowN(int n, ExprNode* base) { return Op(kPowFn, K(n), base); }

struct Formula {
    const char* text;
    ExprNode* (*compiled)();
};

const Formula kFormulas[] = {
    {"xsin(x)", [] { return Op(kMul, X(), Fn(kSin, X())); }},
    {"sin(x)x^2+3x-1",
     [] {
         return Op(kSub, Op(kAdd, Op(kMul, Fn(kSin, X()), PowN(2, X())), Op(kMul, K(3), X())),
                   K(1));
     }},
    {"exp(-x^2/2)/sqrt(2pi)",
     [] {
         return Op(kMul, K(1 / std::sqrt(2 * std::numbers::pi_v<Real>)),
                   Fn(kExp, Op(kMul, K(0.5L), Op(kMul, K(-1), PowN(2, X())))));
     }},
    {"3x^5-2x^3+x-7",
     [] {
         return Op(kSub,
                   Op(kAdd, Op(kSub, Op(kMul, K(3), PowN(5, X())), Op(kMul, K(2), PowN(3, X()))),
                      X()),
                   K(7));
     }},
};

ExprNode* ZCubedMinusOne() { return Op(kSub, PowN(3, Z()), K(1)); }

// ---- (a) tree evaluation per point ----

void BM_TreeReal(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    state.SetLabel(f.text);
    FormulaEngine w;
    TreePtr tree{f.compiled()};
    const auto& points = Points();
    int i = 0;
    for (auto _ : state) {
        w.vars.values[VarTable::kX] = {points[i++ & (kPoints - 1)], 0};
        benchmark::DoNotOptimize(Evaluate(w, tree.get()));
        benchmark::DoNotOptimize(tree->value.re);
    }
}
BENCHMARK(BM_TreeReal)->DenseRange(0, 3);

// The real formulas in a complex-mode engine, at complex points.
void BM_TreeComplexMode(benchmark::State& state) {
    const bool cubic = state.range(0) == 4;
    const Formula* f = cubic ? nullptr : &kFormulas[state.range(0)];
    state.SetLabel(cubic ? "z^3-1" : f->text);
    FormulaEngine w;
    w.complexMode = true;
    TreePtr tree{cubic ? ZCubedMinusOne() : f->compiled()};
    if (!cubic)   // written in x, which complex mode reads as the real part of z
        SubstituteVar(tree.get(), kVarX, w.templates.z.get());
    const auto& points = Points();
    int i = 0;
    for (auto _ : state) {
        const int k = i++ & (kPoints - 1);
        w.vars.values[VarTable::kZ] = {points[k], points[kPoints - 1 - k] * Real{0.5}};
        benchmark::DoNotOptimize(Evaluate(w, tree.get()));
        benchmark::DoNotOptimize(tree->value);
    }
}
BENCHMARK(BM_TreeComplexMode)->DenseRange(0, 4);

// ---- (b) the same formulas as plain C++ ----

long double NativeXSinX(long double x) { return x * std::sin(x); }
long double NativeSinPoly(long double x) { return std::sin(x) * x * x + 3 * x - 1; }
long double NativeSinPolyPow(long double x) { return std::sin(x) * std::pow(x, 2) + 3 * x - 1; }
long double NativeGauss(long double x) {
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}
long double NativeGaussPow(long double x) {
    return std::exp(-std::pow(x, 2) / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}
long double NativePoly(long double x) { return 3 * x * x * x * x * x - 2 * x * x * x + x - 7; }
long double NativePolyPow(long double x) {
    return 3 * std::pow(x, 5) - 2 * std::pow(x, 3) + x - 7;
}

template <long double (*F)(long double)>
void BM_NativeReal(benchmark::State& state) {
    const auto& points = Points();
    int i = 0;
    for (auto _ : state) {
        long double x = points[i++ & (kPoints - 1)];
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(F(x));
    }
}
BENCHMARK_TEMPLATE(BM_NativeReal, NativeXSinX);
BENCHMARK_TEMPLATE(BM_NativeReal, NativeSinPoly);
BENCHMARK_TEMPLATE(BM_NativeReal, NativeSinPolyPow);
BENCHMARK_TEMPLATE(BM_NativeReal, NativeGauss);
BENCHMARK_TEMPLATE(BM_NativeReal, NativeGaussPow);
BENCHMARK_TEMPLATE(BM_NativeReal, NativePoly);
BENCHMARK_TEMPLATE(BM_NativeReal, NativePolyPow);

template <bool kWithPow>
void BM_NativeComplex(benchmark::State& state) {
    const auto& points = Points();
    int i = 0;
    for (auto _ : state) {
        const int k = i++ & (kPoints - 1);
        Cx z{points[k], points[kPoints - 1 - k] * 0.5L};
        benchmark::DoNotOptimize(z);
        Cx r = kWithPow ? std::pow(z, 3) - 1.0L : z * z * z - 1.0L;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_TEMPLATE(BM_NativeComplex, false);
BENCHMARK_TEMPLATE(BM_NativeComplex, true);

}  // namespace
