/*
 * Replays drawing calls on a QPainter as vector shapes. Each shape call first goes through Clip,
 * which sends out the single pixels gathered so far and brings the painter's clip in line with the
 * context's. Closed shapes are then filled with the brush before UsePen sets the pen for the
 * outline, so the outline lies on top. SetPixel alone draws nothing at once: it collects into an
 * image that FlushPixels later paints. The cached clip must keep matching the painter's, so code
 * that changes the clip for a moment does so between save and restore.
 */
#include "platform/detail/PainterSink.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "platform/detail/Colour.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/EmfFormat.h"

namespace detail {
namespace {

// The middle of a pixel: a one-pixel line through it covers the pixel.
QPointF Centre(TPoint p) {
    return {p.x + 0.5, p.y + 0.5};
}

QPolygonF Centres(const TPoint* pts, int n) {
    QPolygonF polygon;
    polygon.reserve(n);
    for (int i = 0; i < n; ++i)
        polygon << Centre(pts[i]);
    return polygon;
}

// The outline of a box shape runs through its outer pixels.
QRectF OutlineOf(const TRect& box) {
    // The far edge is the centre of the last pixel inside the box: left 10 and right 20 give 10.5
    // and a width of 9, ending at 19.5. An empty box gives size 0, not a negative one.
    const TRect n = box.Normalized();
    return {n.left + 0.5, n.top + 0.5, std::max(0, n.Width() - 1) * 1.0,
            std::max(0, n.Height() - 1) * 1.0};
}

// The angle of the point seen from the box's middle, counter-clockwise from the x axis, in
// degrees (y grows downwards).
double AngleOf(const QRectF& box, TPoint p) {
    // The vertical difference is taken as centre minus point, so a point straight above the middle
    // gives 90, not -90.
    const QPointF c = box.center();
    return std::atan2(c.y() - (p.y + 0.5), (p.x + 0.5) - c.x()) * 180.0 / std::numbers::pi;
}

// The hatch lines of the style through the box, 8 pixels apart, aligned with the brush origin
// as the pixel engine aligns them.
QPainterPath HatchLines(int hatch, const QRectF& box, TPoint origin) {
    // The lines reach past the box on purpose, so the caller has to clip them to the shape.
    QPainterPath lines;
    const double left = std::floor(box.left()) - 8, right = std::ceil(box.right()) + 8;
    const double top = std::floor(box.top()) - 8, bottom = std::ceil(box.bottom()) + 8;
    auto first = [](double from, int org) {
        const int f = static_cast<int>(from);
        // The smallest value from `from` on that equals org modulo 8. The second +8 and %8 are
        // there because % keeps the sign of a negative operand: from 3 with org 0 gives -3, then
        // 5, so 8.
        return f + (((org - f) % 8) + 8) % 8;
    };
    const bool horizontal = hatch == HS_HORIZONTAL || hatch == HS_CROSS;
    const bool vertical = hatch == HS_VERTICAL || hatch == HS_CROSS;
    const bool forward = hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS;
    const bool backward = hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS;
    if (horizontal)
        for (int y = first(top, origin.y); y <= bottom; y += 8) {
            lines.moveTo(left, y + 0.5);
            lines.lineTo(right, y + 0.5);
        }
    if (vertical)
        for (int x = first(left, origin.x); x <= right; x += 8) {
            lines.moveTo(x + 0.5, top);
            lines.lineTo(x + 0.5, bottom);
        }
    // A slanting line moves sideways by the full height on its way down, so the loops start or end
    // that much further out to reach the corners as well.
    const double height = bottom - top;
    // Forward: x - y = origin.x - origin.y (mod 8); backward: x + y = origin.x + origin.y + 7.
    if (forward)
        for (int x = first(left - height, origin.x - origin.y + static_cast<int>(top)); x <= right;
             x += 8) {
            lines.moveTo(x + 0.5, top + 0.5);
            lines.lineTo(x + height + 0.5, bottom + 0.5);
        }
    if (backward)
        for (int x = first(left, origin.x + origin.y + 7 - static_cast<int>(top));
             x <= right + height; x += 8) {
            lines.moveTo(x + 0.5, top + 0.5);
            lines.lineTo(x - height + 0.5, bottom + 0.5);
        }
    return lines;
}

} // namespace

void PainterSink::FlushPixels() {
    if (pixelBox_.isEmpty())
        return;
    p_.save();
    // SetPixel has already tested each pixel against the clip in force when it was set; the
    // painter's clip may be that of an earlier shape.
    p_.setClipping(false);
    p_.drawImage(pixelBox_, pixels_, pixelBox_);
    p_.restore();
    // Without this a later flush whose box covers the same area would paint the old pixels again,
    // over shapes drawn since.
    pixels_.fill(Qt::transparent);
    pixelBox_ = {};
}

void PainterSink::Clip(const DCImpl& dc) {
    // Must come before the early return below: pixels set earlier belong under the coming shape
    // even when the clip is unchanged.
    FlushPixels();
    QRegion region = dc.EffectiveClip();
    if (clip_ && *clip_ == region)
        return;
    p_.setClipRegion(region);
    clip_ = std::move(region);
}

bool PainterSink::UsePen(const DCImpl& dc) {
    if (dc.pen.GetStyle() == PS_NULL)
        return false;
    COLORREF colour = dc.pen.GetColor();
    switch (dc.rop2) {
    case R2_COPYPEN: break;
    case R2_BLACK: colour = RGB(0, 0, 0); break;
    case R2_WHITE: colour = RGB(255, 255, 255); break;
    default: return false; // combines with the paper: no vector form
    }
    QPen pen(ToQColor(colour));
    const int width = std::max(1, dc.pen.GetWidth());
    pen.setWidth(width);
    pen.setJoinStyle(Qt::RoundJoin);
    const std::span<const int> dashes = DashPattern(dc.pen.GetStyle());
    // Width is tested first, so a wide pen is drawn solid whatever its dash style.
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
    } else if (!dashes.empty()) {
        // Square caps would lengthen every dash by half a pixel at both ends and narrow the gaps.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    } else {
        pen.setCapStyle(Qt::SquareCap);
    }
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    return true;
}

