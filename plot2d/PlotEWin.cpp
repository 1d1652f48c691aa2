/*
 * Passes construction straight to TPlotCWin and adds no clean-up of its own.
 */
#include "plot2d/PlotEWin.h"

TPlotEWin::TPlotEWin(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlotCWin(parent, title, sharedInventory) {}

TPlotEWin::~TPlotEWin() = default;
