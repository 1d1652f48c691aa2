#pragma once
// TPlotDWin: the linked 2-D window that a 2-D window opens with "Fenster ...". It starts with
// an empty document and the owner's parameter values, and then takes every parameter value
// the owner changes with its sliders; it has no sliders of its own and passes nothing on.
#include "plot2d/PlotCWin.h"

class TPlotDWin : public TPlotCWin {
public:
    // ownerLink: the owner's field that holds this window; none is written there when this
    // window closes.
    TPlotDWin(TWindow* parent, const char* title, TPlotDWin** ownerLink);
    ~TPlotDWin() override;

    // The base set-up without the parameter menu, then an empty document with the stored
    // defaults (when the settings file was read), in the stored place.
    void SetupWindow() override;

    TPlotDWin** OwnerLink;

protected:
    // The owner forgets this window; the defaults go into the settings file.
    void CleanupWindow() override;
};
