#pragma once
// TPlot111Win: the layer between the graph-window core and the 2-D and 3-D window chains. It owns
// the window's trajectory trace dialog and the command that opens it.
#include "graphcore/Plot11Win.h"

class TTraceTrajDlg;

class TPlot111Win : public TPlot11Win {
public:
    TPlot111Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot111Win() override;

    void SetupWindow() override;
    void Destroy(int retVal = 0) override;

    // The trajectory trace, made at its first command; owned by the window as an adopted window.
    TTraceTrajDlg* TraceTrajDialog = nullptr;
};
