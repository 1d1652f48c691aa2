// The share of a core a drag takes while the mouse rests: the left button is pressed in a window
// and held still for a second, then released where it went down, in every kind of drag of the
// program: the 2-D window's coordinate display ("xy-Koord."), zoom box, text and polynomial
// point, the mapper domain's cursor, freehand stroke and coordinate display, and the level
// window's cursor and coordinate display.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target DragRestBench && build/bench/bench/DragRestBench
//
// Processor time of this thread over the wall clock while the button rests, against the
// goal of a twentieth of a core: a drag waits for the next mouse message. The bare baseline of a
// program at rest is no processor time at all, so the share stands against its goal and not as
// a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "bench/BenchApplication.h"
#include "bench/BenchPlot3Window.h"
#include "bench/BenchPlotCWindow.h"
#include "bench/BenchTiming.h"
#include "bench/BenchWindowScope.h"
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "platform/GdiObjects.h"
#include "plot3d/LevelWin.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"

namespace {

constexpr int kSettleMilliseconds = 250;
constexpr int kHoldMilliseconds = 1000;
constexpr double kRestingDragGoal = 0.05;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Every round: the button pressed at the point and released there after the hold; reports the
// share of a core from a quarter of a second after the press (the drag has drawn what it shows
// at the press) to the release (which ends the drag, whose end may redraw the picture).
void HoldStill(benchmark::State& state, TWindow& w, TPoint at) {
    struct Span {
        std::chrono::steady_clock::time_point wall;
        double cpu = 0;
    };
    auto from = std::make_shared<Span>(), to = std::make_shared<Span>();
    const auto mark = [](std::shared_ptr<Span> span) {
        return [span] {
            span->wall = std::chrono::steady_clock::now();
            span->cpu = ThreadSeconds();
        };
    };
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        *from = *to = {};
        testseam::PostMouse(w, WM_LBUTTONDOWN, at, MK_LBUTTON);
        testseam::CallAfter(kSettleMilliseconds, mark(from));
        testseam::CallAfter(kSettleMilliseconds + kHoldMilliseconds, mark(to));
        testseam::PostMouseAfter(w, WM_LBUTTONUP, at, 0,
                                 kSettleMilliseconds + kHoldMilliseconds + 10);
        PumpWaitingMessages(); // the press starts the drag, the release ends it
        if (to->cpu == 0) {
            state.SkipWithError("the press started no drag");
            return;
        }
        cpu += to->cpu - from->cpu;
        wall += std::chrono::duration<double>(to->wall - from->wall).count();
    }
    state.SetLabel(ReportShareOfCore(state, cpu, wall, kRestingDragGoal));
}

// A 2-D window with y = sin(x) in a mouse mode.
struct Plot2DScene {
    explicit Plot2DScene(int mode) : scene(kWidth, kHeight) {
        scene.w.AppendGraph(201, -10, 10, {"", "sin(x)", "", "", ""});
        scene.w.MouseMode = static_cast<std::uint16_t>(mode);
        scene.w.UpdateWindow();
    }
    TPoint Centre() const { return {kWidth / 2, kHeight / 2}; }
    BenchPlotCScene scene;
};

void BM_Plot2DCoordinates(benchmark::State& state) {
    Plot2DScene s(kCmMouseCoordinates);
    HoldStill(state, s.scene.w, s.Centre());
}

void BM_Plot2DZoomBox(benchmark::State& state) {
    Plot2DScene s(kCmMouseZoomBox);
    HoldStill(state, s.scene.w, s.Centre());
}

void BM_Plot2DText(benchmark::State& state) {
    Plot2DScene s(kCmMouseText);
    TPlotCWin& w = s.scene.w;
    TextRecord& r = w.Texts.emplace_back();
    r.text = "Text";
    r.font = TFont("DejaVu Sans", -24, 0, 0).GetObject();
    r.pointSize = 18;
    r.anchor = kAnchorDrawing;
    r.x = 0;
    r.y = 0;
    w.TextToRelative(r);
    w.InvalidateLayer(0);
    w.Invalidate(false);
    w.UpdateWindow();
    HoldStill(state, w, {w.XToPixel(0) + 4, w.YToPixel(0) + 4});
}

