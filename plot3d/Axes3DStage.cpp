// The last stage of the 3-D graph pass, until the axes and the box fill it: nothing drawn.
#include "plot3d/PlotRWin.h"

int TPlotRWin::PaintLabels(TDC&) { return 0; }
