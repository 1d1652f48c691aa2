// The mapper's range window drawing the image of a 200 x 200 grid with 50 samples per grid
// line, beside the formula evaluations that the drawing makes (the grid lines' two coordinates
// and the map at each sample, point by point) with each line's images drawn plainly as one
// polyline: in the xy-plane under U = 2x - y + sin(y), V = x + y, and in the z-plane under
// w = (z^3 - 1) / (z^2 + 1). And the images of the freehand strokes rebuilt under the map.
//
//   cmake -S . -B build/rel -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/rel --target MapperBench && build/rel/bench/MapperBench
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"
#include "framework/frame2d/FrameDrawing.h"
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/System.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr std::int16_t kCells = 200;
constexpr int kSamples = 50;
constexpr double kGoal = 1.5; // the mapper's own work over its evaluations and lines

// A mapper pair: its plane and map.
struct MapperKind {
    bool complexPlane;
    std::uint16_t type;
    const char* u;
    const char* v;
};
constexpr MapperKind kPlane{false, 402, "2x-y+sin(y)", "x+y"};
constexpr MapperKind kComplexPlane{true, 401, "(z^3-1)/(z^2+1)", ""};

struct MapperScene {
    explicit MapperScene(const MapperKind& kind) {
        folder =
            std::filesystem::temp_directory_path() / ("qv_mapper_bench" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        SetSettingsFolderForTest(folder.string() + "/");
        SetScreenSizeForTest(1920, 1080);
        domain = std::make_unique<TDom2Win>(
            nullptr, kind.complexPlane ? "Abbildung1.maz" : "Abbildung1.ma2", kind.complexPlane);
        domain->WriteSettingsFlag = false;
        domain->ReadSettingsFlag = false;
        range = std::make_unique<TRan2Win>(nullptr, "Wertebereich", *domain);
        range->SetComplexMode(kind.complexPlane);
        range->WriteSettingsFlag = false;
        range->ReadSettingsFlag = false;
        domain->Create();
        range->Create();
        ShowWithClientSize(*domain, kWidth, kHeight);
        ShowWithClientSize(*range, kWidth, kHeight);
        domain->Grid.xDivisions = domain->Grid.yDivisions = kCells;
        domain->MakeGrid();
        // Columns of the plot area / 20 = 50 samples per line.
        const int density = -(range->PlotArea.width + 1) / kSamples;
        for (int i : {kLinesX, kLinesY})
            domain->Inventory[i].density = static_cast<std::int16_t>(density);
        domain->AppendGraph(kind.type, 0, 1, {kind.u, kind.v, "", "", ""});
        domain->CompileEntry(2);
        domain->SetActiveMap(2);
        range->FitRangeToGrid();
        bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
        dc.SelectObject(*bitmap);
    }
    ~MapperScene() {
        range.reset();
        domain.reset();
        std::filesystem::remove_all(folder);
    }

    // What the drawing evaluates, and its lines drawn plainly: both coordinates of every
    // sample of every grid line and both components of the map there, each line's images
    // mapped to pixels and drawn as one polyline.
    double EvaluationsAndLines() {
        PlotItem& map = domain->Inventory[2];
        double sum = 0;
        for (int i : {kLinesX, kLinesY}) {
            PlotItem& line = domain->Inventory[i];
            for (int m = 0; m <= kCells; ++m) {
                range->SetVar(kGridFamilySlot,
                              line.familyMin + m * (line.familyMax - line.familyMin) / kCells);
                int count = 0;
                for (int s = 0; s <= kSamples; ++s) {
                    range->SetVar(kGridCurveSlot,
                                  line.rangeMin1 +
                                      s * (line.rangeMax1 - line.rangeMin1) / kSamples);
                    range->Evaluate(line.trees[0].get());
                    range->Evaluate(line.trees[1].get());
                    const Real x = line.trees[0]->value.re, y = line.trees[1]->value.re;
                    Real u, v;
                    if (range->ComplexMode()) {
                        range->Engine().vars.values[VarTable::kZ] = {x, y};
                        range->Evaluate(map.trees[0].get());
                        u = map.trees[0]->value.re;
                        v = map.trees[0]->value.im;
                    } else {
                        range->SetVar(VarTable::kX, x);
                        range->SetVar(VarTable::kY, y);
                        range->Evaluate(map.trees[0].get());
                        range->Evaluate(map.trees[1].get());
                        u = map.trees[0]->value.re;
                        v = map.trees[1]->value.re;
                    }
                    sum += double(u + v);
                    PixelPoint c;
                    if (range->View.WorldToPixel(u, v, c))
                        points[static_cast<std::size_t>(count++)] = ToTPoint(c);
                }
                dc.Polyline(points.data(), count);
            }
        }
        return sum;
    }

    std::filesystem::path folder;
    std::unique_ptr<TDom2Win> domain;
    std::unique_ptr<TRan2Win> range;
    std::unique_ptr<TBitmap> bitmap;
    TMemoryDC dc;
    std::array<TPoint, kSamples + 1> points{};
};

void MapGridAndDraw(benchmark::State& state, const MapperKind& kind) {
    EnsureApplication();
    MapperScene scene(kind);
    TimeRounds(
        state, [&] { benchmark::DoNotOptimize(scene.range->PaintGraphs(scene.dc)); },
        [&] { benchmark::DoNotOptimize(scene.EvaluationsAndLines()); }, kGoal);
}

void BM_MapGridAndDraw(benchmark::State& state) {
    MapGridAndDraw(state, kPlane);
}
BENCHMARK(BM_MapGridAndDraw)->Unit(benchmark::kMillisecond);

void BM_MapComplexGridAndDraw(benchmark::State& state) {
    MapGridAndDraw(state, kComplexPlane);
}
BENCHMARK(BM_MapComplexGridAndDraw)->Unit(benchmark::kMillisecond);

// The range window's images of 1000 stroke points rebuilt, as every change of the map and every
// animation frame has them, beside the map evaluated plainly at each point into a list alike.
void BM_MapStrokes(benchmark::State& state) {
    EnsureApplication();
    MapperScene scene(kPlane);
    constexpr int kStrokePoints = 1000;
    for (int k = 0; k < kStrokePoints; ++k) {
        const Real t = k * 0.006L;
        scene.domain->DrawnPoints.push_back({{4 * std::cos(t), 4 * std::sin(t)}, k % 100 == 99});
    }
    TRan2Win& range = *scene.range;
    PlotItem& map = scene.domain->Inventory[2];
    DrawnPointList bare;
    TimeRounds(
        state,
        [&] {
            scene.domain->MapPointList();
            benchmark::DoNotOptimize(range.DrawnPoints.data());
        },
        [&] {
            bare.clear();
            for (const MapPointNode& node : scene.domain->DrawnPoints) {
                range.SetVar(VarTable::kX, node.point.x);
                range.SetVar(VarTable::kY, node.point.y);
                const bool u = range.Evaluate(map.trees[0].get());
                const Real x = map.trees[0]->value.re;
                const bool v = range.Evaluate(map.trees[1].get());
                bare.push_back({{x, map.trees[1]->value.re}, node.penUp || !(u && v)});
            }
            benchmark::DoNotOptimize(bare.data());
        });
}
BENCHMARK(BM_MapStrokes)->Unit(benchmark::kMicrosecond);

} // namespace
