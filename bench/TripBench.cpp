// The trip around the z-axis in a 3-D window of 800 x 600 pixels with one explicit surface of
// 60 x 60 patches drawn fast: 30 photos rendered, then played back from memory for 300 frames
// (the window reads one key per frame: X to go on, A after the last one), beside the bare work
// of the same photos and frames, in turn every round: for each photo the surface's 3,721 nodes
// evaluated and projected to pixels and the platform filling the 3,600 quadrilaterals, then 300
// bare copies of a bitmap of the plot area to the window. Reported as the ratio with its spread
// against the goal (BenchTiming.h). Beside it, from the trip's own rounds:
//
//   render_fps beside fill_fps: photos drawn per second (background, the fast stage with its
//     node evaluations, projection, sort and fills, axes) against the bare photos;
//   play_fps beside copy_fps: photos shown per second (photo selected, copied to the window,
//     key polled) against the bare copies;
// render_share, play_share and other_share divide the trip's whole time (other: making the
// bitmaps, captions, the picture drawn again at the end). All in processor time of this thread.
// The keys waiting all along, the playback is not paced: these rows measure its own cost.
//
// BM_TripPlayback times the playback as a user sees it instead, paced to the screen and ended
// with A after a second: frames per second on the wall clock against the screen's refresh rate
// and the share of a core against its goal, beside as many bare copies put on the screen
// (PlaybackTiming.h); with QT_QPA_PLATFORM=xcb on an X display the copies reach a real screen.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target TripBench && build/bench/bench/TripBench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "bench/BenchWindowScope.h"
#include "bench/PlaybackTiming.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/System.h"
#include "plot3d/FitWindow.h"
#include "plot3d/Plot3Win.h"
#include "plot3d/SceneBoxEntries.h"
#include "plot3d/TripAroundZ.h"
#include "tests/drivers/TestSeam.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kDivisions = 60;
constexpr int kPhotos = 30;
constexpr int kPlayedFrames = 300;
constexpr std::int16_t kColour = 6;

// A 3-D window that times its graph passes and the picture drawn at the end, and presses the
// keys of the playback after the last photo; with a playback timing, A alone after its span.
class TTripBenchWin : public TPlot3Win {
public:
    TTripBenchWin() : TPlot3Win(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }

    int PaintGraphs(TDC& dc) override {
        const double t0 = ThreadSeconds();
        const int key = TPlot3Win::PaintGraphs(dc);
        lastPhotoEnd = ThreadSeconds();
        renderTime += lastPhotoEnd - t0;
        if (++photos == kPhotos && playback != nullptr) {
            playback->Begin(*this);
        } else if (photos == kPhotos) {
            for (int k = 1; k < kPlayedFrames; ++k)
                testseam::PostKey(*this, 'X');
            testseam::PostKey(*this, 'A');
        }
        return key;
    }
    void DrawPicture(TDC& dc) override {
        if (photos == kPhotos && playTime == 0)
            playTime = ThreadSeconds() - lastPhotoEnd;
        if (photos == kPhotos && playback != nullptr)
            playback->End();
        TPlot3Win::DrawPicture(dc);
    }
    void Reset() {
        photos = 0;
        renderTime = playTime = lastPhotoEnd = 0;
    }

    PlaybackTiming* playback = nullptr;
    int photos = 0;
    double renderTime = 0, playTime = 0, lastPhotoEnd = 0;
};

struct TripScene {
    TripScene() : window("qv_trip_bench", kWidth, kHeight), w(window.w) {
        w->SetupView();
        w->Inventory.LastIndex = 0;
        PlotItem& e = w->Inventory[0];
        e.Init(301, kColour, 0);
        e.SetText(2, "sin(3x)cos(2y)/2+x*y/4");
        e.rangeMin1 = e.rangeMin2 = -1;
        e.rangeMax1 = e.rangeMax2 = 1;
        e.meshDivisions1 = e.meshDivisions2 = kDivisions;
        e.checkOption = 1;
        e.surfaceColour = e.surfaceColour2 = kColour;
        w->CompileEntry(0);
        RecomputeEntryBox(*w, 0, false);
        w->BoxMin = {-1, -1, -1};
        w->BoxMax = {1, 1, 1};
        w->BoxCentre = {0, 0, 0};
        w->ComputeBoxScales();
        FitToWindow(*w, nullptr);
        w->PhotoCount = kPhotos;
        w->PhotoDelay = 0;
        PumpWaitingMessages();
    }

