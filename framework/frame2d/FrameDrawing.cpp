/*
 * Turns world coordinates into device calls for segments, arrowheads and point markers, and
 * computes pixel sizes and line widths. At pixel ratio 1 the shapes use the view's whole pixels;
 * at other ratios segments and filled heads are placed in device pixels, so a head and its shaft
 * stay aligned. Markers take a pixel position directly and are built from small line, triangle and
 * square helpers.
 */
#include "framework/frame2d/FrameDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/NumberHelpers.h"
#include "platform/DeviceShapes.h"

int WholePixels(Real worldSize, Real pixelsPerUnit) {
    // The small addend keeps rounding errors from costing a pixel: 2.9999999999 becomes 3, while
    // 2.9 still becomes 2. Sizes from 100000 up, infinity and NaN all fail the comparison and
    // return 100000, so the cast to int stays in range.
    const Real h = std::trunc(std::fabs(worldSize * pixelsPerUnit) + 1e-9L);
    return h < 100000 ? static_cast<int>(h) : 100000;
}

// The end points are copies, so clipping does not reach the caller's points. Without clip the
// result is always true, even for a segment outside the view.
bool DrawSegment(TDC& dc, const ViewFrame& view, Point2 p, Point2 q, bool clip) {
    if (clip && !view.ClipSegmentToView(p, q))
        return false;
    const double ratio = dc.PixelRatio();
    if (ratio == 1) {
        DrawPixelSegment(dc, view, p, q);
        return true;
    }
    // On a high-density surface every segment is placed in device pixels, also one with an end
    // beyond the view (held just outside it, as a pixel is), so that the pieces of one line
    // drawn one by one lie on one line. The position ends at its end pixel as after LineTo.
    const std::array<TPoint, 2> device{ToTPoint(view.WorldToDevicePixel(p.x, p.y, ratio)),
                                       ToTPoint(view.WorldToDevicePixel(q.x, q.y, ratio))};
    dc.DevicePolyline(device.data(), 2);
    PixelPoint b;
    view.WorldToPixel(q.x, q.y, b);
    dc.MoveTo(b.x, b.y);
    return true;
}

void DrawPixelSegment(TDC& dc, const ViewFrame& view, const Point2& p, const Point2& q) {
    PixelPoint a, b;
    view.WorldToPixel(p.x, p.y, a);
    view.WorldToPixel(q.x, q.y, b);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

void DrawArrowhead(TDC& dc, const ViewFrame& view, const Point2& cornerA, const Point2& tip,
                   const Point2& cornerB, bool filled) {
    // An open head is two segments, so it needs no brush and DrawSegment chooses the pixel
    // placement.
    if (!filled) {
        DrawSegment(dc, view, cornerA, tip, false);
        DrawSegment(dc, view, cornerB, tip, false);
        return;
    }
    const double ratio = dc.PixelRatio();
    if (ratio != 1) {
        // Placed in device pixels as the shaft is, so that the head sits on its line.
        const std::array<TPoint, 3> device{
            ToTPoint(view.WorldToDevicePixel(cornerA.x, cornerA.y, ratio)),
            ToTPoint(view.WorldToDevicePixel(tip.x, tip.y, ratio)),
            ToTPoint(view.WorldToDevicePixel(cornerB.x, cornerB.y, ratio))};
        DevicePolygon(dc, device.data(), 3);
        return;
    }
    PixelPoint a, t, b;
    view.WorldToPixel(cornerA.x, cornerA.y, a);
    view.WorldToPixel(tip.x, tip.y, t);
    view.WorldToPixel(cornerB.x, cornerB.y, b);
    const std::array<TPoint, 3> points{ToTPoint(a), ToTPoint(t), ToTPoint(b)};
    dc.Polygon(points.data(), 3);
}

namespace {

void Line(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void Triangle(TDC& dc, TPoint a, TPoint b, TPoint c) {
    const std::array<TPoint, 3> points{a, b, c};
    dc.Polygon(points.data(), 3);
}

// The first corner is repeated as the fifth point because Polyline does not close the figure;
// unlike Polygon it leaves the inside unfilled.
void SquareOutline(TDC& dc, int x, int y, int s) {
    const std::array<TPoint, 5> points{TPoint{x - s, y - s}, TPoint{x + s, y - s},
                                       TPoint{x + s, y + s}, TPoint{x - s, y + s},
                                       TPoint{x - s, y - s}};
    dc.Polyline(points.data(), 5);
}

} // namespace

void DrawMarker(TDC& dc, int x, int y, int style, int s) {
    // Larger marks cover every device whole; the bound keeps the corners' arithmetic exact.
    constexpr int kLargestMarker = 1 << 20;
    s = std::clamp(s, 0, kLargestMarker);
    switch (style) {
    // Rectangle and Ellipse leave out the right and bottom edge, so the added 1 centres the mark
    // on the point: s = 2 gives 5 by 5 pixels.
    case 0: dc.Rectangle(x - s, y - s, x + s + 1, y + s + 1); break;
    case 1: dc.Ellipse(x - s, y - s, x + s + 1, y + s + 1); break;
    // Pixel rows grow downwards, so y - s is the upper edge: style 2 points up, 3 down, 4 right
    // and 5 left.
    case 2: Triangle(dc, {x - s, y + s}, {x + s, y + s}, {x, y - s}); break;
    case 3: Triangle(dc, {x - s, y - s}, {x + s, y - s}, {x, y + s}); break;
    case 4: Triangle(dc, {x - s, y - s}, {x - s, y + s}, {x + s, y}); break;
    case 5: Triangle(dc, {x + s, y - s}, {x + s, y + s}, {x - s, y}); break;
    case 6:
        Line(dc, x, y - s, x, y + s + 1);
        Line(dc, x - s, y, x + s + 1, y);
        SquareOutline(dc, x, y, s);
        break;
    case 7: SquareOutline(dc, x, y, s); break;
    case 8:
        // Both diagonals go one pixel further because LineTo omits its end; the second one rises,
        // so its row gets -1 instead of +1.
        Line(dc, x - s, y - s, x + s + 1, y + s + 1);
        Line(dc, x - s, y + s, x + s + 1, y - s - 1);
        break;
    case 9:
        Line(dc, x, y - s, x, y + s);
        Line(dc, x - s, y, x + s, y);
        break;
    case 10: {
        Line(dc, x - s, y - s, x + s, y + s);
        Line(dc, x - s, y + s, x + s, y - s);
        // Four points give three sides, left, bottom and right; the top stays open.
        const std::array<TPoint, 4> points{TPoint{x - s, y - s}, TPoint{x - s, y + s},
                                           TPoint{x + s, y + s}, TPoint{x + s, y - s}};
        dc.Polyline(points.data(), 4);
        break;
    }
    default: break;
    }
}

// Scales a width t with the horizontal resolution, where 1024 pixels leave it as it is: t = 3
// gives (7 * 1024 - 1023) / 2048, rounded to 3, and t = 1 at 3072 pixels gives 8193 / 2048,
// rounded to 4. The minimum of 1 applies before the output factor, so the thinnest line at factor
// 10 is 10 wide.
int DeviceLineWidth(const TDC& dc, int t, bool scaledOutput, int outputFactor) {
    const Real r = dc.GetDeviceCaps(HORZRES);
    const Real w = std::max<Real>(RoundToInt(((2 * Real(t) + 1) * r - 1023) / 2048), 1);
    return RoundToInt(scaledOutput ? w * outputFactor : w);
}
