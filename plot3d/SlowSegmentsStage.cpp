// The drawers of space curves, segments and the coordinate lines of points (SlowDrawing.h,
// SlowSegments.h).
#include "graphcore/EntryTypeCodes.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SlowDrawing.h"
#include "plot3d/SlowSegments.h"

namespace {

// A surface of a kind that hides points by sampling its function.
bool HasSampledSurface(const TPlotRWin& w) {
    using namespace type_code;
    return w.HasGraphOfTypes({kExplicitSurface, kCylindricalSurface, kImplicitSurface});
}

} // namespace

std::uint16_t TPlotRWin::DrawSpaceCurveEntry(TDC& dc, int index) {
    return static_cast<std::uint16_t>(DrawFamily(dc, index, kAlongFirst));
}

std::uint16_t TPlotRWin::DrawSegmentEntry(TDC& dc, int index) {
    // Without a surface that could hide a piece of it the segment is one piece.
    PlotItem& e = Inventory[index];
    const std::int16_t points = e.curvePoints1;
    if (!HasSampledSurface(*this))
        e.curvePoints1 = 1;
    const int key = DrawFamily(dc, index, kAlongFirst);
    Inventory[index].curvePoints1 = points;
    return static_cast<std::uint16_t>(key);
}

void TPlotRWin::DrawCoordinateLines(TDC& dc, PlotItem& entry, const Point3& p,
                                    const TPen& dotted, const TPen& thick) {
    DrawPointCoordinateLines(*this, dc, entry, p, dotted, thick);
}
