#pragma once
// A 3-D window for benchmarks (BenchWindowScope.h).
#include <cstdint>

#include "bench/BenchWindowScope.h"
#include "plot3d/Plot3Win.h"
#include "plot3d/SceneBoxEntries.h"

class TBenchPlot3Win : public TPlot3Win {
public:
    TBenchPlot3Win() : TPlot3Win(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }
};

using BenchPlot3Window = BenchWindowScope<TBenchPlot3Win>;

// The window's only entry, the surface z = x^2 + y^2 over [-2.5, 2.5]^2 in mesh x mesh patches,
// compiled, with the scene box around it.
inline PlotItem& PutParaboloid(TPlot3Win& w, int mesh) {
    w.Inventory.LastIndex = 0;
    PlotItem& e = w.Inventory[0];
    e.Init(301, 4, 0);
    e.SetText(2, "xx+yy");
    e.visible = 1;
    e.rangeMin1 = e.rangeMin2 = -2.5L;
    e.rangeMax1 = e.rangeMax2 = 2.5L;
    e.meshDivisions1 = e.meshDivisions2 = static_cast<std::int16_t>(mesh);
    w.CompileEntry(0);
    RecomputeEntryBox(w, 0, false);
    w.BoxMin = e.boxMin;
    w.BoxMax = e.boxMax;
    return e;
}
