#pragma once
// TPlotEWin: adds the command that opens a linked 2-D window.
#include "plot2d/PlotCWin.h"

class TPlotEWin : public TPlotCWin {
public:
    TPlotEWin(TWindow* parent, const char* title);
    ~TPlotEWin() override;
};
