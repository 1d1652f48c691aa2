#pragma once
// TPlot2Win: the 2-D graph window the launcher opens. Its set-up opens the start file or the last
// document, or else starts from the stored defaults; its close stores the defaults.
#include "plot2d/PlotEWin.h"

class TPlot2Win : public TPlotEWin {
public:
    TPlot2Win(TWindow* parent, const char* title);
    ~TPlot2Win() override;

    void SetupWindow() override;
    void Destroy(int retVal = 0) override;
};
