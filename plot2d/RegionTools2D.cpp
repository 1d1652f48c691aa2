#include "plot2d/RegionTools2D.h"

#include "plot2d/OverlayMarks.h"
#include "plot2d/PlotCWin.h"
#include "tools/CentroidDlg.h"
#include "tools/RegionSampling.h"

namespace {

// A printout of a window whose shown region dialog has "Schwerpunkt" and "Punkte anzeigen"
// checked gets a fresh sample of the intersection of all inequalities; on the screen only
// "Erzeuge" draws sample points.
void DrawPrintedSample(TPlotCWin& window, TDC& dc, TDlg& dialog) {
    if (window.Printing && static_cast<TCentroidDlg&>(dialog).PointsShown())
        SampleRegion(window, dc, -1, true);
}

} // namespace

ToolDialogClass CentroidDialogClass() {
    RegisterOverlayDrawer(ToolSlot::Region, OverlayPlace::Early, DrawPrintedSample);
    ToolDialogClass c;
    c.make = [](TPlotCWin& window, const ToolLaunch&, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<TCentroidDlg>(window);
    };
    c.refillList = [](TDlg& dialog) { static_cast<TCentroidDlg&>(dialog).UpdateControls(); };
    return c;
}
