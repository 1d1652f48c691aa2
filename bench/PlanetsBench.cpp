// Cost of drawing planet orbits over the cost of the force evaluations alone.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/PlanetsBench
//
// Each iteration draws 200 positions of 100 computation steps each of a system of 3 or of 11
// bodies (the most a system holds) into a bitmap through the planets window, then makes the
// same number of bare force evaluations (pair factors and accelerations) on a copy of the
// system. The counter positions_per_s is the drawing's rate; a ratio near 1 means that the
// steps, the display and the drawing add little to the forces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "planets/PlotXWin.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"

namespace {

using namespace planet;

constexpr int kPositions = 200;
constexpr int kComputations = 100;

// A created planets window whose system has n bodies on a circle, moving along it.
struct Scene {
    explicit Scene(int n) {
        w.WriteSettingsFlag = false;
        w.ReadSettingsFlag = false;
        if (!w.Create())
            std::abort();
        PumpWaitingMessages();
        PlotItem& e = Entry();
        PlanetSystem s(e);
        while (s.Bodies() < n)
            s.AddBody(w.Names());
        for (int i = 0; i < n; ++i) {
            const Real a = 2 * 3.14159265358979323846L * i / n;
            s.Row(kStartPosition, i) = {2 * std::cos(a), 2 * std::sin(a), 0};
            s.Row(kStartVelocity, i) = {-0.3L * std::sin(a), 0.3L * std::cos(a), 0};
            s.Mass(i) = 1;
        }
        s.NormaliseMasses();
        s.CentreOfMass(kStartPosition);
        Gravity(e) = 0.01L;
        Duration(e) = 0.002L;
        Computations(e) = kComputations;
        StepSize(e) = Duration(e) / kComputations;
        FollowOn(e) = 0;
        EdgeStop(e) = 0;
        dc.SelectObject(bitmap);
        copy.Assign(e, true);
    }
    PlotItem& Entry() { return w.Inventory[w.PlanetEntry()]; }
    void Draw() {
        Positions(Entry()) = kPositions;
        if (w.DrawOrbits(dc, w.PlanetEntry()) != 0 || Positions(Entry()) != kPositions)
            std::abort();
    }
    // The forces of as many steps, without the positions moving on.
    void Forces() {
        PlanetSystem s(copy);
        s.Restart();
        for (long k = 0; k < long(kPositions) * kComputations; ++k) {
            if (s.PairFactors() != StepFault::None || s.AccumulateForces() != StepFault::None)
                std::abort();
        }
        benchmark::DoNotOptimize(copy.points.data());
    }

    struct Application {
        Application() { EnsureApplication(); }
    } application; // before the window
    TPlotXWin w{nullptr, "Unbenannt1.qv2"};
    TBitmap bitmap{400, 300};
    TMemoryDC dc;
    PlotItem copy;
};

void BM_Orbits(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    TimeRounds(
        state, [&] { scene.Draw(); }, [&] { scene.Forces(); });
    state.counters["positions_per_s"] = double(kPositions) / (state.counters["run_us"] * 1e-6);
}
BENCHMARK(BM_Orbits)->Arg(3)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace
