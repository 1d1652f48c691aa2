#include "plot2d/PlotEWin.h"

TPlotEWin::TPlotEWin(TWindow* parent, const char* title) : TPlotCWin(parent, title) {}

TPlotEWin::~TPlotEWin() = default;
