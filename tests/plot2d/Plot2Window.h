#pragma once
// A headless 2-D window of 400 x 300 pixels showing -5..5 by -3.75..3.75, with entries put into
// its inventory, and the canvas of the graph-core tests to draw on.
#include <cstdint>

#include "plot2d/Plot2Win.h"
#include "tests/graphcore/DrawingWindow.h"

inline constexpr std::int16_t kEntryColour = 4; // palette index of a dark colour

class TTestPlot2Win : public TPlot2Win {
public:
    TTestPlot2Win() : TPlot2Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

using Plot2WindowTest = DrawingWindowTest<TTestPlot2Win>;
