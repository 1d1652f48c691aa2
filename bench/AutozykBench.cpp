// Frames per second of "Autozyk" (the parameter A cycling through its range) in a 2-D window of
// 1000 x 800 pixels with ten explicit curves that depend on A, the rectangular grid, both axes
// with scale numbers and names, and the equation labels: every frame is a full redraw.
//
//   cmake -S . -B build/rel -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/rel --target AutozykBench && build/rel/bench/AutozykBench
//
// The real animation loop runs a fixed number of frames (the window presses A, the abort key,
// after the last one). Beside it, in turn every round, the same number of bare frames: the plot
// area filled, the frame's coordinate system drawn alone, the ten formulas evaluated at the
// samples the curves take (one per pixel column and one more) and drawn plainly as polylines
// with the curves' pens, and the picture copied to the window. Reported as the ratio with its
// spread against the goal (BenchTiming.h). Beside it stand the frames drawn per second and the
// frames that reached the screen per second of the wall clock (the copies of the window's
// surface to the screen, which run with QT_QPA_PLATFORM=xcb on an X display as on a desktop),
// and their share of the frames drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "bench/BareCurves.h"
#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "bench/BenchWindowScope.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "plot2d/Plot2Win.h"
#include "tests/drivers/TestSeam.h"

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
        if (AnimationRunning() && ++frames == framesWanted)
            testseam::PostKey(*this, 'A');
        return key;
    }

    int frames = 0;
    int framesWanted = 0;
};

// The window with its ten curves, grid, axes and labels, shown at the size of the benchmark.
struct AutozykScene {
    AutozykScene() : window("qv_autozyk_bench", kWidth, kHeight), w(window.w) {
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

    BenchWindowScope<TAutozykWin> window;
    std::unique_ptr<TAutozykWin>& w;
};

void BM_Autozyk(benchmark::State& state) {
    EnsureApplication();
    AutozykScene scene;
    TAutozykWin& w = *scene.w;

    TClientDC window(w);
    TMemoryDC canvas(window);
    TBitmap bitmap(window, w.PlotArea.width, w.PlotArea.height);
    canvas.SelectObject(bitmap);
    const TBrush white(RGB(255, 255, 255));
    const TRect area(0, 0, w.PlotArea.width, w.PlotArea.height);
    BareCurves curves(w, kCurves);
    const std::vector<TPen> pens = curves.Pens();

    // Frames by processor time of this thread and by the wall clock.
    using Clock = std::chrono::steady_clock;
    Clock::duration wall{};
    double frameTime = 0;
    long frames = 0;
    const std::uint64_t copiesBefore = testseam::ScreenCopies(w);
    TimeRounds(
        state,
        [&] {
            w.frames = 0;
            w.framesWanted = kFramesPerRun;
            const auto start = Clock::now();
            const double t0 = ThreadSeconds();
            w.Animate(kSlotA, false, false, 0);
            frameTime += ThreadSeconds() - t0;
            wall += Clock::now() - start;
            frames += w.frames;
        },
        [&] {
            for (int r = 0; r < w.frames; ++r) {
                canvas.FillRect(area, white);
                w.DrawAxes(canvas);
                curves.Evaluate();
                curves.Draw(canvas, pens);
                window.BitBlt(0, 0, w.PlotArea.width, w.PlotArea.height, canvas, 0, 0, SRCCOPY);
            }
        });
    canvas.RestoreBitmap();
    const double shown = double(testseam::ScreenCopies(w) - copiesBefore);
    const double wallSeconds = std::chrono::duration<double>(wall).count();
    state.counters["fps"] = double(frames) / frameTime;
    state.counters["screen_fps_wall"] = shown / wallSeconds;
    state.counters["shown_share"] = shown / double(frames);
    state.counters["fps_wall"] = double(frames) / wallSeconds;
    state.counters["frame_us"] = 1e6 * frameTime / double(frames);
}

BENCHMARK(BM_Autozyk)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
