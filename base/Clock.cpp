/*
 * Supplies the time of day from a replaceable source, falling back to the system's local time when
 * none is set. Delays are independent of that source: BusyDelay burns processor time, and
 * BusyDelaySpan measures it with the steady clock.
 */
#include "base/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

#include "base/Complex.h"

namespace {

ClockSource& Source() {
    static ClockSource source;
    return source;
}

TimeOfDay SystemTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms.count())};
}

} // namespace

void SetClockSource(ClockSource source) {
    Source() = std::move(source);
}

TimeOfDay CurrentTimeOfDay() {
    return Source() ? Source()() : SystemTimeOfDay();
}

std::int32_t ClockHundredths() {
    const TimeOfDay t = CurrentTimeOfDay();
    // 01:02:03.456 gives 360000 + 12000 + 300 + 45 = 372345.
    return t.hours * 360000 + t.minutes * 6000 + t.seconds * 100 + t.milliseconds / 10;
}

void BusyDelay(int n) {
    // volatile keeps the compiler from dropping a loop whose result nobody uses.
    volatile Real x = std::numbers::pi_v<Real>;
    // The long long factor keeps the product from overflowing int for large n.
    for (long long i = 0; i < 2000LL * n; ++i)
        x = std::cos(x);
}

std::chrono::nanoseconds ShortestRunTime(const std::function<void()>& work) {
    constexpr int kRounds = 3;
    auto shortest = std::chrono::nanoseconds::max();
    for (int k = 0; k < kRounds; ++k) {
        const auto start = std::chrono::steady_clock::now();
        work();
        shortest =
            std::min(shortest, std::chrono::nanoseconds(std::chrono::steady_clock::now() - start));
    }
    return shortest;
}

std::chrono::nanoseconds BusyDelaySpan(int n) {
    // Only a delay of 1 is measured; longer spans are multiples of it, so asking for a long one
    // doesn't cost that long.
    static const std::chrono::nanoseconds unit = ShortestRunTime([] { BusyDelay(1); });
    return n > 0 ? unit * n : std::chrono::nanoseconds{};
}
