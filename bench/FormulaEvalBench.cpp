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
// exp(-x^2/2)/sqrt(2pi) is folded into one factor. The plain forms named ...Kept also store
// every value the tree keeps in its nodes: the floor for any evaluator that keeps them.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/DoubleBytecode.h"
#ifdef QV_HAVE_MUPARSER
#include "bench/MuparserBaseline.h"
#endif
#include "formula/Evaluator.h"
#include "formula/EvaluatorBatch.h"
#include "formula/EvaluatorComplexBatch.h"
#include "formula/EvaluatorSample.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsTrig.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"

namespace {

using Cx = std::complex<long double>;
using Clock = std::chrono::steady_clock;

constexpr int kPoints = 1024; // evaluation points, cycled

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

const std::array<Complex, kPoints>& ComplexPoints() {
    static const std::array<Complex, kPoints> points = [] {
        std::array<Complex, kPoints> p{};
        for (int k = 0; k < kPoints; ++k)
            p[static_cast<std::size_t>(k)] = ComplexPoint(k);
        return p;
    }();
    return points;
}

// The batch program of the tree (BatchProgram or ComplexBatchProgram); the bench's formulas
// all have one.
template <typename Program>
Program BatchOf(ExprNode* tree) {
    std::optional<Program> program = Program::Compile(tree);
    if (!program)
        std::abort();
    return std::move(*program);
}

// ---- the formulas as plain C++ ----

long double XSinX(long double x) {
    return x * std::sin(x);
}
long double SinPoly(long double x) {
    return std::sin(x) * x * x + 3 * x - 1;
}
long double SinPolyPow(long double x) {
    return std::sin(x) * std::pow(x, 2) + 3 * x - 1;
}
long double Gauss(long double x) {
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}
long double GaussPow(long double x) {
    return std::exp(-std::pow(x, 2) / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
}
long double Poly(long double x) {
    return 3 * x * x * x * x * x - 2 * x * x * x + x - 7;
}
long double PolyPow(long double x) {
    return 3 * std::pow(x, 5) - 2 * std::pow(x, 3) + x - 7;
}
Cx CubeMinusOne(Cx z) {
    return z * z * z - 1.0L;
}
Cx CubeMinusOnePow(Cx z) {
    return std::pow(z, 3) - 1.0L;
}

// ---- the formulas as plain C++ that also keeps every node's value ----
//
// The evaluator must leave each node's latest value in the node, and an 80-bit store costs
// several times an 80-bit multiplication. These forms do the tree's own operations in its
// order and store what the tree stores: the value of every inner node, and the variable's
// slot copied into each variable leaf. They are the floor for any evaluator that keeps the
// values, which the plain forms above are not.

} // namespace

// Outside the unnamed namespace, so that the compiler must carry out every store to them.
struct KeptValues {
    Complex node[8]; // inner nodes, in the order computed
    Complex leaf[4]; // variable leaves
};
KeptValues kept;
Complex slot; // the variable's slot

namespace {

template <int I>
[[gnu::always_inline]] inline long double KeepReal(long double v) {
    static constexpr long double kZero = 0;
    kept.node[I].re = v;
    std::memcpy(&kept.node[I].im, &kZero, sizeof kZero);
    return v;
}
template <int I>
[[gnu::always_inline]] inline Cx KeepComplex(Cx v) {
    kept.node[I] = {v.real(), v.imag()};
    return v;
}
[[gnu::always_inline]] inline long double ReadLeaf(int i) {
    std::memcpy(&kept.leaf[i], &slot, sizeof slot);
    return slot.re;
}

long double XSinXKept(long double x) {
    slot.re = x;
    const long double s = KeepReal<0>(std::sin(ReadLeaf(1)));
    return KeepReal<1>(ReadLeaf(0) * s);
}
long double SinPolyKept(long double x) {
    slot.re = x;
    const long double s = KeepReal<0>(std::sin(ReadLeaf(0)));
    const long double x1 = ReadLeaf(1);
    const long double sq = KeepReal<1>(x1 * x1);
    const long double m = KeepReal<2>(s * sq);
    const long double t = KeepReal<3>(3 * ReadLeaf(2));
    return KeepReal<5>(KeepReal<4>(m + t) - 1);
}
long double GaussKept(long double x) {
    slot.re = x;
    const long double x1 = ReadLeaf(0);
    const long double sq = KeepReal<0>(x1 * x1);
    const long double e = KeepReal<3>(std::exp(KeepReal<2>(0.5L * KeepReal<1>(-1 * sq))));
    return KeepReal<4>(0.398942280401432677940L * e);
}
long double PolyKept(long double x) {
    slot.re = x;
    const long double a = ReadLeaf(0);
    const long double a2 = a * a;
    const long double p5 = KeepReal<0>(a * (a2 * a2));
    const long double m5 = KeepReal<1>(3 * p5);
    const long double b = ReadLeaf(1);
    const long double p3 = KeepReal<2>(b * (b * b));
    const long double m3 = KeepReal<3>(2 * p3);
    const long double d = KeepReal<4>(m5 - m3);
    return KeepReal<6>(KeepReal<5>(d + ReadLeaf(2)) - 7);
}
Cx CubeMinusOneKept(Cx z) {
    slot = {z.real(), z.imag()};
    std::memcpy(&kept.leaf[0], &slot, sizeof slot);
    const Cx v{slot.re, slot.im};
    return KeepComplex<1>(KeepComplex<0>(v * (v * v)) - 1.0L);
}

// ---- the formulas as trees ----

struct Formula {
    const char* text;
    bool complexMode;
};

const Formula kFormulas[] = {
    {"xsin(x)", false},       {"sin(x)x^2+3x-1", false}, {"exp(-x^2/2)/sqrt(2pi)", false},
    {"3x^5-2x^3+x-7", false}, {"z^3-1", true},
};

// The goals beside the plain C++ forms, by formula. The goals were set against a bytecode
// interpreter of doubles: at most 1.5 times its time (2 times for z^3-1). Its time is taken
// here as the tree walk's before the batches divided by the walk's measured lead over it
// (1.88 for the polynomial, 1.59 for sin(x)x^2+3x-1, 1.84 for the Gauss curve, 2.17 for
// z^3-1), which gives these ratios to the plain forms on the machine they were measured on
// (walk before: 9.68, 1.35, 1.58 and 2.31 times the plain forms). xsin(x) had none: 1.3.
// BM_WalkVsBytecode and BM_BatchVsBytecode below time such an interpreter directly.
constexpr double kGoals[] = {1.3, 1.27, 1.29, 7.7, 2.13};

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

// The real tangent's kernel (sine and cosine from one call, the divisor's checks and sign) over
// the points, beside the quotient of the sine and the cosine taken apart: one trigonometric
// kernel where two were taken (an optimising compiler may join the two calls of the same
// argument by itself; the kernel does not leave it to the compiler). Goal: at most 0.8 of the
// two apart.
void BM_TanKernel(benchmark::State& state) {
    FormulaEngine w;
    TimeRounds(
        state,
        [&w] {
            for (const Real x : Points()) {
                Complex out;
                std::int32_t sign = 0;
                benchmark::DoNotOptimize(EvalTan(w, {x, 0}, out, sign));
                benchmark::DoNotOptimize(out);
            }
        },
        [] {
            // Two copies of the point the compiler cannot see to be equal, so that it keeps
            // the two calls apart instead of joining them into one.
            for (const Real x : Points()) {
                Real forSine = x, forCosine = x;
                benchmark::DoNotOptimize(forSine);
                benchmark::DoNotOptimize(forCosine);
                benchmark::DoNotOptimize(std::sin(forSine) / std::cos(forCosine));
            }
        },
        0.8, "tan kernel beside sin and cos apart");
}
BENCHMARK(BM_TanKernel)->Unit(benchmark::kMicrosecond);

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

// (b) the plain C++ formulas, at point k.
template <long double (*F)(long double)>
void PlainAt(int k) {
    long double x = Points()[k];
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(F(x));
}
template <Cx (*F)(Cx)>
void PlainComplexAt(int k) {
    const Complex p = ComplexPoint(k);
    Cx z{p.re, p.im};
    benchmark::DoNotOptimize(z);
    Cx r = F(z);
    benchmark::DoNotOptimize(r);
}

template <long double (*F)(long double)>
void BM_Native(benchmark::State& state) {
    int i = 0;
    for (auto _ : state)
        PlainAt<F>(i++ & (kPoints - 1));
}
BENCHMARK_TEMPLATE(BM_Native, XSinX);
BENCHMARK_TEMPLATE(BM_Native, SinPoly);
BENCHMARK_TEMPLATE(BM_Native, SinPolyPow);
BENCHMARK_TEMPLATE(BM_Native, Gauss);
BENCHMARK_TEMPLATE(BM_Native, GaussPow);
BENCHMARK_TEMPLATE(BM_Native, Poly);
BENCHMARK_TEMPLATE(BM_Native, PolyPow);
BENCHMARK_TEMPLATE(BM_Native, XSinXKept);
BENCHMARK_TEMPLATE(BM_Native, SinPolyKept);
BENCHMARK_TEMPLATE(BM_Native, GaussKept);
BENCHMARK_TEMPLATE(BM_Native, PolyKept);

template <Cx (*F)(Cx)>
void BM_NativeComplex(benchmark::State& state) {
    int i = 0;
    for (auto _ : state)
        PlainComplexAt<F>(i++ & (kPoints - 1));
}
BENCHMARK_TEMPLATE(BM_NativeComplex, CubeMinusOne);
BENCHMARK_TEMPLATE(BM_NativeComplex, CubeMinusOnePow);
BENCHMARK_TEMPLATE(BM_NativeComplex, CubeMinusOneKept);

// Tree and plain C++ side by side: blocks of kBlock points each, alternating.
constexpr int kBlock = 64;

template <typename Native>
void RunRatio(benchmark::State& state, const Formula& f, Native native, double goal = 0) {
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    Clock::duration treeTime{}, nativeTime{};
    std::vector<double> ratios;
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
        if (t2 > t1)
            ratios.push_back(std::chrono::duration<double>(t1 - t0).count() /
                             std::chrono::duration<double>(t2 - t1).count());
        evaluations += kBlock;
        start = (start + kBlock) & (kPoints - 1);
    }
    const double treeNs = std::chrono::duration<double, std::nano>(treeTime).count() / evaluations;
    const double nativeNs =
        std::chrono::duration<double, std::nano>(nativeTime).count() / evaluations;
    state.counters["tree_ns"] = treeNs;
    state.counters["plain_ns"] = nativeNs;
    ReportRatio(state, SpreadOf(std::move(ratios)), goal, f.text);
}

template <long double (*F)(long double)>
void BM_Ratio(benchmark::State& state) {
    RunRatio(
        state, kFormulas[state.range(0)], [](int k) { PlainAt<F>(k); }, kGoals[state.range(0)]);
}
BENCHMARK_TEMPLATE(BM_Ratio, XSinX)->Arg(0);
BENCHMARK_TEMPLATE(BM_Ratio, SinPoly)->Arg(1);
BENCHMARK_TEMPLATE(BM_Ratio, SinPolyPow)->Arg(1);
BENCHMARK_TEMPLATE(BM_Ratio, Gauss)->Arg(2);
BENCHMARK_TEMPLATE(BM_Ratio, GaussPow)->Arg(2);
BENCHMARK_TEMPLATE(BM_Ratio, Poly)->Arg(3);
BENCHMARK_TEMPLATE(BM_Ratio, PolyPow)->Arg(3);
BENCHMARK_TEMPLATE(BM_Ratio, XSinXKept)->Arg(0);
BENCHMARK_TEMPLATE(BM_Ratio, SinPolyKept)->Arg(1);
BENCHMARK_TEMPLATE(BM_Ratio, GaussKept)->Arg(2);
BENCHMARK_TEMPLATE(BM_Ratio, PolyKept)->Arg(3);

template <Cx (*F)(Cx)>
void BM_RatioComplex(benchmark::State& state) {
    RunRatio(
        state, kFormulas[4], [](int k) { PlainComplexAt<F>(k); }, kGoals[4]);
}
BENCHMARK_TEMPLATE(BM_RatioComplex, CubeMinusOne);
BENCHMARK_TEMPLATE(BM_RatioComplex, CubeMinusOnePow);
BENCHMARK_TEMPLATE(BM_RatioComplex, CubeMinusOneKept);

// Batches of kBatchSamples points through the tree's batch program beside the plain C++ forms
// at the same points, blocks alternating as in BM_Ratio.
template <long double (*F)(long double)>
void BM_BatchRatio(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    std::optional<BatchProgram> program = BatchProgram::Compile(tree.get());
    if (!program)
        std::abort();
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    BatchResults results;
    Clock::duration batchTime{}, nativeTime{};
    std::vector<double> ratios;
    long evaluations = 0;
    int start = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        program->Run(w, VarTable::kX, {Points().data() + start, kBatchSamples}, active, results);
        benchmark::DoNotOptimize(results.value.data());
        const auto t1 = Clock::now();
        for (int k = start; k < start + kBatchSamples; ++k)
            PlainAt<F>(k);
        const auto t2 = Clock::now();
        batchTime += t1 - t0;
        nativeTime += t2 - t1;
        if (t2 > t1)
            ratios.push_back(std::chrono::duration<double>(t1 - t0).count() /
                             std::chrono::duration<double>(t2 - t1).count());
        evaluations += kBatchSamples;
        start = (start + kBatchSamples) & (kPoints - 1);
    }
    state.counters["batch_ns"] =
        std::chrono::duration<double, std::nano>(batchTime).count() / evaluations;
    state.counters["plain_ns"] =
        std::chrono::duration<double, std::nano>(nativeTime).count() / evaluations;
    ReportRatio(state, SpreadOf(std::move(ratios)), kGoals[state.range(0)], f.text);
}
BENCHMARK_TEMPLATE(BM_BatchRatio, XSinX)->Arg(0);
BENCHMARK_TEMPLATE(BM_BatchRatio, SinPoly)->Arg(1);
BENCHMARK_TEMPLATE(BM_BatchRatio, Gauss)->Arg(2);
BENCHMARK_TEMPLATE(BM_BatchRatio, Poly)->Arg(3);
BENCHMARK_TEMPLATE(BM_BatchRatio, PolyKept)->Arg(3);

