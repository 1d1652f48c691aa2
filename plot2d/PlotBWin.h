#pragma once
// TPlotBWin: the first tool-dialog slots of the 2-D window, whether a time window is open, and
// two small point markers.
#include "plot2d/PlotAWin.h"

class TPlotBWin : public TPlotAWin {
public:
    TPlotBWin(TWindow* parent, const char* title);
    ~TPlotBWin() override;
};
