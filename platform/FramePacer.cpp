#include "platform/FramePacer.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/Window.h"
#include "platform/detail/WindowImpl.h"

namespace {

constexpr double kUnknownRefreshRate = 60;
// Input is looked for at least this often while a frame waits for its tick or a pause lasts:
// often enough that a key is answered within a quarter of a 60 Hz frame, seldom enough that
// waking up costs little.
constexpr std::chrono::nanoseconds kInputSlice = std::chrono::milliseconds(4);
// The shortest sleep worth asking for: the system wakes a sleeper about this late anyway.
constexpr std::chrono::nanoseconds kShortestSleep = std::chrono::microseconds(50);

class SteadyFrameClock final : public FrameClock {
public:
    std::chrono::nanoseconds Now() override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
    void Sleep(std::chrono::nanoseconds span) override { std::this_thread::sleep_for(span); }
};

double ScreenRefreshRate(const TWindow& window) {
    const QWidget* top = window.GetHandle() ? window.Impl().TopWidget() : nullptr;
    const QScreen* screen = top ? top->screen() : nullptr;
    const double rate = screen ? screen->refreshRate() : 0;
    return std::isfinite(rate) && rate >= 1 ? rate : kUnknownRefreshRate;
}

} // namespace

TFramePacer::TFramePacer(const TWindow& window, FrameClock* clock)
    : window_(window), clock_(clock ? *clock : []() -> FrameClock& {
          static SteadyFrameClock steady;
          return steady;
      }()),
      rate_(ScreenRefreshRate(window)),
      period_(std::chrono::nanoseconds(static_cast<long long>(std::llround(1e9 / rate_)))) {}

bool TFramePacer::InputWaits() const {
    const TRun* run = TRun::Of(window_);
    if (run && run->Aborted())
        return true;
    // A key press of the window or of a window it owns: what the run's polls take.
    const auto ownKey = [this](const MSG& m) {
        return m.message == WM_KEYDOWN && TRun::PollTakes(window_, m);
    };
    MSG key;
    return PeekMessage(key, nullptr, ownKey, PM_NOREMOVE);
}

bool TFramePacer::FrameDue() {
    const std::chrono::nanoseconds now = clock_.Now();
    if (started_ && now < tick_ + period_)
        return false;
    started_ = true;
    tick_ = now;
    return true;
}

void TFramePacer::WaitForFrame(std::chrono::nanoseconds delay) {
    const std::chrono::nanoseconds now = clock_.Now();
    const std::chrono::nanoseconds next = tick_ + std::max(period_, delay);
    if (!started_ || now >= next) {
        started_ = true;
        tick_ = now;
        return;
    }
    for (auto left = next - now; left.count() > 0 && !InputWaits(); left = next - clock_.Now())
        clock_.Sleep(std::min(left, kInputSlice));
    tick_ = std::max(next, clock_.Now());
}

bool TFramePacer::Pause(std::chrono::nanoseconds span) {
    owed_ += std::max(span, std::chrono::nanoseconds{});
    const std::chrono::nanoseconds end = clock_.Now() + owed_;
    for (auto left = owed_; left >= kShortestSleep; left = end - clock_.Now()) {
        if (InputWaits()) {
            owed_ = {};
            return false;
        }
        clock_.Sleep(std::min(left, kInputSlice));
    }
    owed_ = std::max(end - clock_.Now(), -kInputSlice);
    return true;
}
