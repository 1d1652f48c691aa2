// The start of a 2-D window: from the stored defaults when it has no document, then its first
// picture.
#include "platform/DC.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"

void TPlotCWin::StartFromDefaults() {
    ResetDocument();
    ApplyDefaults();
    if (MouseMode < kCmMouseZoomBox || MouseMode > kCmMousePolynomial)
        MouseMode = kCmMouseCoordinates;
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
}

void TPlotCWin::ShowNewPicture() {
    SetupView();
    {
        TClientDC dc(*this);
        RebuildLayers(PictureLayer, dc);
    }
    UpdateMenuChecks(true);
}