// Batches of kBatchSamples points of z^3-1 through the tree's complex batch program beside
// the plain C++ forms at the same points, blocks alternating as in BM_Ratio.
template <Cx (*F)(Cx)>
void BM_BatchRatioComplex(benchmark::State& state) {
    const Formula& f = kFormulas[4];
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    ComplexBatchProgram program = BatchOf<ComplexBatchProgram>(tree.get());
    const auto& points = ComplexPoints();
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    ComplexBatchResults results;
    std::vector<double> ratios;
    double batchTime = 0, nativeTime = 0;
    long evaluations = 0;
    int start = 0;
    for (auto _ : state) {
        const double t0 = ThreadMicroseconds();
        program.Run(w, VarTable::kZ, {points.data() + start, kBatchSamples}, active, results);
        benchmark::DoNotOptimize(results.value.data());
        const double t1 = ThreadMicroseconds();
        for (int k = start; k < start + kBatchSamples; ++k)
            PlainComplexAt<F>(k);
        const double t2 = ThreadMicroseconds();
        batchTime += t1 - t0;
        nativeTime += t2 - t1;
        if (t2 > t1)
            ratios.push_back((t1 - t0) / (t2 - t1));
        evaluations += kBatchSamples;
        start = (start + kBatchSamples) & (kPoints - 1);
    }
    state.counters["batch_ns"] = batchTime * 1e3 / double(evaluations);
    state.counters["plain_ns"] = nativeTime * 1e3 / double(evaluations);
    ReportRatio(state, SpreadOf(std::move(ratios)), kGoals[4], f.text);
}
BENCHMARK_TEMPLATE(BM_BatchRatioComplex, CubeMinusOne);
BENCHMARK_TEMPLATE(BM_BatchRatioComplex, CubeMinusOneKept);

