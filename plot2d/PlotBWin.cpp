#include "plot2d/PlotBWin.h"

TPlotBWin::TPlotBWin(TWindow* parent, const char* title) : TPlotAWin(parent, title) {}

TPlotBWin::~TPlotBWin() = default;
