// The bodies of the graph-window hooks in a window that draws nothing of its own; the window
// kinds and the drawing facilities override or fill them.
#include "graphcore/PlotWin.h"

int TPlotWin::PaintGraphs(TDC&) {
    return 0;
}

int TPlotWin::PaintBackgroundAndGraphs(TDC& dc) {
    PaintPicture(dc);
    dc.SetBkColor(GetColour(ColourSlots[0]));
    return PaintGraphs(dc);
}

void TPlotWin::PaintLevelCurves(TDC&) {}

bool TPlotWin::HiddenByCylindrical(int, const Point3&) {
    return false;
}

bool TPlotWin::HiddenByImplicit(int, const Point3&) {
    return false;
}

bool TPlotWin::HiddenByParametric(int, const Point3&) {
    return false;
}

bool TPlotWin::HiddenByPlane(int, const Point3&) {
    return false;
}

bool TPlotWin::HiddenByExplicit(int, const Point3&) {
    return false;
}

void TPlotWin::TimeWindowsStep(Real, Real, const Point3&, const Point3&, std::int32_t) {}

void TPlotWin::TimeWindowsDrawTrajectory(int, int) {}

void TPlotWin::RefreshChildWindows() {}

void TPlotWin::ShowToolDialogs() {}

void TPlotWin::RebuildDerived(int) {}

void TPlotWin::RecomputeBoxes() {}

int TPlotWin::PaintOverlays(TDC&) {
    return 0;
}

int TPlotWin::DrawDirectionField(TDC&, int) {
    return 0;
}

void TPlotWin::ViewerMoved() {}

void TPlotWin::MarkedPointsChanged() {}

void TPlotWin::RecomputeScene() {}
