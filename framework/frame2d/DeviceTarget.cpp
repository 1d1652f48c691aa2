/*
 * Carries out the drawing primitives on a device context by mapping world points through the view
 * and calling the device with whatever pen, brush and font are selected. Lines and arrowheads go
 * through the shared frame drawing functions, which also handle high-density surfaces. A curve is
 * built over several calls: BeginCurve clears the flag, the first point moves the device position
 * and later points draw from it.
 */
#include "framework/frame2d/DeviceTarget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/frame2d/Arrowhead.h"
#include "framework/frame2d/FrameDrawing.h"

void DeviceTarget::Rule(const Point2& a, const Point2& b) {
    DrawSegment(Device(), view_, a, b, false);
}

bool DeviceTarget::Segment(Point2 a, Point2 b, bool clip) {
    return DrawSegment(Device(), view_, a, b, clip);
}

void DeviceTarget::Tick(const TickLine& tick) {
    TDC& dc = Device();
    const double ratio = dc.PixelRatio();
    if (ratio == 1) {
        dc.MoveTo(tick.from);
        dc.LineTo(tick.to);
        return;
    }
    // On a high-density surface the axis is placed in device pixels, a thin pen's line as many
    // across as the ratio rounded: the tick crosses it there, as far on each side as it
    // reaches at ratio 1 times the ratio.
    const bool vertical = tick.from.x == tick.to.x;
    const int pixels =
        vertical ? std::abs(tick.to.y - tick.from.y) : std::abs(tick.to.x - tick.from.x);
    const double band = std::max(1.0, std::round(ratio));
    // Seven pixels at ratio 2 give 14 device pixels: the band is 2, side is (14 - 2) / 2 = 6 and
    // length is 2 * 6 + 2 = 14. With c.y = 100 the tick runs from 94 to 108, c being taken as the
    // band's first pixel.
    const int side = static_cast<int>(std::lround((pixels * ratio - band) / 2));
    const int length = 2 * side + static_cast<int>(band);
    const TPoint c = ToTPoint(view_.WorldToDevicePixel(tick.onAxis.x, tick.onAxis.y, ratio));
    const std::array<TPoint, 2> ends =
        vertical ? std::array<TPoint, 2>{TPoint{c.x, c.y - side}, TPoint{c.x, c.y - side + length}}
                 : std::array<TPoint, 2>{TPoint{c.x - side, c.y}, TPoint{c.x - side + length, c.y}};
    dc.DevicePolyline(ends.data(), 2);
    // Leaves the current position where LineTo leaves it at ratio 1.
    dc.MoveTo(tick.to);
}

void DeviceTarget::Cross(const Point2& p, int dx, int dy) {
    TDC& dc = Device();
    PixelPoint c;
    // The result is not checked, so unlike a marker a cross is also drawn for a point outside the
    // plot area.
    view_.WorldToPixel(p.x, p.y, c);
    dc.MoveTo(c.x - dx, c.y);
    dc.LineTo(c.x + dx + 1, c.y);
    dc.MoveTo(c.x, c.y - dy);
    dc.LineTo(c.x, c.y + dy + 1);
}

void DeviceTarget::Marker(const Point2& p, const MarkerShape& shape) {
    PixelPoint c;
    if (view_.WorldToPixel(p.x, p.y, c))
        DrawMarker(Device(), c.x, c.y, shape.style, shape.size);
}

void DeviceTarget::Arrowhead(const Point2& direction, const Point2& tip, const ArrowShape& shape) {
    Point2 a, b;
    if (ArrowheadPoints(direction, shape.length, view_.aspect, shape.widthRatio, a, b))
        DrawArrowhead(Device(), view_, tip + a, tip, tip + b, shape.filled);
}

void DeviceTarget::Label(std::string& text, const Point2& anchor, const LabelAlign& align) {
    DrawLabel(Device(), view_, labels_, text, anchor, align.horizontal, align.vertical);
}

void DeviceTarget::BoxedText(std::string_view text, const TextBox& box) {
    if (!box.shown || box.corner.x < 0 || box.corner.y < 0)
        return;
    // The box must be filled before the text is written, or it would cover it. Its size comes from
    // the earlier measurement, so the same font must still be selected.
    if (box.filled)
        Device().FillRect(TRect(box.corner.x, box.corner.y, box.corner.x + box.extent.cx,
                                box.corner.y + box.extent.cy),
                          Device().GetBrush());
    Device().TextOut(box.corner.x, box.corner.y, text);
}

void DeviceTarget::CurvePoint(const Point2& p) {
    PixelPoint c;
    // Points outside the view are joined too, so the curve is not broken there. Since each line
    // starts at the device's current position, nothing else may draw between two points of a
    // curve.
    view_.WorldToPixel(p.x, p.y, c);
    if (curveStarted_)
        Device().LineTo(c.x, c.y);
    else
        Device().MoveTo(c.x, c.y);
    curveStarted_ = true;
}

void DeviceTarget::Fill(std::span<const Point2> polygon, int) {
    constexpr std::size_t kOnStack = 64;
    std::array<TPoint, kOnStack> small;
    std::vector<TPoint> large;
    TPoint* points = small.data();
    // Up to 64 corners fit on the stack; from 65 on the vector holds them. The pointer is taken
    // after the resize, which may move the storage.
    if (polygon.size() > kOnStack) {
        large.resize(polygon.size());
        points = large.data();
    }
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        PixelPoint c;
        view_.WorldToPixel(polygon[k].x, polygon[k].y, c);
        points[k] = ToTPoint(c);
    }
    Device().Polygon(points, static_cast<int>(polygon.size()));
}
