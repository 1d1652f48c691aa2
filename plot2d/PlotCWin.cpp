#include "plot2d/PlotCWin.h"

TPlotCWin::TPlotCWin(TWindow* parent, const char* title) : TPlotBWin(parent, title) {}

TPlotCWin::~TPlotCWin() = default;

void TPlotCWin::SetupWindow() { TPlotBWin::SetupWindow(); }

void TPlotCWin::Destroy(int retVal) { TPlotBWin::Destroy(retVal); }
