#pragma once
// Reads what the screen shows of a window while a loop of that window runs. The watcher is a
// window of its own, never shown, whose timer the running loop does not hold: at every tick it
// reads the watched window's client area back from the window system (never a new paint), keeps
// the picture at the sample points (every pixel when none are given) when it differs from the
// one before, and once it has seen enough pictures, or once its patience is over, runs an action
// (the key that ends the loop). The patience is wall-clock time, not a count of ticks: every tick
// reads the screen, and on a loaded machine the running loop's polls spend most of their time in
// those reads.
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "platform/DC.h"
#include "platform/FrameWindow.h"
#include "platform/GdiObjects.h"
#include "tests/drivers/TestSeam.h"

// Long enough for a run under sanitizers on a loaded machine; a run that works ends far sooner.
inline constexpr std::chrono::seconds kScreenWatchPatience{90};

class TScreenWatcher : public TFrameWindow {
public:
    using Picture = std::vector<COLORREF>;

    TScreenWatcher(TWindow& watched, std::vector<TPoint> points)
        : TFrameWindow(nullptr, "Beobachter"), watched_(watched), points_(std::move(points)) {}

    // Starts watching: after `pictures` different pictures or once `patience` has passed, `then`
    // runs once.
    void Watch(int pictures, std::chrono::milliseconds patience, std::function<void()> then) {
        pictures_.clear();
        wanted_ = pictures;
        deadline_ = std::chrono::steady_clock::now() + patience;
        then_ = std::move(then);
        if (!GetHandle())
            Create();
        period_ = kTickMs;
        SetTimer(kTimer, period_);
    }
    // The different pictures seen, in order.
    const std::vector<Picture>& Pictures() const { return pictures_; }

    void EvTimer(UINT id) override {
        if (id != kTimer)
            return;
        const auto start = std::chrono::steady_clock::now();
        const Picture now = Read();
        Pace(std::chrono::steady_clock::now() - start);
        if (!now.empty() && (pictures_.empty() || pictures_.back() != now))
            pictures_.push_back(now);
        if (static_cast<int>(pictures_.size()) >= wanted_ ||
            std::chrono::steady_clock::now() >= deadline_) {
            KillTimer(kTimer);
            if (then_)
                std::exchange(then_, nullptr)();
        }
    }

private:
    static constexpr UINT kTimer = 77;
    static constexpr UINT kTickMs = 5;
    static constexpr UINT kSlowestTickMs = 200;

    // Reading the screen is slow on a loaded machine, and the running loop pays for every read
    // in its polls: the ticks are spaced so that reads take at most a quarter of the time.
    void Pace(std::chrono::steady_clock::duration read) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(read).count();
        const UINT period =
            static_cast<UINT>(std::clamp<long long>(4 * ms, kTickMs, kSlowestTickMs));
        if (period != period_) {
            period_ = period;
            SetTimer(kTimer, period_);
        }
    }

    Picture Read() {
        TBitmap shot = testseam::GrabClientFromScreen(watched_);
        if (shot.Width() == 0)
            return {};
        TMemoryDC dc;
        dc.SelectObject(shot);
        Picture p;
        if (points_.empty())
            for (int y = 0; y < shot.Height(); ++y)
                for (int x = 0; x < shot.Width(); ++x)
                    p.push_back(dc.GetPixel(x, y));
        for (const TPoint& q : points_)
            p.push_back(dc.GetPixel(q.x, q.y));
        dc.RestoreBitmap();
        return p;
    }

    TWindow& watched_;
    std::vector<TPoint> points_;
    std::vector<Picture> pictures_;
    int wanted_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    UINT period_ = kTickMs;
    std::function<void()> then_;
};
