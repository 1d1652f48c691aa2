// The hidden-line tests of the surface kinds, until the tests fill them: nothing hides.
#include "plot3d/PlotRWin.h"

bool TPlotRWin::HiddenByCylindrical(int, const Point3&) { return false; }
bool TPlotRWin::HiddenByImplicit(int, const Point3&) { return false; }
bool TPlotRWin::HiddenByParametric(int, const Point3&) { return false; }
bool TPlotRWin::HiddenByPlane(int, const Point3&) { return false; }
bool TPlotRWin::HiddenByExplicit(int, const Point3&) { return false; }
