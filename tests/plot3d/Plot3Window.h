#pragma once
// A headless 3-D window of 400 x 300 pixels that keeps no settings file, with entries put into
// its inventory, and the canvas of the graph-core tests to draw on.
#include <cstdint>

#include "plot3d/Plot3Win.h"
#include "tests/graphcore/DrawingWindow.h"

class TTestPlot3Win : public TPlot3Win {
public:
    TTestPlot3Win() : TPlot3Win(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }
};

using Plot3WindowTest = DrawingWindowTest<TTestPlot3Win>;
