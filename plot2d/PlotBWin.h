#pragma once
// TPlotBWin: whether a time window of the 2-D window is open, and two small point markers. The
// tool dialogs are kept by slot in TPlotCWin's launcher table.
#include "plot2d/PlotAWin.h"

class TPlotBWin : public TPlotAWin {
public:
    TPlotBWin(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlotBWin() override;

    // The x(t), y(t) or xy(t) time window exists and is shown; the fourth is not looked at.
    virtual bool TimeWindowOpen();

    // A downward arrow whose tip is the world point: strokes from 5 pixels up-left, 5 pixels
    // up-right and 12 pixels up, with the selected pen; nothing unless the tip has 5 pixels of
    // room left and right and 12 above.
    void DrawDownArrowMarker(TDC& dc, Real x, Real y);
    // A diagonal cross with arms of 7 pixels centred on the world point, with the selected pen;
    // nothing unless it has 7 pixels of room on every side.
    void DrawXMarker(TDC& dc, Real x, Real y);
};
