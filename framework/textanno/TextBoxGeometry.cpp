/*
 * Turns a box size and an escapement into two edge vectors, tests points against them and draws
 * the outline they span. Offsets and edges are pixels with y growing downwards, which is why a
 * counter-clockwise turn gives u a negative y.
 */
#include "framework/textanno/TextBoxGeometry.h"

#include <cmath>

#include "base/NumberHelpers.h"

namespace {

// Tenths of a degree to radians, at the precision the hit test has always used.
constexpr double kTenthsToRadians = 0.00174533;

long Dot(const TPoint& a, const TPoint& b) {
    return static_cast<long>(a.x) * b.x + static_cast<long>(a.y) * b.y;
}

} // namespace

// A box of 100 x 20 at 900 tenths gives u = (0, -100) and v = (20, 0): the text runs upwards.
BoxEdges RotatedEdges(const TSize& size, int escapement) {
    const double a = escapement * kTenthsToRadians;
    const double c = std::cos(a), s = std::sin(a);
    return {{RoundToInt(size.cx * c), -RoundToInt(size.cx * s)},
            {RoundToInt(size.cy * s), RoundToInt(size.cy * c)}};
}

bool InsideTextBox(const TPoint& offset, const TSize& size, int escapement) {
    if (escapement == 0)
        return offset.x > 0 && offset.x < size.cx && offset.y > 0 && offset.y < size.cy;
    // The offset is projected on both edges; comparing with the squared edge length avoids a
    // division, and a zero edge contains no point.
    const BoxEdges e = RotatedEdges(size, escapement);
    const long du = Dot(offset, e.u), dv = Dot(offset, e.v);
    return du > 0 && du < Dot(e.u, e.u) && dv > 0 && dv < Dot(e.v, e.v);
}

void DrawParallelogram(TDC& dc, const TPoint& corner, const TPoint& u, const TPoint& v) {
    dc.MoveTo(corner);
    dc.LineTo(corner.x + u.x, corner.y + u.y);
    dc.LineTo(corner.x + u.x + v.x, corner.y + u.y + v.y);
    dc.LineTo(corner.x + v.x, corner.y + v.y);
    dc.LineTo(corner);
}
