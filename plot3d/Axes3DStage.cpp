// The last stage of the 3-D graph pass: axes with names and arrowheads, and the scene box with
// the coordinates of two corners, which the overlay pass draws over everything.
#include "plot3d/PlotRWin.h"

int TPlotRWin::DrawConstructionSegment(TDC& dc, const Point3& a, const Point3& b, bool front,
                                       int pieces, bool dashed) {
    return DrawCutSegment3D(*this, dc, a, b, front, pieces, dashed);
}

int TPlotRWin::PaintLabels(TDC& dc) {
    Axes3DPainter painter(
        *this, AxesAndBox, HalfLetterHeight,
        [this](TDC& out, const Point3& a, const Point3& b, bool front, int pieces, bool dashed) {
            return DrawConstructionSegment(out, a, b, front, pieces, dashed);
        });
    return painter.PaintLabels(dc);
}

void TPlotRWin::ComputeAxisEnds() {
    AxesAndBox.axisEnds = ::ComputeAxisEnds(BoxMin, BoxMax);
}

void TPlotRWin::PaintBoxCoordinates(TDC& dc) {
    Axes3DPainter(*this, AxesAndBox, HalfLetterHeight, {}).PaintBoxCoordinates(dc);
}
