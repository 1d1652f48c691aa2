#include "tools/Plot111Win.h"

TPlot111Win::TPlot111Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot11Win(parent, title, sharedInventory) {}

TPlot111Win::~TPlot111Win() = default;

void TPlot111Win::SetupWindow() { TPlot11Win::SetupWindow(); }

void TPlot111Win::Destroy(int retVal) { TPlot11Win::Destroy(retVal); }
