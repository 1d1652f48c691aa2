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

// The observer at (60, 80, 20) over the scene box [-3, 3]^3, the view 6 wide about its centre.
inline void LookAtTheBoxOfThree(TPlot3Win& w) {
    w.Observer = {60, 80, 20};
    w.SetViewVector(w.Observer);
    w.BoxMin = {-3, -3, -3};
    w.BoxMax = {3, 3, 3};
    w.View.viewCentre = {0, 0};
    w.View.halfWidth = 3;
    w.View.halfHeight = 2.25L;
    w.SetupView();
}