// ---- beside a bytecode interpreter of doubles ----
//
// The goals of the evaluator are set against the formulas run sample by sample through the
// code of a stack machine over doubles (bench/DoubleBytecode.h): at most 1.5 times its time,
// 2 times for complex formulas. BM_WalkVsBytecode times one sample at a time as the callers
// take them (BM_RawWalkVsBytecode the tree walk alone), BM_BatchVsBytecode the batch programs,
// each in rounds of kRoundSamples samples beside the bytecode at the same points, and reports
// the median ratio of the rounds. The second argument 1 lets the bytecode take its sines,
// cosines and exponentials in 80 bits, as the evaluator must: the ratio is then the
// evaluator's own cost, without that of the wider library functions.

constexpr int kRoundSamples = 4 * kBatchSamples;

// A mix of what the curves of a lesson hold, 42 nodes once parsed (the label counts them):
// powers, products, a quotient, sine, cosine and the exponential.
constexpr const char* kMix = "(x^3-2x)/(x^2+1)+sin(2x)cos(x/3)-exp(-x^2/4)+0.5x^4-x/7";

const Formula kGoalFormulas[] = {
    {"3x^5-2x^3+x-7", false},
    {"sin(x)x^2+3x-1", false},
    {"exp(-x^2/2)/sqrt(2pi)", false},
    {kMix, false},
    {"z^3-1", true},
    {"a*x^2+b*x+c", false}, // with the parameters of kParameters (per sample only)
};

