#include "plot3d/PlotSWin.h"

#include "platform/DC.h"

TPlotSWin::TPlotSWin(TWindow* parent, const char* title) : TPlotRWin(parent, title) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
}

TPlotSWin::~TPlotSWin() = default;

void TPlotSWin::SetupWindow() {
    TPlotRWin::SetupWindow();
    StartFromDefaults();
    SetupView();
    {
        TClientDC dc(*this);
        RebuildLayers(PictureLayer, dc);
    }
    UpdateMenuChecks(true);
}

void TPlotSWin::Destroy(int retVal) {
    if (GetHandle())
        StoreDefaults();
    TPlotRWin::Destroy(retVal);
}
