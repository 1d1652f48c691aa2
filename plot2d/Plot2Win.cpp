#include "plot2d/Plot2Win.h"

#include "platform/DC.h"
#include "resources/Ids.h"

TPlot2Win::TPlot2Win(TWindow* parent, const char* title) : TPlotEWin(parent, title) {}

TPlot2Win::~TPlot2Win() = default;

void TPlot2Win::SetupWindow() {
    TPlotEWin::SetupWindow();
    if (OpenStartFile() != kErrNone) {
        ResetDocument();
        ApplyDefaults();
        if (MouseMode < kCmMouseZoomBox || MouseMode > kCmMousePolynomial)
            MouseMode = kCmMouseCoordinates;
        MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    }
    SetupView();
    TClientDC dc(*this);
    RebuildLayers(PictureLayer, dc);
    UpdateMenuChecks(true);
    BringWindowToTop();
}

void TPlot2Win::Destroy(int retVal) {
    if (GetHandle())
        StoreDefaults();
    TPlotEWin::Destroy(retVal);
}