// The values of a, b and c, as a lesson sets them for a*x^2+b*x+c.
constexpr double kParameters[] = {1.5, -2, 0.75};
constexpr unsigned kFirstParameterSlot = 1; // a

void SetParameters(FormulaEngine& w) {
    for (unsigned k = 0; k < std::size(kParameters); ++k)
        w.vars.values[kFirstParameterSlot + k] = {kParameters[k], 0};
}

int NodeCount(const ExprNode* n) {
    return n == nullptr ? 0 : 1 + NodeCount(n->left) + NodeCount(n->right) + NodeCount(n->third);
}

// Point k of the mode of T (double or std::complex<double>), in doubles.
template <typename T>
T DoublePoint(int k) {
    if constexpr (std::is_same_v<T, double>) {
        return static_cast<double>(Points()[k]);
    } else {
        const Complex p = ComplexPoint(k);
        return {static_cast<double>(p.re), static_cast<double>(p.im)};
    }
}

// The walk's value at point k in doubles, into value; false where it is undefined.
template <typename T>
bool WalkValue(FormulaEngine& w, ExprNode* tree, int k, T& value) {
    SetPoint(w, k);
    if (!Evaluate(w, tree))
        return false;
    if constexpr (std::is_same_v<T, double>)
        value = double(tree->value.re);
    else
        value = {double(tree->value.re), double(tree->value.im)};
    return true;
}

