#pragma once
// TPlotEWin: adds the command that opens a linked 2-D window.
#include "plot2d/PlotCWin.h"

class TPlotDWin;

class TPlotEWin : public TPlotCWin {
public:
    // A window shows the inventory of another when one is given (the mapper's range window).
    TPlotEWin(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlotEWin() override;

    // ==== linked 2-D window (LinkedWindow.cpp) ====
    // Command 874, then TPlotCWin's table.
    bool Find(TEventInfo& ev) override;
    // "&Fenster ...": opens the linked window with this window's parameter values, or
    // restores it when it is iconic.
    void CmLinkedWindow();
    // This window follows the new value, then the linked window takes it and follows too.
    void ParameterChanged(int slot) override;
    // The linked window, owned by this window; none until command 874 and after it closed.
    TPlotDWin* LinkedWindow = nullptr;
    // ==== end of linked 2-D window ====
};