void BM_Plot2DPolynomialPoint(benchmark::State& state) {
    Plot2DScene s(kCmMouseCoordinates);
    TPlotCWin& w = s.scene.w;
    w.CmNewPolynomial(); // (-3.5, 0), (0, -2.25), (3.5, 0)
    w.UpdateWindow();
    HoldStill(state, w, {w.XToPixel(0), w.YToPixel(-2.25L)});
}

// A mapper pair of U = 2x - y, V = x + y, its domain in a mouse mode.
struct MapperScene {
    explicit MapperScene(int mode) {
        EnsureApplication();
        domain = std::make_unique<TDom2Win>(nullptr, "Abbildung1.ma2", false);
        domain->WriteSettingsFlag = domain->ReadSettingsFlag = false;
        range = std::make_unique<TRan2Win>(nullptr, "Wertebereich", *domain);
        range->WriteSettingsFlag = range->ReadSettingsFlag = false;
        domain->Create();
        range->Create();
        ShowWithClientSize(*domain, kWidth, kHeight);
        ShowWithClientSize(*range, kWidth, kHeight);
        domain->MakeGrid();
        domain->AppendGraph(402, 0, 1, {"2x-y", "x+y", "", "", ""});
        domain->CompileEntry(2);
        domain->SetActiveMap(2);
        range->FitRangeToGrid();
        domain->MouseMode = static_cast<std::uint16_t>(mode);
        domain->UpdateWindow();
    }
    ~MapperScene() {
        range.reset();
        domain.reset();
    }
    std::unique_ptr<TDom2Win> domain;
    std::unique_ptr<TRan2Win> range;
};

void BM_MapperCursor(benchmark::State& state) {
    MapperScene s(kCmMouseCursor);
    HoldStill(state, *s.domain, {kWidth / 2, kHeight / 2});
}

void BM_MapperFreehand(benchmark::State& state) {
    MapperScene s(kCmMouseDraw);
    HoldStill(state, *s.domain, {kWidth / 2, kHeight / 2});
}

void BM_MapperCoordinates(benchmark::State& state) {
    MapperScene s(kCmMouseCoordinates);
    HoldStill(state, *s.domain, {kWidth / 2, kHeight / 2});
}

// The level window of z = x^2 + y^2 at level 1, in a mouse mode.
struct LevelScene {
    explicit LevelScene(int mode) : scope("qv_drag_bench", kWidth, kHeight) {
        TBenchPlot3Win& w = *scope.w;
        PutParaboloid(w, 20);
        w.OpenLevelWindow({0, 26, 1, false, false, false, true});
        level = &static_cast<TLevelWin&>(*w.LevelWindow);
        ShowWithClientSize(*level, kWidth, kHeight);
        level->SetMouseMode(static_cast<std::uint16_t>(mode));
        level->UpdateWindow();
    }
    BenchPlot3Window scope;
    TLevelWin* level = nullptr;
};

void BM_LevelCursor(benchmark::State& state) {
    LevelScene s(TLevelWin::kCmMouseCursorMode);
    TLevelWin& w = *s.level;
    HoldStill(state, w, {w.XToPixel(w.Cursor.x), w.YToPixel(w.Cursor.y)});
}

void BM_LevelCoordinates(benchmark::State& state) {
    LevelScene s(kCmMouseCoordinates);
    HoldStill(state, *s.level, {kWidth / 2, kHeight / 2});
}

} // namespace

BENCHMARK(BM_Plot2DCoordinates)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plot2DZoomBox)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plot2DText)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plot2DPolynomialPoint)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapperCursor)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapperFreehand)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapperCoordinates)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelCursor)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelCoordinates)->Iterations(2)->Unit(benchmark::kMillisecond);
