// Cost of tracing implicit curves over the cost of the formula evaluations the tracing makes.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/ImplicitBench
//
// Each iteration searches and traces every component of one curve in the view [-3, 3]^2 of
// 600 x 600 pixels as a plane window does (tests/support/PlaneTrace.h): 25 random sign-change
// searches, each start point tested against the pixels drawn so far, each component traced both
// ways along the tangent field (-F_y, F_x) with the condition |F| < one pixel, closing loops. The
// formula trees are F and its two partial derivatives; every evaluation of one of them is counted.
// The same number of bare evaluations of each tree then runs at points of the view. The counters
// give the evaluations, both times and their ratio; a ratio near 1 means the search, the steps and
// the pixel tests add little to the evaluations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/Parser.h"
#include "graphcore/CurveTrees.h"
#include "tests/support/PlaneTrace.h"

namespace {

constexpr Real kHalf = 3;
constexpr int kPixels = 600;

// F, F_x and F_y with the number of times each was evaluated.
struct CountedCurve : PlaneCurve {
    CountedCurve(FormulaEngine& w, const char* text) : w(w) {
        ParseResult r = Parse(w, text);
        if (r.code != 0)
            std::abort();
        tree[0] = std::move(r.tree);
        tree[1] = DerivativeOf(w, tree[0].get(), kVarX);
        tree[2] = DerivativeOf(w, tree[0].get(), kVarY);
    }
    bool At(int k, const Point3& p, Real& v) {
        w.vars.values[VarTable::kX] = {p.x, 0};
        w.vars.values[VarTable::kY] = {p.y, 0};
        ++count[k];
        if (!Evaluate(w, tree[k].get()))
            return false;
        v = tree[k]->value.re;
        return std::isfinite(v);
    }
    bool Value(const Point3& p, Real& f) override { return At(0, p, f); }
    bool Gradient(const Point3& p, Point3& g) override { return At(1, p, g.x) && At(2, p, g.y); }

    FormulaEngine& w;
    TreePtr tree[3];
    long count[3] = {0, 0, 0};
};

void BM_Trace(benchmark::State& state, const char* formula) {
    FormulaEngine w;
    BuildKeywordTable(w);
    CountedCurve curve(w, formula);
    long counts[3] = {0, 0, 0};
    int components = 0;
    std::int64_t steps = 0;
    TimeRounds(
        state,
        [&] {
            for (long& c : curve.count)
                c = 0;
            RasterSearch search(curve, kHalf, kPixels, 5);
            components = SearchComponents(search, {}).traced;
            steps = search.steps;
            std::copy(std::begin(curve.count), std::end(curve.count), counts);
        },
        [&] {
            for (int k = 0; k < 3; ++k)
                for (long i = 0; i < counts[k]; ++i) {
                    const Real s = Real(i % 1000) / 1000;
                    Real v;
                    benchmark::DoNotOptimize(curve.At(k, {3 * s - 1.5L, 2 * s - 1, 0}, v));
                }
        });
    state.counters["evaluations"] = double(counts[0] + counts[1] + counts[2]);
    state.counters["components"] = components;
    state.counters["steps"] = double(steps);
}
BENCHMARK_CAPTURE(BM_Trace, circle, "x^2+y^2-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Trace, hyperbola, "x^2-y^2-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Trace, lemniscate, "(x^2+y^2)^2-2(x^2-y^2)")->Unit(benchmark::kMicrosecond);

} // namespace
