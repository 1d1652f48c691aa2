#include "graphcore/Plot11Win.h"

TPlot11Win::TPlot11Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot1Win(parent, title, sharedInventory) {}

TPlot11Win::~TPlot11Win() = default;
