#pragma once
// TPlot3Win: the 3-D window the launcher opens ("3-dim", F3) and that ".qv3" documents open in.
// Its set-up opens the start file or the last document, or else starts from the stored
// defaults; its close stores the defaults. "Fenster ..." opens its linked 3-D window, which
// takes every parameter value this window changes and closes with it.
#include "plot3d/PlotRWin.h"

class TPlotSWin;

class TPlot3Win : public TPlotRWin {
public:
    TPlot3Win(TWindow* parent, const char* title);
    ~TPlot3Win() override;

    bool Find(TEventInfo& ev) override;
    void SetupWindow() override;
    void Destroy(int retVal = 0) override;

    // "Fenster ...": the first time a linked window titled "Fenster.qv2.qv3" with this
    // window's parameter values (not their limits); a hidden one is shown again (empty, its
    // values as they are); a shown one stays.
    void CmLinkedWindow();
    // This window is drawn again; the linked window, restored when minimised, takes the value
    // and is drawn again too (also while it is hidden).
    void ParameterChanged(int slot) override;

    // The linked 3-D window of "Fenster ..."; none until the command first opens it.
    TPlotSWin* LinkedWindow = nullptr;
};