void PainterSink::Fill(const DCImpl& dc, const QPainterPath& path, const TBrush& brush) {
    if (brush.GetStyle() == BS_NULL)
        return;
    if (brush.GetStyle() != BS_HATCHED) {
        p_.fillPath(path, ToQColor(brush.GetColor()));
        return;
    }
    if (dc.bkMode == OPAQUE)
        p_.fillPath(path, ToQColor(dc.bkColour));
    // The narrower clip and the hatch pen last only until restore, which keeps clip_ true for the
    // next call.
    p_.save();
    p_.setClipPath(path, Qt::IntersectClip);
    QPen pen(ToQColor(brush.GetColor()));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(HatchLines(brush.GetHatch(), path.boundingRect(), dc.brushOrg));
    p_.restore();
}

void PainterSink::LineTo(const DCImpl& dc, TPoint from, TPoint to) {
    Clip(dc);
    if (UsePen(dc))
        p_.drawLine(Centre(from), Centre(to));
}

void PainterSink::Poly(const DCImpl& dc, const TPoint* pts, int n, bool closed) {
    if (!pts || n < 2)
        return;
    Clip(dc);
    const QPolygonF polygon = Centres(pts, n);
    if (!closed) {
        if (UsePen(dc))
            p_.drawPolyline(polygon);
        return;
    }
    QPainterPath path;
    path.setFillRule(dc.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(polygon);
    // Joins the last corner to the first, so the outline gets a round join there instead of two
    // line ends.
    path.closeSubpath();
    Fill(dc, path, dc.brush);
    if (UsePen(dc))
        p_.drawPath(path);
}

void PainterSink::Box(const DCImpl& dc, std::uint32_t type, const TRect& box) {
    Clip(dc);
    QPainterPath path;
    if (type == emf::kEllipse)
        path.addEllipse(OutlineOf(box));
    else
        path.addRect(OutlineOf(box));
    Fill(dc, path, dc.brush);
    if (UsePen(dc))
        p_.drawPath(path);
}

void PainterSink::Arc(const DCImpl& dc, const TRect& box, TPoint start, TPoint end) {
    Clip(dc);
    if (!UsePen(dc))
        return;
    const QRectF outline = OutlineOf(box);
    const double from = AngleOf(outline, start);
    double span = AngleOf(outline, end) - from;
    // The arc runs counter-clockwise from start to end: 90 to 0 degrees gives -90, hence 270.
    // Equal directions give 0 and so the whole ellipse.
    while (span <= 0)
        span += 360;
    // Qt takes arc angles in sixteenths of a degree, so 90 degrees is passed as 1440.
    p_.drawArc(outline, static_cast<int>(std::lround(from * 16)),
               static_cast<int>(std::lround(span * 16)));
}

void PainterSink::SetPixel(const DCImpl& dc, int x, int y, COLORREF colour) {
    const QRect area = dc.LogicalRect();
    if (!area.contains(x, y) || !dc.InClip(x, y))
        return;
    // True for the first pixel and whenever the context's size changes; what was gathered has to
    // go out before its image is replaced.
    if (pixels_.size() != area.size()) {
        FlushPixels();
        pixels_ = QImage(area.size(), QImage::Format_ARGB32);
        pixels_.fill(Qt::transparent);
    }
    // Full alpha marks the pixel as set, so black differs from the untouched, transparent ones.
    pixels_.setPixel(x, y, 0xFF000000u | ToRgb(colour));
    pixelBox_ |= QRect(x, y, 1, 1);
}

void PainterSink::PatBlt(const DCImpl& dc, const QRect& rect, const TBrush& brush,
                         std::uint32_t rop) {
    Clip(dc);
    QPainterPath path;
    // Covers whole pixels edge to edge, unlike OutlineOf, because no pen follows to add the outer
    // half pixels.
    path.addRect(QRectF(rect));
    switch (rop) {
    case PATCOPY: Fill(dc, path, brush); break;
    case WHITENESS: p_.fillPath(path, Qt::white); break;
    case BLACKNESS: p_.fillPath(path, Qt::black); break;
    default: break; // combines with the paper
    }
}

void PainterSink::StretchBlt(const DCImpl& dc, const QRect& dst, const DCImpl& src,
                             const QRect& srcRect, std::uint32_t rop) {
    if (!src.Valid())
        return;
    Clip(dc);
    // A copy, so inverting or clearing pixels below leaves the source context as it was.
    QImage image = src.target->copy(src.ToDevice(srcRect));
    switch (rop) {
    case SRCCOPY: break;
    case NOTSRCCOPY: image.invertPixels(); break;
    case SRCAND:   // on white paper: what is not white
    case SRCPAINT: // on white paper over a black mask: what is not black
    {
        const QRgb clear = rop == SRCAND ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        // The pixels need an alpha channel, or the zero written below would show as black instead
        // of transparent.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // Alpha is forced on in both operands, so only the colour is compared.
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] | 0xFF000000u) == (clear | 0xFF000000u))
                    line[x] = 0;
        }
        break;
    }
    default: return; // combines with the paper
    }
    p_.drawImage(QRectF(dst), image);
}

void PainterSink::TextOut(const DCImpl& dc, int x, int y, std::string_view text) {
    // Also puts pixels set before the text beneath it.
    Clip(dc);
    PaintText(p_, dc, x, y, text);
}

} // namespace detail
