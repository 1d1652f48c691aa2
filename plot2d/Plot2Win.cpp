#include "plot2d/Plot2Win.h"

TPlot2Win::TPlot2Win(TWindow* parent, const char* title) : TPlotEWin(parent, title) {}

TPlot2Win::~TPlot2Win() = default;

void TPlot2Win::SetupWindow() { TPlotEWin::SetupWindow(); }

void TPlot2Win::Destroy(int retVal) { TPlotEWin::Destroy(retVal); }
