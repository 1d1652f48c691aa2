// The hidden-line test of a parametric surface's mesh (one tested point against every patch of a
// 24 x 24 mesh that hides nothing, the longest search), side by side with a bare baseline that
// cuts every patch as two triangles without asking how flat it is. Run on a sphere, whose
// patches all count as flat, and on a twisted sheet, whose patches are all bent beyond the
// default tolerance and are cut as four triangles. Both in turn every round (16 tests each),
// reported as the ratio with its spread against the goal (BenchTiming.h).
//
//   cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target MeshHidesBench && build/bench/bench/MeshHidesBench
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/BenchTiming.h"
#include "plot3d/HiddenLineTests.h"

namespace {

constexpr int kCells = 24;
constexpr Real kDefaultFlatness = 0.1L;

// (kCells + 1)^2 nodes, row by row.
template <typename Node>
std::vector<Point3> Mesh(Node node) {
    std::vector<Point3> nodes;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j)
            nodes.push_back(node(Real(i) / kCells, Real(j) / kCells));
    return nodes;
}

std::vector<Point3> Sphere() {
    return Mesh([](Real s, Real t) {
        const Real a = std::numbers::pi_v<Real> * s, b = 2 * std::numbers::pi_v<Real> * t;
        return Point3{std::sin(a) * std::cos(b), std::sin(a) * std::sin(b), std::cos(a)};
    });
}

// z = 40 (s - 1/2)(t - 1/2) over the unit square: every patch is bent by about 0.3.
std::vector<Point3> Twisted() {
    return Mesh([](Real s, Real t) { return Point3{s, t, 40 * (s - 0.5L) * (t - 0.5L)}; });
}

// The points tested: beside the mesh, so that every patch is looked at.
const Point3 kObserver{30, 40, 20};
const Point3 kPoint{-5, -5, 0};

bool BareMeshHides(const std::vector<Point3>& n) {
    const std::size_t w = kCells + 1;
    for (std::size_t i = 0; i < kCells; ++i)
        for (std::size_t j = 0; j < kCells; ++j) {
            const std::size_t k = i * w + j;
            if (QuadHides(n[k], n[k + 1], n[k + w + 1], n[k + w], kObserver, kPoint))
                return true;
        }
    return false;
}

constexpr int kTestsPerRound = 16;

void BM_MeshHides(benchmark::State& state, std::vector<Point3> (*mesh)()) {
    const std::vector<Point3> nodes = mesh();
    TimeRounds(
        state,
        [&] {
            for (int k = 0; k < kTestsPerRound; ++k)
                benchmark::DoNotOptimize(
                    MeshHides(nodes, kCells, kCells, kDefaultFlatness, kObserver, kPoint));
        },
        [&] {
            for (int k = 0; k < kTestsPerRound; ++k)
                benchmark::DoNotOptimize(BareMeshHides(nodes));
        });
}

BENCHMARK_CAPTURE(BM_MeshHides, sphere, Sphere)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MeshHides, twisted, Twisted)->Unit(benchmark::kMicrosecond);

} // namespace
