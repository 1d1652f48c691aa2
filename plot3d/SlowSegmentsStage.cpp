// The drawers of space curves and segments, until the slow drawing fills them: nothing drawn.
#include "plot3d/PlotRWin.h"

std::uint16_t TPlotRWin::DrawSpaceCurveEntry(TDC&, int) { return 0; }

std::uint16_t TPlotRWin::DrawSegmentEntry(TDC&, int) { return 0; }
