#pragma once
// The picture of a fuzz target's graph window: its graphs and, when they were not stopped, its
// overlays, painted into a white bitmap of the window's size (as a copied picture is).
#include "graphcore/PlotWin.h"
#include "platform/DC.h"

inline constexpr int kFuzzWidth = 400;
inline constexpr int kFuzzHeight = 300;

inline void PaintPicture(TPlotWin& w) {
    TBitmap bitmap{kFuzzWidth, kFuzzHeight};
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect(TRect(0, 0, kFuzzWidth, kFuzzHeight), TBrush(RGB(255, 255, 255)));
    if (w.PaintGraphs(dc) == 0)
        w.PaintOverlays(dc);
}

// The window made, shown at the picture's size and its view set up for it.
inline void ShowForFuzzing(TPlotWin& w) {
    if (!w.Create())
        std::abort();
    w.ShowWindow(SW_SHOW);
    w.MoveWindow(0, 0, kFuzzWidth, kFuzzHeight);
    w.SetupView();
}
