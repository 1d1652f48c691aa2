#pragma once
// A 2-D window for benchmarks that neither reads nor writes the settings, and a scene of one
// such window shown at a client size with a layer of that size to draw into.
#include <cstdlib>

#include "bench/BenchApplication.h"
#include "platform/DC.h"
#include "plot2d/PlotCWin.h"

class TBenchPlotCWin : public TPlotCWin {
public:
    TBenchPlotCWin() : TPlotCWin(nullptr, "Unbenannt1.qv2") {
        WriteSettingsFlag = false;
        ReadSettingsFlag = false;
    }
};

struct BenchPlotCScene {
    BenchPlotCScene(int width, int height) : layer(width, height) {
        if (!w.Create())
            std::abort();
        ShowWithClientSize(w, width, height);
        w.SetupView();
        dc.SelectObject(layer);
    }

    struct Application {
        Application() { EnsureApplication(); }
    } application; // before the window
    TBenchPlotCWin w;
    TBitmap layer;
    TMemoryDC dc;
};
