#pragma once
// A 3-D window for benchmarks (BenchWindowScope.h).
#include "bench/BenchWindowScope.h"
#include "plot3d/Plot3Win.h"

class TBenchPlot3Win : public TPlot3Win {
public:
    TBenchPlot3Win() : TPlot3Win(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }
};

using BenchPlot3Window = BenchWindowScope<TBenchPlot3Win>;
