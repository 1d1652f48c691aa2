// The fast stage of the 3-D graph pass, until the painter's drawing fills it: no patches and
// no axis symbol yet.
#include "plot3d/PlotRWin.h"

int TPlotRWin::PaintPainter(TDC&) { return 0; }

void TPlotRWin::PaintEmptyScene(TDC&) {}
