// The slow lines of a surface (plot3d/SlowDrawing.h).
#include "plot3d/PlotQWin.h"
#include "plot3d/SlowDrawing.h"

int TPlotQWin::DrawFamily(TDC& dc, int entry, int direction) {
    return DrawSlowLines(*this, dc, entry, direction);
}