// Whether a baseline's value is the walk's to double precision.
template <typename T>
bool SameToDouble(T baseline, T walk) {
    return std::abs(baseline - walk) <= 1e-12 * (1 + std::abs(walk));
}

// The formula's code, with the variables at point k of its mode.
template <typename T, bool WideFunctions>
struct Baseline {
    explicit Baseline(const ExprNode* tree) : code(tree) {}
    void At(int k) {
        vars[std::is_same_v<T, double> ? VarTable::kX : VarTable::kZ] = DoublePoint<T>(k);
        benchmark::DoNotOptimize(vars);
        benchmark::DoNotOptimize(code.Run(vars));
    }
    DoubleBytecode<T, WideFunctions> code;
    T vars[VarTable::kSlots]{};
};

// Whether the code gives the walk's values to double precision at every point.
template <typename T, bool WideFunctions>
bool SameValues(FormulaEngine& w, ExprNode* tree, Baseline<T, WideFunctions>& baseline) {
    for (int k = 0; k < kPoints; ++k) {
        baseline.At(k);
        T walk{};
        if (!WalkValue(w, tree, k, walk) || !SameToDouble(baseline.code.Run(baseline.vars), walk))
            return false;
    }
    return true;
}

// Rounds of ours(start) and the bytecode at the same kRoundSamples points, in turn.
template <typename T, bool WideFunctions, typename Ours>
void TimeBesideBytecodeOf(benchmark::State& state, const Formula& f, FormulaEngine& w,
                          ExprNode* tree, Ours ours) {
    Baseline<T, WideFunctions> baseline(tree);
    for (unsigned k = 0; k < std::size(kParameters); ++k)
        baseline.vars[kFirstParameterSlot + k] = kParameters[k];
    if (!SameValues(w, tree, baseline))
        std::abort();
    int start = 0;
    TimeRounds(
        state, [&] { ours(start); },
        [&] {
            for (int k = start; k < start + kRoundSamples; ++k)
                baseline.At(k);
            start = (start + kRoundSamples) & (kPoints - 1);
        },
        f.complexMode ? 2.0 : 1.5,
        std::string(f.text) + " (" + std::to_string(NodeCount(tree)) + " nodes" +
            (WideFunctions ? ", functions in 80 bits)" : ")"));
    state.counters["round_samples"] = kRoundSamples;
}

