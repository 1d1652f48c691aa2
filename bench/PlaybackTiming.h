#pragma once
// The playback of a photo series (a 2-D series or the trip around the z-axis) as a user sees it:
// paced to the screen, ended with A after a fixed span of the wall clock, and timed from its
// first frame to its end in processor time of this thread and on the wall clock, with the
// frames that reached the screen. Beside it the bare work of as many frames: photos in memory
// copied in turn to the window and put on the screen, as fast as it goes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/GdiObjects.h"
#include "platform/Window.h"
#include "tests/drivers/TestSeam.h"

// How long each round's playback runs before the user presses A.
inline constexpr int kPlaybackMilliseconds = 1000;
// The most of a core a playback may take: a fifth, as for every animation.
inline constexpr double kPlaybackCoreShareGoal = 0.2;

class PlaybackTiming {
public:
    // At the end of the last photo: the playback starts, and A comes after its span.
    void Begin(TWindow& w) {
        window_ = &w;
        wallStart_ = std::chrono::steady_clock::now();
        cpuStart_ = ThreadSeconds();
        copiesStart_ = testseam::ScreenCopies(w);
        testseam::PostKeyAfter(w, 'A', kPlaybackMilliseconds);
    }
    // When the series draws its picture again after A.
    void End() {
        if (window_ == nullptr)
            return;
        roundCpu_ = ThreadSeconds() - cpuStart_;
        roundFrames_ = static_cast<long>(testseam::ScreenCopies(*window_) - copiesStart_);
        cpu_ += roundCpu_;
        wall_ +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        frames_ += roundFrames_;
        window_ = nullptr;
    }

    // Every round: play() runs the series of `photos` photos of width x height pixels, whose
    // window calls Begin and End, then as many bare frames as it showed: as many photos in
    // memory copied in turn to the window and put on the screen. Reports frames per second on
    // the wall clock against the screen's refresh rate, processor time per frame, the share of a
    // core against its goal, and the ratio to the bare frames.
    template <typename Play>
    void Rounds(benchmark::State& state, TWindow& w, int photos, int width, int height, Play play) {
        TClientDC window(w);
        TMemoryDC canvas(window);
        std::vector<TBitmap> bitmaps;
        for (int k = 0; k < photos; ++k)
            bitmaps.emplace_back(window, width, height);
        std::vector<double> ratios;
        for (auto _ : state) {
            play();
            const double t0 = ThreadSeconds();
            for (long k = 0; k < roundFrames_; ++k) {
                canvas.SelectObject(bitmaps[static_cast<std::size_t>(k % photos)]);
                window.BitBlt(0, 0, width, height, canvas, 0, 0, SRCCOPY);
                window.Flush();
            }
            const double bare = ThreadSeconds() - t0;
            if (bare > 0)
                ratios.push_back(roundCpu_ / bare);
        }
        canvas.RestoreBitmap();
        state.counters["play_fps_wall"] = double(frames_) / wall_;
        state.counters["screen_hz"] = TFramePacer(w).RefreshRate();
        state.counters["frame_us"] = 1e6 * cpu_ / double(frames_);
        ReportRatio(state, SpreadOf(std::move(ratios)), kDefaultGoal,
                    ReportShareOfCore(state, cpu_, wall_, kPlaybackCoreShareGoal));
    }

private:
    TWindow* window_ = nullptr;
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    std::uint64_t copiesStart_ = 0;
    double roundCpu_ = 0;
    long roundFrames_ = 0;
    double cpu_ = 0;
    double wall_ = 0;
    long frames_ = 0;
};
