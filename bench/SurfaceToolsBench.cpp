// The 3-D window's surface tools beside the bare work they cannot avoid.
//
//   BM_DoubleIntegral: "Wert =" of the double-integral dialog on z = sin(x)cos(y) + xy/5 over
//     [0, 1]^2 in 1000 x 1000 strips (reading the fields, the nested Simpson sums, the result
//     and its marked point) beside the (2 * 1000 + 1)^2 bare evaluations of the formula.
//   BM_Stereogram: the stereogram window's graph pass over that surface (60 x 60 mesh) at
//     1000 x 800 pixels: layout, random seeds, one surface height per dot, the dots; beside
//     the bare pixel work (a SetPixel per dot drawn), and beside pixels plus one evaluation per
//     dot (BM_StereogramEvaluated).
// Each reports run_us, bare_us and ratio (BenchTiming.h).
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_TESTS=OFF
//   cmake --build build/bench --target SurfaceToolsBench && build/bench/bench/SurfaceToolsBench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/Random.h"
#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "formula/Evaluator.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "plot3d/Plot3Win.h"
#include "plot3d/RDSWin.h"
#include "plot3d/Riem3Dlg.h"
#include "resources/Ids.h"

namespace {

constexpr const char* kSurface = "sin(x)cos(y)+xy/5";
constexpr int kWidth = 1000;
constexpr int kHeight = 800;

// A created 3-D window holding the surface over [0, 1]^2 (box -1..1 in z).
struct Scene {
    Scene() {
        w.WriteSettingsFlag = false;
        w.ReadSettingsFlag = false;
        if (!w.Create())
            std::abort();
        PumpWaitingMessages();
        PlotItem& e = w.Inventory[0];
        e.Init(301, 4, 0);
        e.SetText(2, kSurface);
        e.meshDivisions1 = e.meshDivisions2 = 60;
        w.Inventory.LastIndex = 0;
        w.CompileEntry(0);
        e.boxMin = {0, 0, -1};
        e.boxMax = {1, 1, 1};
        e.stereogramMark = 1;
    }
    // n bare evaluations of the surface at points of the unit square.
    void Evaluations(long n) {
        FormulaEngine& engine = w.Engine();
        ExprNode* f = w.Inventory[0].trees[2].get();
        for (long i = 0; i < n; ++i) {
            engine.vars.values[VarTable::kX] = {Real(i % 1000) / 1000, 0};
            engine.vars.values[VarTable::kY] = {Real(i / 1000 % 1000) / 1000, 0};
            benchmark::DoNotOptimize(Evaluate(engine, f));
        }
    }

    struct Application {
        Application() { EnsureApplication(); }
    } application; // before the window
    TPlot3Win w{nullptr, "Unbenannt1.qv3"};
};

void BM_DoubleIntegral(benchmark::State& state) {
    constexpr long kStrips = 1000;
    Scene scene;
    TRiem3Dlg& d =
        scene.w.Adopt(std::make_unique<TRiem3Dlg>(scene.w, TRiem3Dlg::Mode::DoubleIntegral), true);
    if (!d.Create())
        std::abort();
    const char* fields[] = {"0", "1", "1000", "0", "1", "1000"};
    for (int k = 0; k < 6; ++k)
        d.SetDlgItemText(kIde1 + k, fields[k]);
    TimeRounds(
        state,
        [&] {
            scene.w.Inventory[0].marks.clear();
            d.CmValue();
            if (scene.w.Inventory[0].marks.empty())
                std::abort();
        },
        [&] { scene.Evaluations((2 * kStrips + 1) * (2 * kStrips + 1)); });
}
BENCHMARK(BM_DoubleIntegral)->Unit(benchmark::kMillisecond);

// The stereogram window of the scene at 1000 x 800 and a bitmap of that size to draw on.
struct StereogramScene : Scene {
    StereogramScene() {
        w.StereoWords = {60, 8, 1};
        w.OpenStereogramWindow();
        window = dynamic_cast<TRDSWin*>(w.StereogramWindow);
        if (!window)
            std::abort();
        ShowWithClientSize(*window, kWidth, kHeight);
        window->UpdateClientSize();
        window->SetupView();
        dc.SelectObject(bitmap);
        // The dots one pass draws: the painted pixels of a pass on a white picture.
        Clear();
        Pass();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                dots += dc.GetPixel(x, y) != RGB(255, 255, 255);
        if (dots == 0)
            std::abort();
    }
    void Clear() { dc.FillRect(TRect(0, 0, kWidth, kHeight), TBrush(RGB(255, 255, 255))); }
    void Pass() {
        ProgramRandom().Seed(3);
        if (window->PaintGraphs(dc) != 0)
            std::abort();
    }
    void Pixels() {
        for (long i = 0; i < dots; ++i)
            dc.SetPixel(static_cast<int>(i * 7 % kWidth), static_cast<int>(i / kWidth % kHeight),
                        RGB(255, 0, 0));
    }

    TRDSWin* window = nullptr;
    TBitmap bitmap{kWidth, kHeight};
    TMemoryDC dc;
    long dots = 0;
};

void BM_Stereogram(benchmark::State& state) {
    StereogramScene scene;
    TimeRounds(
        state, [&] { scene.Pass(); }, [&] { scene.Pixels(); });
    state.counters["dots"] = double(scene.dots);
}
BENCHMARK(BM_Stereogram)->Unit(benchmark::kMillisecond);

void BM_StereogramEvaluated(benchmark::State& state) {
    StereogramScene scene;
    TimeRounds(
        state, [&] { scene.Pass(); },
        [&] {
            scene.Pixels();
            scene.Evaluations(scene.dots);
        });
}
BENCHMARK(BM_StereogramEvaluated)->Unit(benchmark::kMillisecond);

} // namespace