// ---- beside the muparser library ----
//
// The same goal formulas beside muparser's own bytecode of doubles (bench/MuparserBaseline.h),
// rows BM_WalkVsMuparser and BM_BatchVsMuparser. The walk is timed beside its per-sample Eval
// (second argument kMuparser) in rounds of kRoundSamples points, as beside the bytecode; the
// batches beside its bulk Eval (kMuparserBulk) over all kPoints points in one call (the length
// of a curve: the bulk call parses the expression anew each time), in rounds of those points.

#ifdef QV_HAVE_MUPARSER

constexpr int kMuparser = 2;
constexpr int kMuparserBulk = 3;

// kGoalFormulas in muparser's syntax; z^3-1 as its real and imaginary parts in x and y.
const MuparserForm kMuparserForms[] = {
    {"3*x^5-2*x^3+x-7"},
    {"sin(x)*x^2+3*x-1"},
    {"exp(-x^2/2)/sqrt(2*_pi)"},
    {"(x^3-2*x)/(x^2+1)+sin(2*x)*cos(x/3)-exp(-x^2/4)+0.5*x^4-x/7"},
    {"x^3-3*x*y^2-1", "3*x^2*y-y^3"},
};

// Whether muparser gives the walk's values to double precision at every point, per sample and
// in bulk (bulk holds all kPoints points).
template <typename T>
bool SameValues(FormulaEngine& w, ExprNode* tree, MuparserSamples<T>& samples,
                MuparserBulk<T>& bulk) {
    bulk.Run();
    for (int k = 0; k < kPoints; ++k) {
        T walk{};
        if (!WalkValue(w, tree, k, walk) || !SameToDouble(samples.At(DoublePoint<T>(k)), walk) ||
            !SameToDouble(bulk.At(std::size_t(k)), walk))
            return false;
    }
    return true;
}

// Rounds of ours and muparser at the same points, in turn: per sample (bulk false) or in bulk.
template <typename T, typename Ours>
void TimeBesideMuparser(benchmark::State& state, const Formula& f, FormulaEngine& w, ExprNode* tree,
                        Ours ours, bool bulk) {
    const MuparserForm& form = kMuparserForms[state.range(0)];
    std::array<T, kPoints> points;
    for (int k = 0; k < kPoints; ++k)
        points[std::size_t(k)] = DoublePoint<T>(k);
    MuparserSamples<T> samples(form);
    MuparserBulk<T> all(form, points);
    if (!MuparserOnOneThread() || !SameValues(w, tree, samples, all))
        std::abort();
    const std::string label =
        std::string(f.text) + " (" + std::to_string(NodeCount(tree)) + " nodes) vs muparser " +
        (bulk ? "bulk Eval, " + std::to_string(kPoints) + " samples a call" : std::string("Eval")) +
        (form.imag ? std::string(", re and im in x, y: ") + form.real + ", " + form.imag
                   : std::string(": ") + form.real);
    const double goal = f.complexMode ? 2.0 : 1.5;
    if (bulk) {
        TimeRounds(
            state,
            [&] {
                for (int start = 0; start < kPoints; start += kRoundSamples)
                    ours(start);
            },
            [&] {
                all.Run();
                benchmark::DoNotOptimize(all.Values());
            },
            goal, label);
        state.counters["round_samples"] = kPoints;
        return;
    }
    int start = 0;
    TimeRounds(
        state, [&] { ours(start); },
        [&] {
            for (int k = start; k < start + kRoundSamples; ++k)
                benchmark::DoNotOptimize(samples.At(points[std::size_t(k)]));
            start = (start + kRoundSamples) & (kPoints - 1);
        },
        goal, label);
    state.counters["round_samples"] = kRoundSamples;
}

#endif

// The same with the functions of the bytecode in doubles (argument 0) or in 80 bits (1), or
// beside muparser per sample (kMuparser) or in bulk (kMuparserBulk).
template <typename T, typename Ours>
void TimeBesideBytecode(benchmark::State& state, const Formula& f, FormulaEngine& w, ExprNode* tree,
                        Ours ours) {
#ifdef QV_HAVE_MUPARSER
    if (state.range(1) >= kMuparser)
        return TimeBesideMuparser<T>(state, f, w, tree, ours, state.range(1) == kMuparserBulk);
#endif
    if (state.range(1) != 0)
        TimeBesideBytecodeOf<T, true>(state, f, w, tree, ours);
    else
        TimeBesideBytecodeOf<T, false>(state, f, w, tree, ours);
}

// One sample at a time beside the bytecode: evaluate(w) of the evaluation that
// evaluationOf(tree) makes, for each sample. BM_WalkVsBytecode takes the per-sample program
// that the callers keep beside their trees (formula/EvaluatorSample.h; the walk where it does
// not apply, as in complex mode), BM_RawWalkVsBytecode the tree walk itself.
template <typename EvaluationOf>
void TimeSamplesBesideBytecode(benchmark::State& state, EvaluationOf evaluationOf) {
    const Formula& f = kGoalFormulas[state.range(0)];
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    SetParameters(w);
    auto evaluate = evaluationOf(tree.get());
    const auto walk = [&](int start) {
        for (int k = start; k < start + kRoundSamples; ++k) {
            SetPoint(w, k);
            benchmark::DoNotOptimize(evaluate(w));
            benchmark::DoNotOptimize(tree->value);
        }
    };
    if (f.complexMode)
        TimeBesideBytecode<std::complex<double>>(state, f, w, tree.get(), walk);
    else
        TimeBesideBytecode<double>(state, f, w, tree.get(), walk);
}

void BM_WalkVsBytecode(benchmark::State& state) {
    TimeSamplesBesideBytecode(state, [](ExprNode* tree) {
        return [program = SampleProgram(tree)](FormulaEngine& w) { return program.Evaluate(w); };
    });
}
BENCHMARK(BM_WalkVsBytecode)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});
BENCHMARK(BM_WalkVsBytecode)->Args({5, 0});
#ifdef QV_HAVE_MUPARSER
BENCHMARK(BM_WalkVsBytecode)
    ->Name("BM_WalkVsMuparser")
    ->ArgsProduct({{0, 1, 2, 3, 4}, {kMuparser}});
#endif

void BM_RawWalkVsBytecode(benchmark::State& state) {
    TimeSamplesBesideBytecode(state, [](ExprNode* tree) {
        return [tree](FormulaEngine& w) { return Evaluate(w, tree); };
    });
}
BENCHMARK(BM_RawWalkVsBytecode)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});
BENCHMARK(BM_RawWalkVsBytecode)->Args({5, 0});
#ifdef QV_HAVE_MUPARSER
BENCHMARK(BM_RawWalkVsBytecode)->Name("BM_RawWalkVsMuparser")->ArgsProduct({{0}, {kMuparser}});
#endif

