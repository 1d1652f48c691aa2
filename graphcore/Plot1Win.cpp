#include "graphcore/Plot1Win.h"

TPlot1Win::TPlot1Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot0Win(parent, title, sharedInventory) {}

TPlot1Win::~TPlot1Win() = default;
