// The fast drawing of an explicit surface z = f(x, y) of 60 x 60 patches on a picture of
// 1000 x 800 pixels, beside the bare work it cannot avoid: the 3,721 evaluations of its
// nodes, their projection to pixels, and the platform filling the same 3,600 quadrilaterals.
//
//   BM_SurfaceRedraw: nodes evaluated, then the whole fast stage (projection, depths, sides,
//     sort, colours, fills) beside evaluations + projections + fills.
//   BM_PaintStage: the fast stage alone beside projections + fills.
// Each reports run_us, bare_us and ratio (BenchTiming.h); BM_PaintAllocations counts the heap
// allocations of one paint and of its bare work once the buffers have grown (the platform's own
// included), against the goal of no more than the bare work's.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target Paint3DBench && build/bench/bench/Paint3DBench
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "BenchTiming.h"
#include "bench/BenchApplication.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "formula/VarTable.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "plot3d/FastDrawing.h"

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kDivisions = 60;

struct SurfaceScene {
    FormulaEngine engine;
    TreePtr tree;
    std::vector<Point3> nodes;
    std::vector<PixelPair> pixels;
    std::vector<Real> depths;
    std::vector<std::uint8_t> sides;
    FastSurface surface;
    Projection projection;
    ViewFrame view;
    Palette palette;
    FastScene scene;
    FastDrawing drawing;
    TBitmap bitmap{kWidth, kHeight};
    TMemoryDC dc;
    std::vector<TPoint> corners; // the bare fills' polygons

    SurfaceScene() {
        BuildKeywordTable(engine);
        ParseResult parsed = Parse(engine, "sin(x)cos(y)+xy/5");
        if (parsed.code != 0)
            std::abort();
        tree = std::move(parsed.tree);
        surface.mesh = {kDivisions, kDivisions};
        const std::size_t n = std::size_t(surface.mesh.Nodes());
        nodes.resize(n);
        pixels.resize(n);
        depths.resize(std::size_t(surface.mesh.Patches()));
        sides.resize(depths.size());
        corners.resize(4 * depths.size());
        surface.caches = {nodes, pixels, depths, sides};
        surface.boxMin = {-4, -4, -4};
        surface.boxMax = {4, 4, 4};
        surface.style.colour = 6;
        surface.style.gradient = true;
        EvaluateNodes();
        projection.Dimension = kDimension3D;
        projection.ProjectionMode = kProjectCentral;
        projection.BoxMin = {-3, -3, -3};
        projection.BoxMax = {3, 3, 3};
        projection.BoxCentre = {0, 0, 0};
        projection.ComputeBoxScales();
        projection.SetViewVector(projection.Observer - projection.BoxCentre);
        view.halfWidth = 5;
        view.SetupView({0, 0, kWidth, kHeight});
        scene = {&projection, &view, HeightRange::Of(-3, 3), &palette, {}, {}}; // no key polled
        dc.SelectObject(bitmap);
    }

    void EvaluateNodes() {
        FillMeshNodes(surface.mesh, {-3, 3, -3, 3}, nodes, [&](Real x, Real y, Point3& p) {
            engine.SetVar(VarTable::kX, x);
            engine.SetVar(VarTable::kY, y);
            if (!Evaluate(engine, tree.get()))
                return false;
            p = {x, y, tree->value.re};
            return true;
        });
    }

    // Every node to its pixel, then every patch as the platform's polygon in one colour.
    void ProjectAndFill() {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            pixels[k] = NodePixel(view, projection.ProjectPoint(nodes[k]));
        const MeshSize mesh = surface.mesh;
        std::size_t k = 0;
        for (int r = 0; r < mesh.rows; ++r)
            for (int c = 0; c < mesh.columns; ++c)
                for (const int node : {mesh.NodeIndex(r, c), mesh.NodeIndex(r, c + 1),
                                       mesh.NodeIndex(r + 1, c + 1), mesh.NodeIndex(r + 1, c)}) {
                    const PixelPair& p = pixels[std::size_t(node)];
                    corners[k++] = {int(p.x), int(p.y)};
                }
        dc.SelectObject(TPen(RGB(0, 0, 160)));
        dc.SelectObject(TBrush(RGB(0, 0, 200)));
        for (std::size_t q = 0; q < corners.size(); q += 4)
            dc.Polygon(&corners[q], 4);
    }

    void Paint() {
        if (drawing.Paint(dc, {&surface, 1}, scene) != 0)
            std::abort();
    }
};

SurfaceScene& Scene() {
    EnsureApplication();
    static SurfaceScene& scene = *std::make_unique<SurfaceScene>().release();
    return scene;
}

void BM_SurfaceRedraw(benchmark::State& state) {
    SurfaceScene& s = Scene();
    TimeRounds(
        state,
        [&] {
            s.EvaluateNodes();
            s.Paint();
        },
        [&] {
            s.EvaluateNodes();
            s.ProjectAndFill();
        });
}
BENCHMARK(BM_SurfaceRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PaintStage(benchmark::State& state) {
    SurfaceScene& s = Scene();
    TimeRounds(
        state, [&] { s.Paint(); }, [&] { s.ProjectAndFill(); });
}
BENCHMARK(BM_PaintStage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PaintAllocations(benchmark::State& state) {
    SurfaceScene& s = Scene();
    s.Paint(); // the buffers grow once
    long run = 0, bare = 0, rounds = 0;
    for (auto _ : state) {
        const long a0 = allocations.load();
        s.Paint();
        const long a1 = allocations.load();
        s.ProjectAndFill();
        run += a1 - a0;
        bare += allocations.load() - a1;
        ++rounds;
    }
    state.counters["run_allocs"] = double(run) / double(rounds);
    state.counters["bare_allocs"] = double(bare) / double(rounds);
    // Goal: the paint allocates no more than its bare work (the platform's own allocations).
    const double ratio = bare > 0 ? double(run) / double(bare) : double(run > 0);
    ReportRatio(state, {ratio, ratio, ratio}, 1, "allocations");
}
BENCHMARK(BM_PaintAllocations)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