void BM_BatchVsBytecode(benchmark::State& state) {
    const Formula& f = kGoalFormulas[state.range(0)];
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    if (f.complexMode) {
        ComplexBatchProgram program = BatchOf<ComplexBatchProgram>(tree.get());
        const auto& points = ComplexPoints();
        ComplexBatchResults results;
        TimeBesideBytecode<std::complex<double>>(state, f, w, tree.get(), [&](int start) {
            for (int b = start; b < start + kRoundSamples; b += kBatchSamples) {
                program.Run(w, VarTable::kZ, {points.data() + b, kBatchSamples}, active, results);
                benchmark::DoNotOptimize(results.value.data());
            }
        });
        return;
    }
    BatchProgram program = BatchOf<BatchProgram>(tree.get());
    BatchResults results;
    TimeBesideBytecode<double>(state, f, w, tree.get(), [&](int start) {
        for (int b = start; b < start + kRoundSamples; b += kBatchSamples) {
            program.Run(w, VarTable::kX, {Points().data() + b, kBatchSamples}, active, results);
            benchmark::DoNotOptimize(results.value.data());
        }
    });
}
BENCHMARK(BM_BatchVsBytecode)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});
#ifdef QV_HAVE_MUPARSER
BENCHMARK(BM_BatchVsBytecode)
    ->Name("BM_BatchVsMuparser")
    ->ArgsProduct({{0, 1, 2, 3, 4}, {kMuparserBulk}});
#endif

// ---- the mix beside the same formula written in plain C++ ----
//
// kMix written on long double with the same 80-bit library functions as the evaluator's
// kernels, beside the batch program (argument 0) and the per-sample evaluation (1) at the same
// kRoundSamples points, in turn; run_ns and plain_ns are the nanoseconds of a sample.

long double Mix(long double x) {
    return (x * x * x - 2 * x) / (x * x + 1) + std::sin(2 * x) * std::cos(x / 3) -
           std::exp(-x * x / 4) + 0.5L * x * x * x * x - x / 7;
}

void BM_MixVsPlain(benchmark::State& state) {
    const bool batch = state.range(0) == 0;
    const Formula f{kMix, false};
    FormulaEngine w;
    TreePtr tree = Compile(w, f);
    for (int k = 0; k < kPoints; ++k) {
        double walk = 0;
        if (!WalkValue(w, tree.get(), k, walk) || !SameToDouble(double(Mix(Points()[k])), walk))
            std::abort();
    }
    BatchProgram program = BatchOf<BatchProgram>(tree.get());
    const SampleProgram sample(tree.get());
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    BatchResults results;
    int start = 0;
    TimeRounds(
        state,
        [&] {
            if (batch) {
                for (int b = start; b < start + kRoundSamples; b += kBatchSamples) {
                    program.Run(w, VarTable::kX, {Points().data() + b, kBatchSamples}, active,
                                results);
                    benchmark::DoNotOptimize(results.value.data());
                }
                return;
            }
            for (int k = start; k < start + kRoundSamples; ++k) {
                SetPoint(w, k);
                benchmark::DoNotOptimize(sample.Evaluate(w));
                benchmark::DoNotOptimize(tree->value);
            }
        },
        [&] {
            for (int k = start; k < start + kRoundSamples; ++k)
                PlainAt<Mix>(k);
            start = (start + kRoundSamples) & (kPoints - 1);
        },
        kDefaultGoal,
        std::string(f.text) + " (" + std::to_string(NodeCount(tree.get())) + " nodes, " +
            (batch ? "batch" : "per sample") + ") beside long double");
    state.counters["run_ns"] = state.counters["run_us"] * 1e3 / kRoundSamples;
    state.counters["plain_ns"] = state.counters["bare_us"] * 1e3 / kRoundSamples;
    state.counters["round_samples"] = kRoundSamples;
}
BENCHMARK(BM_MixVsPlain)->Arg(0)->Arg(1);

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

} // namespace
