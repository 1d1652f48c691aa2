// Frames per second of "Autozyk" (the parameter A cycling through its range) in a 2-D window of
// 1000 x 800 pixels with the rectangular grid and both axes with scale numbers and names, in two
// rows: the curve y = A sin(x) alone (row 1), and ten explicit curves that depend on A with their
// equation labels (row 10), a heavier scene. Every frame is the kept backdrop (background, grid,
// axes) with the curves and labels drawn over it.
//
//   cmake -S . -B build/rel -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/rel --target AutozykBench && build/rel/bench/AutozykBench
//
// The real animation loop runs a fixed number of frames (the window presses A, the abort key,
// after the last one). Beside it, in turn every round, the same number of bare frames drawn from
// scratch: the plot area filled, the frame's coordinate system drawn alone, the formulas
// evaluated at the samples the curves take (one per pixel column and one more) and drawn plainly as
// polylines with the curves' pens, and the picture copied to the window and put on the screen, as
// every frame of the animation is. Reported as the ratio with its spread against the goal
// (BenchTiming.h). Beside it stand the frames drawn per second and the frames that reached the
// screen per second of the wall clock (the copies of the window's surface to the screen, which run
// with QT_QPA_PLATFORM=xcb on an X display as on a desktop), their share of the frames drawn, and
// the share of a core the animation takes (processor time of this thread over the wall clock)
// against its goal: a fifth at most, the frames paced to the screen.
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
#include "bench/PlaybackTiming.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "plot2d/Plot2Win.h"
#include "tests/drivers/TestSeam.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kFramesPerRun = 40;
constexpr unsigned kSlotA = 1;
constexpr double kCoreShareGoal = 0.2;

// A 2-D window that counts the frames of an animation and presses the abort key after the
// last one, as a user watching would; with a playback timing, the photos of a series, and
// the playback is timed from the last photo to the picture drawn after it.
class TAutozykWin : public TPlot2Win {
public:
    TAutozykWin() : TPlot2Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    int PaintBackgroundAndGraphs(TDC& dc) override {
        const int key = TPlot2Win::PaintBackgroundAndGraphs(dc);
        if (AnimationRunning() && ++frames == framesWanted)
            testseam::PostKey(*this, 'A');
        if (playback != nullptr && !AnimationRunning() && ++photos == kPhotos)
            playback->Begin(*this);
        return key;
    }
    void DrawPicture(TDC& dc) override {
        if (playback != nullptr && photos == kPhotos)
            playback->End();
        TPlot2Win::DrawPicture(dc);
    }

    static constexpr int kPhotos = 30;
    int frames = 0;
    int framesWanted = 0;
    PlaybackTiming* playback = nullptr;
    int photos = 0;
};

// The window with grid and axes and y = A sin(x) alone, or with ten curves and their labels,
// shown at the size of the benchmark.
struct AutozykScene {
    explicit AutozykScene(int curves) : window("qv_autozyk_bench", kWidth, kHeight), w(window.w) {
        w->SetupView();

        AxisSettings& axes = w->Axes;
        axes.axesShown = axes.namesShown = true;
        axes.gridFlags = kGridRectangular + 15;
        axes.scaleFlags = kScaleNumbersX + kScaleNumbersY;
        w->SetVarRange(kSlotA, 0, 6.28L);
        w->SetVar(kSlotA, 0);
        const Rect4 box = w->View.viewBox;
        if (curves == 1) {
            w->AppendGraph(201, box.xMin, box.xMax, {"", "A*sin(x)", "", "", ""});
            w->CompileEntry(0);
        }
        for (int k = 0; curves > 1 && k < curves; ++k) {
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
    const int curveCount = static_cast<int>(state.range(0));
    AutozykScene scene(curveCount);
    TAutozykWin& w = *scene.w;

    TClientDC window(w);
    TMemoryDC canvas(window);
    TBitmap bitmap(window, w.PlotArea.width, w.PlotArea.height);
    canvas.SelectObject(bitmap);
    const TBrush white(RGB(255, 255, 255));
    const TRect area(0, 0, w.PlotArea.width, w.PlotArea.height);
    BareCurves curves(w, curveCount);
    const std::vector<TPen> pens = curves.Pens();

    // Frames by processor time of this thread and by the wall clock.
    using Clock = std::chrono::steady_clock;
    Clock::duration wall{};
    double frameTime = 0;
    long frames = 0;
    std::uint64_t shownCopies = 0; // the animation's own, not the bare frames'
    const RatioSpread ratio = MeasureRounds(
        state,
        [&] {
            w.frames = 0;
            w.framesWanted = kFramesPerRun;
            const std::uint64_t copiesBefore = testseam::ScreenCopies(w);
            const auto start = Clock::now();
            const double t0 = ThreadSeconds();
            w.Animate(kSlotA, false, false, 0);
            frameTime += ThreadSeconds() - t0;
            wall += Clock::now() - start;
            frames += w.frames;
            shownCopies += testseam::ScreenCopies(w) - copiesBefore;
        },
        [&] {
            for (int r = 0; r < w.frames; ++r) {
                canvas.FillRect(area, white);
                w.DrawAxes(canvas);
                curves.Evaluate();
                curves.Draw(canvas, pens);
                window.BitBlt(0, 0, w.PlotArea.width, w.PlotArea.height, canvas, 0, 0, SRCCOPY);
                window.Flush();
            }
        });
    canvas.RestoreBitmap();
    const double shown = double(shownCopies);
    const double wallSeconds = std::chrono::duration<double>(wall).count();
    state.counters["fps"] = double(frames) / frameTime;
    state.counters["screen_fps_wall"] = shown / wallSeconds;
    state.counters["shown_share"] = shown / double(frames);
    state.counters["fps_wall"] = double(frames) / wallSeconds;
    state.counters["screen_hz"] = TFramePacer(w).RefreshRate();
    state.counters["frame_us"] = 1e6 * frameTime / double(frames);
    state.counters["backdrop_kept"] = w.Unchanging.Valid() ? 1 : 0;
    ReportRatio(state, ratio, kDefaultGoal,
                ReportShareOfCore(state, frameTime, wallSeconds, kCoreShareGoal));
}

BENCHMARK(BM_Autozyk)
    ->ArgName("curves")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The playback of a series of 30 photos of y = A sin(x) as a user sees it, paced to the screen
// (PlaybackTiming.h).
void BM_PhotoPlayback(benchmark::State& state) {
    EnsureApplication();
    AutozykScene scene(1);
    TAutozykWin& w = *scene.w;
    PlaybackTiming playback;
    w.playback = &playback;
    w.PhotoDelay = 0;
    playback.Rounds(state, w, TAutozykWin::kPhotos, w.PlotArea.width, w.PlotArea.height, [&] {
        w.photos = 0;
        w.TakePhotos(kSlotA, false, TAutozykWin::kPhotos - 1);
    });
}

BENCHMARK(BM_PhotoPlayback)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
