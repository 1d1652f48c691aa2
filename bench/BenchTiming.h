#pragma once
// Benchmarks that time a run beside a bare baseline doing the same work plainly: both in turn
// every round, so that a change of the machine's load falls on both alike, and their ratio
// round by round, reported as the median with its spread and against a goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

// The ratios of the rounds: median, lower and upper quartile.
struct RatioSpread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline RatioSpread SpreadOf(std::vector<double> ratios) {
    if (ratios.empty())
        return {};
    std::sort(ratios.begin(), ratios.end());
    const auto at = [&](double q) {
        return ratios[static_cast<std::size_t>(q * double(ratios.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.25), at(0.75)};
}

// Reports the ratio (ratio, ratio_q1, ratio_q3), and with a goal above 0 the goal and whether the
// median meets it (goal_met 1 or 0); the label says it in words.
inline void ReportRatio(benchmark::State& state, const RatioSpread& r, double goal,
                        const std::string& what) {
    state.counters["ratio"] = r.median;
    state.counters["ratio_q1"] = r.low;
    state.counters["ratio_q3"] = r.high;
    std::string label = what;
    if (goal > 0) {
        state.counters["goal"] = goal;
        state.counters["goal_met"] = r.median <= goal ? 1 : 0;
        char line[96];
        std::snprintf(line, sizeof line, "%sgoal <= %.2fx: %s", what.empty() ? "" : "; ", goal,
                      r.median <= goal ? "met" : "missed");
        label += line;
    }
    state.SetLabel(label);
}

// Microseconds of processor time this thread has used: on a machine that other processes
// share, the wall clock would also count their turns.
inline double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) * 1e-3;
}

// The goal of a bench that names none: a window's own work takes at most half again the time
// of the same work done bare.
inline constexpr double kDefaultGoal = 1.5;

// Times run() and bare() in turn every iteration and reports both (run_us, bare_us, the mean
// microseconds of processor time of a round); returns the ratios of the rounds.
template <typename Run, typename Bare>
RatioSpread MeasureRounds(benchmark::State& state, Run run, Bare bare) {
    double runTime = 0, bareTime = 0;
    std::vector<double> ratios;
    long rounds = 0;
    for (auto _ : state) {
        const double t0 = ThreadMicroseconds();
        run();
        const double t1 = ThreadMicroseconds();
        bare();
        const double t2 = ThreadMicroseconds();
        runTime += t1 - t0;
        bareTime += t2 - t1;
        if (t2 > t1)
            ratios.push_back((t1 - t0) / (t2 - t1));
        ++rounds;
    }
    state.counters["run_us"] = runTime / double(rounds);
    state.counters["bare_us"] = bareTime / double(rounds);
    return SpreadOf(std::move(ratios));
}

// MeasureRounds with the median ratio of the rounds, its quartiles and the goal reported.
template <typename Run, typename Bare>
void TimeRounds(benchmark::State& state, Run run, Bare bare, double goal = kDefaultGoal,
                const std::string& what = {}) {
    ReportRatio(state, MeasureRounds(state, run, bare), goal, what);
}

// The share of a core a loop took that ran for wallSeconds and used cpuSeconds of processor
// time, against the most it may take (cpu_share, cpu_goal, cpu_goal_met); returns the words for
// the label.
inline std::string ReportShareOfCore(benchmark::State& state, double cpuSeconds, double wallSeconds,
                                     double goal) {
    const double share = wallSeconds > 0 ? cpuSeconds / wallSeconds : 0;
    state.counters["cpu_share"] = share;
    state.counters["cpu_goal"] = goal;
    state.counters["cpu_goal_met"] = share <= goal ? 1 : 0;
    char line[96];
    std::snprintf(line, sizeof line, "%.2f of a core, goal <= %.2f: %s", share, goal,
                  share <= goal ? "met" : "missed");
    return line;
}
