#pragma once
// TPlotAWin: the identity of a 2-D graph window (window kind, menu, settings file, file filter),
// the switch that joins or separates plotted points, the linked 3-D windows and the 2-D
// operations for derived curves and trajectories.
#include "tools/Plot111Win.h"

class TPlotAWin : public TPlot111Win {
public:
    TPlotAWin(TWindow* parent, const char* title);
    ~TPlotAWin() override;
};
