#pragma once
// The local time of day and the busy wait. Tests replace the clock with their own source.
#include <chrono>
#include <cstdint>
#include <functional>

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

using ClockSource = std::function<TimeOfDay()>;

// Replaces the system clock; an empty source restores it.
void SetClockSource(ClockSource source);
TimeOfDay CurrentTimeOfDay();

// Time of day in hundredths of a second (restarts at 0 at midnight).
std::int32_t ClockHundredths();

// The shortest time work() takes in a few runs: the run least disturbed by other work.
std::chrono::nanoseconds ShortestRunTime(const std::function<void()>& work);

// Processor-bound wait of n * 2000 extended-precision cosines; n <= 0 returns at once.
void BusyDelay(int n);
// How long BusyDelay(n) takes on this machine (measured once, at the first call), for a loop
// that waits as long without keeping the processor busy; 0 for n <= 0.
std::chrono::nanoseconds BusyDelaySpan(int n);
