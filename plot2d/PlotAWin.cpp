#include "plot2d/PlotAWin.h"

TPlotAWin::TPlotAWin(TWindow* parent, const char* title) : TPlot111Win(parent, title) {}

TPlotAWin::~TPlotAWin() = default;
