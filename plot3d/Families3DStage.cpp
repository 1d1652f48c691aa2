// The slow lines of a surface, until the family drawing fills them: nothing drawn.
#include "plot3d/PlotQWin.h"

int TPlotQWin::DrawFamily(TDC&, int, int) { return 0; }
