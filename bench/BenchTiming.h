#pragma once
// Benchmarks that time a run beside the bare formula evaluations it makes.
#include <benchmark/benchmark.h>

#include <chrono>

// Times run() and bare() in turn every iteration and reports both (run_us, bare_us, the mean
// microseconds of a round) and their ratio.
template <typename Run, typename Bare>
void TimeRounds(benchmark::State& state, Run run, Bare bare) {
    using Clock = std::chrono::steady_clock;
    using Us = std::chrono::duration<double, std::micro>;
    Clock::duration runTime{}, bareTime{};
    long rounds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        run();
        const auto t1 = Clock::now();
        bare();
        const auto t2 = Clock::now();
        runTime += t1 - t0;
        bareTime += t2 - t1;
        ++rounds;
    }
    const double runUs = Us(runTime).count() / double(rounds);
    const double bareUs = Us(bareTime).count() / double(rounds);
    state.counters["run_us"] = runUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = runUs / bareUs;
}
