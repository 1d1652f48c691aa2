#pragma once
// TPlotCWin: what the 2-D window does through its menus and its mouse: new equations and the
// menu state, the view hooks, fitting and mouse modes, the tool-dialog launchers, the drawing of
// each entry type, the polynomial edit state, the 2-D defaults block and the reset of a document.
#include "plot2d/PlotBWin.h"

class TPlotCWin : public TPlotBWin {
public:
    TPlotCWin(TWindow* parent, const char* title);
    ~TPlotCWin() override;

    void SetupWindow() override;
    void Destroy(int retVal = 0) override;
};
