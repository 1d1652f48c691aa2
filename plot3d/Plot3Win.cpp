#include "plot3d/Plot3Win.h"

#include "platform/DC.h"
#include "resources/Ids.h"

TPlot3Win::TPlot3Win(TWindow* parent, const char* title) : TPlotRWin(parent, title) {}

TPlot3Win::~TPlot3Win() = default;

void TPlot3Win::SetupWindow() {
    TPlotRWin::SetupWindow();
    const bool read = OpenStartFile() == kErrNone;
    // A document refused for its meshes says why; any other start file not read, that it was not.
    if (!read && MeshRefused)
        ShowError(kErrMeshTooFine);
    else
        ReportUnreadStartFile();
    if (!read)
        StartFromDefaults();
    SetupView();
    {
        TClientDC dc(*this);
        RebuildLayers(PictureLayer, dc);
    }
    UpdateMenuChecks(true);
    BringWindowToTop();
}

void TPlot3Win::Destroy(int retVal) {
    if (GetHandle())
        StoreDefaults();
    TPlotRWin::Destroy(retVal);
}
