#pragma once
// A headless 3-D window of 400 x 300 pixels that keeps no settings file, with entries put into
// its inventory, and the canvas of the graph-core tests to draw on.
#include <cstdint>
#include <string>

#include "plot3d/Plot3Win.h"
#include "tests/graphcore/DrawingWindow.h"

class TTestPlot3Win : public TPlot3Win {
public:
    TTestPlot3Win() : TPlot3Win(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }
};

using Plot3WindowTest = DrawingWindowTest<TTestPlot3Win>;

// The variable slot of the parameter A.
inline constexpr int kSlotA = 1;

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

// Entry i: the surface z = f over [-2, 2]^2 with the z range, drawn slowly in divisions x
// divisions cells, 40 points a line.
inline PlotItem& SlowSurface(TPlot3Win& w, int i, const std::string& f, Real zMin, Real zMax,
                             int divisions = 4) {
    PlotItem& e = PutEntry(w, i, 301, 1);
    e.SetText(2, f);
    w.CompileEntry(i);
    e.visible = 1;
    e.arrowOption = 1;
    e.rangeMin1 = e.rangeMin2 = -2;
    e.rangeMax1 = e.rangeMax2 = 2;
    e.boxMin = {-2, -2, zMin};
    e.boxMax = {2, 2, zMax};
    e.meshDivisions1 = e.meshDivisions2 = static_cast<std::int16_t>(divisions);
    e.curvePoints1 = e.curvePoints2 = 40;
    return e;
}
