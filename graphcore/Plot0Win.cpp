#include "graphcore/Plot0Win.h"

TPlot0Win::TPlot0Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlotWin(parent, title, sharedInventory) {}

TPlot0Win::~TPlot0Win() = default;
