#pragma once
// TPlot3Win: the 3-D window the launcher opens ("3-dim", F3) and that ".qv3" documents open in.
// Its set-up opens the start file or the last document, or else starts from the stored
// defaults; its close stores the defaults.
#include "plot3d/PlotRWin.h"

class TPlotSWin;

class TPlot3Win : public TPlotRWin {
public:
    TPlot3Win(TWindow* parent, const char* title);
    ~TPlot3Win() override;

    void SetupWindow() override;
    void Destroy(int retVal = 0) override;

    // The linked 3-D window of "Fenster ..."; none until the command first opens it.
    TPlotSWin* LinkedWindow = nullptr;
};
