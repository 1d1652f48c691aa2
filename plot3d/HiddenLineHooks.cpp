// The hidden-line tests of the surface kinds (plot3d/HiddenSurfaces.h).
#include "plot3d/HiddenSurfaces.h"
#include "plot3d/PlotRWin.h"

// These five hooks add no test of their own: they pass the window, the entry index and the point
// to the free function for the surface kind and return its answer unchanged.
bool TPlotRWin::HiddenByCylindrical(int entry, const Point3& p) {
    return CylindricalEntryHides(*this, entry, p);
}
bool TPlotRWin::HiddenByImplicit(int entry, const Point3& p) {
    return ImplicitEntryHides(*this, entry, p);
}
bool TPlotRWin::HiddenByParametric(int entry, const Point3& p) {
    return ParametricEntryHides(*this, entry, p);
}
bool TPlotRWin::HiddenByPlane(int entry, const Point3& p) {
    return PlaneEntryHides(*this, entry, p);
}
bool TPlotRWin::HiddenByExplicit(int entry, const Point3& p) {
    return ExplicitEntryHides(*this, entry, p);
}