    // The surface's patches as pixel quadrilaterals from the window's view.
    std::vector<std::array<TPoint, 4>> Patches() {
        std::vector<TPoint> nodes;
        nodes.reserve((kDivisions + 1) * (kDivisions + 1));
        for (int i = 0; i <= kDivisions; ++i)
            for (int j = 0; j <= kDivisions; ++j) {
                Point3 p;
                w->ProjectSurfacePoint(0, p, -1 + 2.0L * i / kDivisions,
                                       -1 + 2.0L * j / kDivisions);
                const Point2 q = w->ProjectPoint(p);
                nodes.push_back({w->XToPixel(q.x), w->YToPixel(q.y)});
            }
        std::vector<std::array<TPoint, 4>> quads;
        quads.reserve(kDivisions * kDivisions);
        const auto at = [&](int i, int j) { return nodes[std::size_t(i * (kDivisions + 1) + j)]; };
        for (int i = 0; i < kDivisions; ++i)
            for (int j = 0; j < kDivisions; ++j)
                quads.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        return quads;
    }

    BenchWindowScope<TTripBenchWin> window;
    std::unique_ptr<TTripBenchWin>& w;
};

void BM_Trip(benchmark::State& state) {
    EnsureApplication();
    TripScene scene;
    TTripBenchWin& w = *scene.w;
    TClientDC window(w);
    TMemoryDC canvas(window);
    TBitmap bitmap(window, w.PlotArea.width, w.PlotArea.height);
    canvas.SelectObject(bitmap);
    TBrush brush(w.GetColour(kColour));
    canvas.SelectObject(brush);

    double total = 0, render = 0, play = 0, fills = 0, copies = 0;
    long photos = 0, frames = 0;
    TimeRounds(
        state,
        [&] {
            w.Reset();
            const double t0 = ThreadSeconds();
            TripAroundZ(w);
            total += ThreadSeconds() - t0;
            render += w.renderTime;
            play += w.playTime;
            photos += w.photos;
            frames += kPlayedFrames;
        },
        [&] {
            const double t0 = ThreadSeconds();
            for (int k = 0; k < kPhotos; ++k)
                for (const auto& q : scene.Patches())
                    canvas.Polygon(q.data(), 4);
            const double t1 = ThreadSeconds();
            for (int k = 0; k < kPlayedFrames; ++k)
                window.BitBlt(0, 0, w.PlotArea.width, w.PlotArea.height, canvas, 0, 0, SRCCOPY);
            fills += t1 - t0;
            copies += ThreadSeconds() - t1;
        });
    canvas.RestoreBitmap();
    state.counters["render_fps"] = double(photos) / render;
    state.counters["fill_fps"] = double(photos) / fills;
    state.counters["play_fps"] = double(frames) / play;
    state.counters["copy_fps"] = double(frames) / copies;
    state.counters["render_share"] = render / total;
    state.counters["play_share"] = play / total;
    state.counters["other_share"] = (total - render - play) / total;
}

BENCHMARK(BM_Trip)->Unit(benchmark::kMillisecond)->MinTime(4.0);

// The trip's playback as a user sees it, paced to the screen (PlaybackTiming.h).
void BM_TripPlayback(benchmark::State& state) {
    EnsureApplication();
    TripScene scene;
    TTripBenchWin& w = *scene.w;
    PlaybackTiming playback;
    w.playback = &playback;
    playback.Rounds(state, w, kPhotos, w.PlotArea.width, w.PlotArea.height, [&] {
        w.Reset();
        TripAroundZ(w);
    });
}

BENCHMARK(BM_TripPlayback)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
