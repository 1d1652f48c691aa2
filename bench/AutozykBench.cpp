// Frames per second of "Autozyk" (the parameter A cycling through its range) in a 2-D window of
// 1000 x 800 pixels with ten explicit curves that depend on A, the rectangular grid, both axes
// with scale numbers and names, and the equation labels: every frame is a full redraw.
//
//   cmake -S . -B build/rel -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/rel --target AutozykBench && build/rel/bench/AutozykBench
//
// The real animation loop runs a fixed number of frames (the window presses A, the abort key,
// after the last one). Beside the frames drawn per second stand the frames that reached the
// screen per second of the wall clock (the copies of the window's surface to the screen, which
// run with QT_QPA_PLATFORM=xcb on an X display as on a desktop), and their share of the frames
// drawn. Beside it the same work is timed in parts: the ten formulas evaluated
// alone at the samples the curves take (one per pixel column and one more), and the platform
// drawing the same ten polylines with the curves' pens. What the frame costs beyond those two
// is the composing: background, grid, axes, numbers, the plotter's own work, the copy to the
// window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "bench/BenchApplication.h"
#include "formula/Evaluator.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/TestSeam.h"
#include "plot2d/Plot2Win.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kCurves = 10;
constexpr int kFramesPerRun = 40;
constexpr unsigned kSlotA = 1;

// A 2-D window that counts the frames of an animation and presses the abort key after the
// last one, as a user watching would.
class TAutozykWin : public TPlot2Win {
public:
    TAutozykWin() : TPlot2Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    int PaintGraphs(TDC& dc) override {
        const int key = TPlot2Win::PaintGraphs(dc);
        if (AnimationRunning && ++frames == framesWanted)
            testseam::PostKey(*this, 'A');
        return key;
    }

    int frames = 0;
    int framesWanted = 0;
};

// The window with its ten curves, grid, axes and labels, shown at the size of the benchmark.
struct AutozykScene {
    AutozykScene() {
        folder = std::filesystem::temp_directory_path() /
                 ("qv_autozyk_bench" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        SetSettingsFolderForTest(folder.string() + "/");
        SetScreenSizeForTest(1920, 1080);
        w = std::make_unique<TAutozykWin>();
        w->Create();
        ShowWithClientSize(*w, kWidth, kHeight);
        w->UpdateClientSize();
        w->SetupView();

        AxisSettings& axes = w->Axes;
        axes.axesShown = axes.namesShown = true;
        axes.gridFlags = kGridRectangular + 15;
        axes.scaleFlags = kScaleNumbersX + kScaleNumbersY;
        w->SetVarRange(kSlotA, 0, 6.28L);
        w->SetVar(kSlotA, 0);
        const Rect4 box = w->View.viewBox;
        for (int k = 0; k < kCurves; ++k) {
            const std::string f = std::to_string(1 + k % 3) + "sin(" + std::to_string(k + 1) +
                                  "x/4+A)+" + std::to_string(k - 5) + "/2";
            w->AppendGraph(201, box.xMin, box.xMax, {"", f, "", "", ""});
            w->CompileEntry(k);
            w->AddGraphLabel();
            w->EquationLabels.back().shown = 1;
        }
        w->ShowNewPicture();
        PumpWaitingMessages();
    }
    ~AutozykScene() {
        w.reset();
        SetSettingsFolderForTest("");
        SetScreenSizeForTest(0, 0);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<TAutozykWin> w;
};

// The samples of one curve: one per pixel column and one more, across the view.
int SampleCount(const TPlotWin& w) {
    return w.PlotArea.width + 2;
}

// Evaluates every curve at its samples; the pixel points land in points (when given).
void EvaluateCurves(TPlotWin& w, std::vector<std::vector<TPoint>>* points) {
    FormulaEngine& engine = w.Engine();
    const Rect4 box = w.View.viewBox;
    const int n = SampleCount(w);
    const Real h = (box.xMax - box.xMin) / (n - 1);
    for (int k = 0; k < kCurves; ++k) {
        ExprNode* f = w.Inventory[k].trees[1].get();
        for (int i = 0; i < n; ++i) {
            const Real x = box.xMin + i * h;
            engine.vars.values[VarTable::kX] = {x, 0};
            if (Evaluate(engine, f) && points)
                (*points)[static_cast<std::size_t>(k)].push_back(
                    {w.XToPixel(x), w.YToPixel(f->value.re)});
        }
    }
}

void BM_Autozyk(benchmark::State& state) {
    EnsureApplication();
    AutozykScene scene;
    TAutozykWin& w = *scene.w;

    std::vector<std::vector<TPoint>> polylines(kCurves);
    EvaluateCurves(w, &polylines);
    TClientDC window(w);
    TMemoryDC canvas(window);
    TBitmap bitmap(window, w.PlotArea.width, w.PlotArea.height);
    canvas.SelectObject(bitmap);
    std::vector<TPen> pens;
    for (int k = 0; k < kCurves; ++k) {
        const PlotItem& e = w.Inventory[k];
        pens.emplace_back(w.GetColour(e.pen.colourIndex), e.pen.penWidth, PS_SOLID);
    }

    // Each stage in processor time of this thread; the frames also by the wall clock.
    using Clock = std::chrono::steady_clock;
    Clock::duration wall{};
    double frameTime = 0, evalTime = 0, drawTime = 0;
    long frames = 0;
    const std::uint64_t copiesBefore = testseam::ScreenCopies(w);
    for (auto _ : state) {
        w.frames = 0;
        w.framesWanted = kFramesPerRun;
        const auto start = Clock::now();
        const double t0 = ThreadSeconds();
        w.Animate(kSlotA, false, false, 0);
        const double t1 = ThreadSeconds();
        wall += Clock::now() - start;
        for (int r = 0; r < w.frames; ++r)
            EvaluateCurves(w, nullptr);
        const double t2 = ThreadSeconds();
        for (int r = 0; r < w.frames; ++r)
            for (int k = 0; k < kCurves; ++k) {
                canvas.SelectObject(pens[static_cast<std::size_t>(k)]);
                const auto& p = polylines[static_cast<std::size_t>(k)];
                canvas.Polyline(p.data(), static_cast<int>(p.size()));
            }
        const double t3 = ThreadSeconds();
        frameTime += t1 - t0;
        evalTime += t2 - t1;
        drawTime += t3 - t2;
        frames += w.frames;
    }
    canvas.RestoreBitmap();
    const double shown = double(testseam::ScreenCopies(w) - copiesBefore);
    const double wallSeconds = std::chrono::duration<double>(wall).count();
    state.counters["fps"] = double(frames) / frameTime;
    state.counters["screen_fps_wall"] = shown / wallSeconds;
    state.counters["shown_share"] = shown / double(frames);
    state.counters["fps_wall"] = double(frames) / wallSeconds;
    state.counters["frame_us"] = 1e6 * frameTime / double(frames);
    state.counters["eval_share"] = evalTime / frameTime;
    state.counters["draw_share"] = drawTime / frameTime;
    state.counters["compose_share"] = (frameTime - evalTime - drawTime) / frameTime;
}

BENCHMARK(BM_Autozyk)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
