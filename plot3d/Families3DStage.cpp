// The slow lines of a surface (plot3d/SlowDrawing.h), shown line by line while the window
// draws them off the screen.
#include "plot3d/LiveCopy.h"
#include "plot3d/PlotQWin.h"
#include "plot3d/SlowDrawing.h"

int TPlotQWin::DrawFamily(TDC& dc, int entry, int direction) {
    if (!LiveDrawing() || !GetHandle() || PictexRunning() || Printing)
        return DrawSlowLines(*this, dc, entry, direction);
    LiveCopy live(*this, dc);
    return DrawSlowLines(*this, dc, entry, direction, [&live] { live.Show(); });
}
