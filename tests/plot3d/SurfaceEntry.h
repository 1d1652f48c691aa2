#pragma once
// Surfaces z = f(x, y) over [-1, 1]² put into a 3-D window, and the scene box about them.
#include <string>

#include "plot3d/FitWindow.h"
#include "plot3d/SceneBoxEntries.h"
#include "tests/graphcore/DrawingWindow.h"

// Entry i: z = formula in n x n patches, both sides in the colour, compiled with its box.
inline PlotItem& PutSurface(TPlot11Win& w, int i, const std::string& formula, std::int16_t colour,
                            int n = 20) {
    PlotItem& e = PutEntry(w, i, 301, colour);
    e.SetText(2, formula);
    e.rangeMin1 = e.rangeMin2 = -1;
    e.rangeMax1 = e.rangeMax2 = 1;
    e.meshDivisions1 = e.meshDivisions2 = std::int16_t(n);
    e.checkOption = 1; // "Färben": one colour per side
    e.surfaceColour = e.surfaceColour2 = std::uint16_t(colour);
    w.CompileEntry(i);
    RecomputeEntryBox(w, i, false);
    return e;
}

// The scene box -1..1 about the origin, fitted into the window.
inline void PutUnitScene(TPlot11Win& w) {
    w.BoxMin = {-1, -1, -1};
    w.BoxMax = {1, 1, 1};
    w.BoxCentre = {0, 0, 0};
    w.ComputeBoxScales();
    FitToWindow(w, nullptr);
}
