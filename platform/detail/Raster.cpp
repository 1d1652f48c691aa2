// The pixel engine: lines, shapes and block transfers with the window system's exact pixel
// rules and raster operations, on 32-bit surfaces.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/detail/Colour.h"
#include "platform/detail/DCImpl.h"

namespace detail {

std::span<const int> DashPattern(int style) {
    static const int dash[] = {18, 6};
    static const int dot[] = {3, 3};
    static const int dashDot[] = {9, 6, 3, 6};
    static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    default: return {};
    }
}

namespace {

constexpr std::uint32_t kAlpha = 0xFF000000u;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

bool PenIsNull(const TPen& pen) {
    return pen.GetStyle() == PS_NULL;
}
bool PenIsThin(const TPen& pen) {
    return pen.GetWidth() <= 1;
}

// Pixel values of a shape mask.
enum : std::uint8_t { kNone = 0, kPen = 1, kGap = 2 };

// Which pixels of a shape's outline the pen draws, and how.
class ShapeMask {
public:
    explicit ShapeMask(QRect box)
        : box_(box), v_(static_cast<std::size_t>(std::max(0, box.width() * box.height())), kNone) {}
    const QRect& Box() const { return box_; }
    void Set(int x, int y, std::uint8_t value) {
        if (!box_.contains(x, y))
            return;
        std::uint8_t& cell = v_[Index(x, y)];
        if (cell == kNone)
            cell = value;
    }
    std::uint8_t Get(int x, int y) const {
        return box_.contains(x, y) ? v_[Index(x, y)] : std::uint8_t{kNone};
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y - box_.top()) * static_cast<std::size_t>(box_.width()) +
               static_cast<std::size_t>(x - box_.left());
    }
    QRect box_;
    std::vector<std::uint8_t> v_;
};

// Bresenham's line from a to b, the end point left out.
template <class F>
void ForEachLinePixel(TPoint a, TPoint b, F&& plot) {
    int dx = std::abs(b.x - a.x);
    int dy = std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1;
    int sy = a.y < b.y ? 1 : -1;
    int x = a.x;
    int y = a.y;
    if (dx >= dy) {
        int err = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            plot(x, y);
            if (err > 0 || (err == 0 && sy > 0)) {
                y += sy;
                err -= 2 * dx;
            }
            err += 2 * dy;
            x += sx;
        }
    } else {
        int err = 2 * dx - dy;
        for (int i = 0; i < dy; ++i) {
            plot(x, y);
            if (err > 0 || (err == 0 && sx > 0)) {
                x += sx;
                err -= 2 * dy;
            }
            err += 2 * dx;
            y += sy;
        }
    }
}

// Whether pixel number pos along a styled line is drawn with the pen (true) or is a gap.
bool StyleOn(std::span<const int> pattern, int pos) {
    if (pattern.empty())
        return true;
    int period = 0;
    for (int v : pattern)
        period += v;
    int p = pos % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i])
            return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

std::uint32_t BrushPixel(const DCImpl& dc, const TBrush& brush, int x, int y, bool& draw) {
    draw = true;
    if (brush.GetStyle() == BS_NULL) {
        draw = false;
        return 0;
    }
    std::uint32_t colour = ToRgb(brush.GetColor());
    if (brush.GetStyle() != BS_HATCHED)
        return colour;
    int hx = ((x - dc.brushOrg.x) % 8 + 8) % 8;
    int hy = ((y - dc.brushOrg.y) % 8 + 8) % 8;
    bool line = false;
    switch (brush.GetHatch()) {
    case HS_HORIZONTAL: line = hy == 0; break;
    case HS_VERTICAL: line = hx == 0; break;
    case HS_FDIAGONAL: line = hx == hy; break;
    case HS_BDIAGONAL: line = hx == (7 - hy); break;
    case HS_CROSS: line = hx == 0 || hy == 0; break;
    case HS_DIAGCROSS: line = hx == hy || hx == (7 - hy); break;
    default: break;
    }
    if (line)
        return colour;
    draw = dc.bkMode == OPAQUE;
    return ToRgb(dc.bkColour);
}

inline void PlotRop(DCImpl& dc, int x, int y, std::uint32_t rgb) {
    if (!dc.InClip(x, y))
        return;
    int s = dc.Scale();
    for (int j = 0; j < s; ++j) {
        auto* line = reinterpret_cast<std::uint32_t*>(dc.target->scanLine(y * s + j));
        for (int i = 0; i < s; ++i) {
            std::uint32_t& px = line[x * s + i];
            px = kAlpha | Rop2(dc.rop2, rgb, px & kRgbMask);
        }
    }
}

// Applies the mask: pen pixels in the pen colour, gap pixels in the background colour (opaque
// mode only).
void ApplyMask(DCImpl& dc, const ShapeMask& mask) {
    std::uint32_t penRgb = ToRgb(dc.pen.GetColor());
    std::uint32_t gapRgb = ToRgb(dc.bkColour);
    const QRect& b = mask.Box();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            std::uint8_t v = mask.Get(x, y);
            if (v == kPen)
                PlotRop(dc, x, y, penRgb);
            else if (v == kGap && dc.bkMode == OPAQUE)
                PlotRop(dc, x, y, gapRgb);
        }
}

// Fills the pixels x0..x1-1 of row y with the brush, skipping pixels the outline covers.
void FillSpan(DCImpl& dc, int y, int x0, int x1, const ShapeMask* outline) {
    for (int x = x0; x < x1; ++x) {
        if (outline && outline->Get(x, y) != kNone)
            continue;
        bool draw = false;
        std::uint32_t rgb = BrushPixel(dc, dc.brush, x, y, draw);
        if (draw)
            PlotRop(dc, x, y, rgb);
    }
}

// Thin styled segments a->b into the mask; the style position runs on across segments.
void MaskSegment(ShapeMask& mask, TPoint a, TPoint b, std::span<const int> pattern, int& stylePos) {
    ForEachLinePixel(
        a, b, [&](int x, int y) { mask.Set(x, y, StyleOn(pattern, stylePos++) ? kPen : kGap); });
}

// A wide pen's stroke of a path, centred on the pixel centres, into the mask.
void MaskWideStroke(ShapeMask& mask, const QPainterPath& path, int width) {
    const QRect& box = mask.Box();
    if (box.isEmpty())
        return;
    QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-box.left() + 0.5, -box.top() + 0.5);
        p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] >> 24) >= 128)
                mask.Set(box.left() + x, box.top() + y, kPen);
    }
}

QPainterPath PathOf(const TPoint* pts, int n, bool closed) {
    QPainterPath path;
    path.moveTo(pts[0].x, pts[0].y);
    for (int i = 1; i < n; ++i)
        path.lineTo(pts[i].x, pts[i].y);
    if (closed)
        path.closeSubpath();
    return path;
}

// Outline of a closed polygon (thin or wide pen) into a mask.
void MaskClosedOutline(DCImpl& dc, ShapeMask& mask, const TPoint* pts, int n) {
    if (PenIsNull(dc.pen))
        return;
    if (PenIsThin(dc.pen)) {
        auto pattern = DashPattern(dc.pen.GetStyle());
        int pos = 0;
        for (int i = 0; i < n; ++i)
            MaskSegment(mask, pts[i], pts[(i + 1) % n], pattern, pos);
    } else {
        MaskWideStroke(mask, PathOf(pts, n, true), dc.pen.GetWidth());
    }
}

// Row spans [left, right] of the ellipse inscribed in the box, one per row from top to bottom-1.
struct EllipseRows {
    int top = 0;
    std::vector<int> left;
    std::vector<int> right;
};

EllipseRows EllipseSpans(TRect r) {
    EllipseRows rows;
    rows.top = r.top;
    int h = r.Height();
    double a = (r.Width() - 1) / 2.0;
    double b = (h - 1) / 2.0;
    double cx = r.left + a;
    double cy = r.top + b;
    for (int y = r.top; y < r.bottom; ++y) {
        double dy = y - cy;
        double hw = 0;
        if (b <= 0) {
            hw = a;
        } else {
            // The widest point of the curve a quarter pixel inside the row, so that the rows
            // at the box's edges are not cut to single pixels.
            double d = std::max(0.0, std::abs(dy) - 0.25);
            double t = 1.0 - (d / b) * (d / b);
            hw = t > 0 ? a * std::sqrt(t) : 0;
        }
        int xl =
            std::min(static_cast<int>(std::floor(cx - hw + 0.5)), static_cast<int>(std::floor(cx)));
        int xr =
            std::max(static_cast<int>(std::ceil(cx + hw - 0.5)), static_cast<int>(std::ceil(cx)));
        rows.left.push_back(std::max(xl, r.left));
        rows.right.push_back(std::min(xr, r.right - 1));
    }
    return rows;
}

// The thin outline of an ellipse: in each row the pixels from the span's end up to where the
// narrower neighbouring row's span ends, so that the outline is closed.
void MaskEllipseOutline(const EllipseRows& rows, ShapeMask& mask) {
    int n = static_cast<int>(rows.left.size());
    for (int i = 0; i < n; ++i) {
        int y = rows.top + i;
        int l = rows.left[i];
        int r = rows.right[i];
        if (i == 0 || i == n - 1) {
            for (int x = l; x <= r; ++x)
                mask.Set(x, y, kPen);
            continue;
        }
        int leftEnd = std::max(l, std::max(rows.left[i - 1], rows.left[i + 1]) - 1);
        int rightStart = std::min(r, std::min(rows.right[i - 1], rows.right[i + 1]) + 1);
        for (int x = l; x <= std::min(leftEnd, r); ++x)
            mask.Set(x, y, kPen);
        for (int x = std::max(rightStart, l); x <= r; ++x)
            mask.Set(x, y, kPen);
    }
}

double AngleOf(double dx, double dy) {
    return std::atan2(-dy, dx);
}

// How far beyond the target a polygon's corners may reach before it is cut: far enough that the
// rounded corners of the cut keep its edges over the target within half a pixel of their
// course, near enough that walking its edges stays cheap.
constexpr int kPolygonReach = 4096;

// The polygon cut to the rectangle (Sutherland-Hodgman, one side after the other); what lies
// inside the rectangle is unchanged.
std::vector<TPoint> CutPolygon(const TPoint* pts, int n, const QRect& limit) {
    struct P {
        double x, y;
    };
    std::vector<P> poly, next;
    for (int i = 0; i < n; ++i)
        poly.push_back({double(pts[i].x), double(pts[i].y)});
    const double sides[4] = {double(limit.left()), double(limit.right()), double(limit.top()),
                             double(limit.bottom())};
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
        const bool alongX = side < 2;
        const bool keepBelow = side % 2 == 1;
        const double at = sides[side];
        auto inside = [&](const P& p) {
            const double v = alongX ? p.x : p.y;
            return keepBelow ? v <= at : v >= at;
        };
        next.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const P& a = poly[i];
            const P& b = poly[(i + 1) % poly.size()];
            if (inside(a))
                next.push_back(a);
            if (inside(a) != inside(b)) {
                const double t = alongX ? (at - a.x) / (b.x - a.x) : (at - a.y) / (b.y - a.y);
                next.push_back(alongX ? P{at, a.y + t * (b.y - a.y)}
                                      : P{a.x + t * (b.x - a.x), at});
            }
        }
        poly.swap(next);
    }
    std::vector<TPoint> cut;
    for (const P& p : poly)
        cut.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    return cut;
}

} // namespace

QRect BoundsOf(const TPoint* pts, int n, int margin) {
    int l = pts[0].x, r = pts[0].x, t = pts[0].y, b = pts[0].y;
    for (int i = 1; i < n; ++i) {
        l = std::min(l, pts[i].x);
        r = std::max(r, pts[i].x);
        t = std::min(t, pts[i].y);
        b = std::max(b, pts[i].y);
    }
    return QRect(QPoint(l - margin, t - margin), QPoint(r + margin, b + margin));
}

std::uint32_t Rop2(int rop2, std::uint32_t pen, std::uint32_t dst) {
    if (rop2 == R2_COPYPEN)
        return pen;
    unsigned code = static_cast<unsigned>(rop2 - 1) & 0xF;
    std::uint32_t r = 0;
    if (code & 1)
        r |= ~pen & ~dst;
    if (code & 2)
        r |= ~pen & dst;
    if (code & 4)
        r |= pen & ~dst;
    if (code & 8)
        r |= pen & dst;
    return r & kRgbMask;
}

std::uint32_t Rop3(std::uint8_t code, std::uint32_t pat, std::uint32_t src, std::uint32_t dst) {
    switch (code) {
    case 0xCC: return src;
    case 0xF0: return pat;
    case 0x00: return 0;
    case 0xFF: return kRgbMask;
    default: break;
    }
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((code >> i) & 1))
            continue;
        r |= ((i & 4) ? pat : ~pat) & ((i & 2) ? src : ~src) & ((i & 1) ? dst : ~dst);
    }
    return r & kRgbMask;
}

void SetPixelRaw(DCImpl& dc, int x, int y, std::uint32_t rgb) {
    if (!dc.InClip(x, y))
        return;
    int s = dc.Scale();
    for (int j = 0; j < s; ++j) {
        auto* line = reinterpret_cast<std::uint32_t*>(dc.target->scanLine(y * s + j));
        std::fill_n(line + x * s, s, kAlpha | rgb);
    }
}

std::uint32_t ReadPixel(const DCImpl& dc, int x, int y) {
    int s = dc.Scale();
    return reinterpret_cast<const std::uint32_t*>(dc.target->constScanLine(y * s))[x * s] &
           kRgbMask;
}

QImage MakeSurface(int width, int height, int scale) {
    scale = std::max(scale, 1);
    QImage img(std::max(width, 1) * scale, std::max(height, 1) * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    return img;
}

// The box of a stroke's mask: about the points, widened by the pen, and no larger than the
// target widened by the pen (what lies beyond can never show).
QRect StrokeBox(const DCImpl& dc, const TPoint* pts, int n) {
    const int w = dc.pen.GetWidth();
    const QRect near = dc.LogicalRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    return BoundsOf(pts, n, w).intersected(near);
}

void DrawLine(DCImpl& dc, TPoint a, TPoint b) {
    if (!dc.Valid() || PenIsNull(dc.pen))
        return;
    if (!PenIsThin(dc.pen)) {
        TPoint pts[2] = {a, b};
        ShapeMask mask(StrokeBox(dc, pts, 2));
        MaskWideStroke(mask, PathOf(pts, 2, false), dc.pen.GetWidth());
        ApplyMask(dc, mask);
        return;
    }
    std::uint32_t penRgb = ToRgb(dc.pen.GetColor());
    auto pattern = DashPattern(dc.pen.GetStyle());
    if (pattern.empty()) {
        ForEachLinePixel(a, b, [&](int x, int y) { PlotRop(dc, x, y, penRgb); });
        return;
    }
    std::uint32_t gapRgb = ToRgb(dc.bkColour);
    bool opaque = dc.bkMode == OPAQUE;
    ForEachLinePixel(a, b, [&](int x, int y) {
        if (StyleOn(pattern, dc.stylePos++))
            PlotRop(dc, x, y, penRgb);
        else if (opaque)
            PlotRop(dc, x, y, gapRgb);
    });
}

void DrawPolyline(DCImpl& dc, const TPoint* pts, int n) {
    if (!dc.Valid() || n < 2 || PenIsNull(dc.pen))
        return;
    if (!PenIsThin(dc.pen)) {
        ShapeMask mask(StrokeBox(dc, pts, n));
        MaskWideStroke(mask, PathOf(pts, n, false), dc.pen.GetWidth());
        ApplyMask(dc, mask);
        return;
    }
    int saved = dc.stylePos;
    dc.stylePos = 0;
    for (int i = 0; i + 1 < n; ++i)
        DrawLine(dc, pts[i], pts[i + 1]);
    dc.stylePos = saved;
}

void DrawRectangle(DCImpl& dc, TRect r) {
    r = r.Normalized();
    if (!dc.Valid() || r.Width() < 1 || r.Height() < 1)
        return;
    if (PenIsNull(dc.pen)) {
        for (int y = r.top; y < r.bottom - 1; ++y)
            FillSpan(dc, y, r.left, r.right - 1, nullptr);
        return;
    }
    TPoint corners[4] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    ShapeMask mask(BoundsOf(corners, 4, dc.pen.GetWidth()));
    if (r.Width() == 1 || r.Height() == 1) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                mask.Set(x, y, kPen);
    } else {
        MaskClosedOutline(dc, mask, corners, 4);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
        FillSpan(dc, y, r.left + 1, r.right - 1, &mask);
    ApplyMask(dc, mask);
}

void DrawEllipse(DCImpl& dc, TRect r) {
    r = r.Normalized();
    if (!dc.Valid() || r.Width() < 1 || r.Height() < 1)
        return;
    bool nullPen = PenIsNull(dc.pen);
    if (nullPen) {
        r.right -= 1;
        r.bottom -= 1;
        if (r.Width() < 1 || r.Height() < 1)
            return;
    }
    EllipseRows rows = EllipseSpans(r);
    int w = dc.pen.GetWidth();
    ShapeMask mask(QRect(r.left - w, r.top - w, r.Width() + 2 * w, r.Height() + 2 * w));
    if (!nullPen) {
        if (PenIsThin(dc.pen)) {
            MaskEllipseOutline(rows, mask);
        } else {
            QPainterPath path;
            path.addEllipse(QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1));
            MaskWideStroke(mask, path, w);
        }
    }
    for (std::size_t i = 0; i < rows.left.size(); ++i)
        FillSpan(dc, rows.top + static_cast<int>(i), rows.left[i], rows.right[i] + 1, &mask);
    ApplyMask(dc, mask);
}

void DrawPolygon(DCImpl& dc, const TPoint* pts, int n) {
    if (!dc.Valid() || n < 2)
        return;
    // Corners far off the target are cut back to near it, so that no edge or row is walked
    // over millions of pixels the target does not have.
    const QRect target = dc.LogicalRect();
    const QRect limit =
        target.adjusted(-kPolygonReach, -kPolygonReach, kPolygonReach, kPolygonReach);
    std::vector<TPoint> cut;
    if (!limit.contains(BoundsOf(pts, n, 0))) {
        cut = CutPolygon(pts, n, limit);
        if (cut.size() < 2)
            return;
        pts = cut.data();
        n = static_cast<int>(cut.size());
    }
    ShapeMask mask(StrokeBox(dc, pts, n));
    const QRect& near = mask.Box();
    MaskClosedOutline(dc, mask, pts, n);
    // Scan lines through the pixel centres; a pixel is inside when its centre is.
    QRect box = BoundsOf(pts, n, 0);
    std::vector<std::pair<double, int>> crossings;
    const int yEnd = std::min(box.bottom(), near.bottom());
    for (int y = std::max(box.top(), near.top()); y < yEnd; ++y) {
        double yc = y + 0.5;
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            TPoint a = pts[i];
            TPoint b = pts[(i + 1) % n];
            if (a.y == b.y)
                continue;
            bool up = a.y < b.y;
            double y0 = up ? a.y : b.y;
            double y1 = up ? b.y : a.y;
            if (yc < y0 || yc >= y1)
                continue;
            double x = a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            crossings.emplace_back(x, up ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].second;
            bool inside = dc.fillMode == WINDING ? winding != 0 : i % 2 == 0;
            if (!inside)
                continue;
            int x0 = static_cast<int>(std::ceil(crossings[i].first - 0.5));
            int x1 = static_cast<int>(std::ceil(crossings[i + 1].first - 0.5));
            FillSpan(dc, y, std::max(x0, near.left()), std::min(x1, near.right() + 1), &mask);
        }
    }
    ApplyMask(dc, mask);
}

void DrawArc(DCImpl& dc, TRect r, TPoint start, TPoint end) {
    r = r.Normalized();
    if (!dc.Valid() || r.Width() < 1 || r.Height() < 1 || PenIsNull(dc.pen))
        return;
    double cx = r.left + (r.Width() - 1) / 2.0;
    double cy = r.top + (r.Height() - 1) / 2.0;
    double a0 = AngleOf(start.x - cx, start.y - cy);
    double a1 = AngleOf(end.x - cx, end.y - cy);
    const double twoPi = 2 * M_PI;
    double sweep = std::fmod(a1 - a0 + 2 * twoPi, twoPi);
    if (sweep == 0)
        sweep = twoPi;
    int w = dc.pen.GetWidth();
    ShapeMask full(QRect(r.left - w, r.top - w, r.Width() + 2 * w, r.Height() + 2 * w));
    if (PenIsThin(dc.pen)) {
        MaskEllipseOutline(EllipseSpans(r), full);
    } else {
        QPainterPath path;
        path.addEllipse(QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1));
        MaskWideStroke(full, path, w);
    }
    ShapeMask arc(full.Box());
    const QRect& b = full.Box();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (full.Get(x, y) == kNone)
                continue;
            double t = std::fmod(AngleOf(x - cx, y - cy) - a0 + 2 * twoPi, twoPi);
            if (t <= sweep + 1e-9)
                arc.Set(x, y, kPen);
        }
    ApplyMask(dc, arc);
}

namespace {

// Calls span(a, b) for each run a..b of row y within x0..x1 that the clip lets through; the
// clip's rectangles do not overlap, so each pixel comes once.
template <class Span>
void ForEachClipSpan(const DCImpl& dc, int y, int x0, int x1, Span span) {
    for (const QRect& r : dc.clipRects) {
        if (y < r.top() || y > r.bottom())
            continue;
        const int a = std::max(x0, r.left()), b = std::min(x1, r.right());
        if (a <= b)
            span(a, b);
    }
}

// Whether the result of the raster operation depends on the pattern: its minterms with the
// pattern bit set differ from those without.
bool UsesPattern(std::uint8_t rop) {
    return (rop >> 4) != (rop & 0x0F);
}

} // namespace

void PatternBlt(DCImpl& dc, QRect r, const TBrush& brush, std::uint8_t rop) {
    if (!dc.Valid() || brush.GetStyle() == BS_NULL)
        return;
    r &= dc.LogicalRect();
    const int sc = dc.Scale();
    const bool hatched = brush.GetStyle() == BS_HATCHED;
    const std::uint32_t solid = ToRgb(brush.GetColor());
    for (int y = r.top(); y <= r.bottom(); ++y)
        ForEachClipSpan(dc, y, r.left(), r.right(), [&](int a, int b) {
            for (int j = 0; j < sc; ++j) {
                auto* line = reinterpret_cast<std::uint32_t*>(dc.target->scanLine(y * sc + j));
                if (!hatched && rop == 0xF0) {
                    std::fill(line + a * sc, line + (b + 1) * sc, kAlpha | solid);
                    continue;
                }
                for (int x = a; x <= b; ++x) {
                    bool draw = false;
                    const std::uint32_t pat = hatched ? BrushPixel(dc, brush, x, y, draw) : solid;
                    for (int i = 0; i < sc; ++i) {
                        std::uint32_t& px = line[x * sc + i];
                        px = kAlpha | Rop3(rop, pat, 0, px & kRgbMask);
                    }
                }
            }
        });
}

void BlockBlt(DCImpl& dst, QRect dstRect, const DCImpl& src, QRect srcRect, std::uint8_t rop) {
    if (!dst.Valid() || !src.Valid() || dstRect.isEmpty() || srcRect.isEmpty())
        return;
    // Works on device pixels; clip, bounds and pattern are tested on the logical pixel.
    const int ds = dst.Scale();
    const int ss = src.Scale();
    const QRect srcLogical = src.LogicalRect();
    const QRect dstLogical = dst.LogicalRect();
    const QRect srcDevice(srcRect.left() * ss, srcRect.top() * ss, srcRect.width() * ss,
                          srcRect.height() * ss);
    // A block of the destination's own surface is copied first, so that overlapping blocks
    // work; another surface is read in place.
    QImage copy;
    if (src.target == dst.target)
        copy = src.target->copy(srcDevice);
    const QImage& from = copy.isNull() ? *src.target : copy;
    const QPoint origin = copy.isNull() ? srcDevice.topLeft() : QPoint(0, 0);
    const long long bw = srcDevice.width();
    const long long bh = srcDevice.height();
    const int dw = dstRect.width() * ds;
    const int dh = dstRect.height() * ds;
    const int left = dstRect.left() * ds;
    const bool pattern = UsesPattern(rop);
    const bool unscaled = bw == dw;
    // The device columns whose source pixel lies within the source surface.
    const long long sxLow = (srcLogical.left() - srcRect.left()) * ss;
    const long long sxHigh = (srcLogical.right() + 1 - srcRect.left()) * ss - 1;
    for (int j = 0; j < dh; ++j) {
        const int yDev = dstRect.top() * ds + j;
        const int y = yDev / ds;
        if (yDev < 0 || y > dstLogical.bottom())
            continue;
        const int sy = static_cast<int>(j * bh / dh);
        if (!srcLogical.contains(srcLogical.left(), srcRect.top() + sy / ss))
            continue;
        auto* line = reinterpret_cast<std::uint32_t*>(dst.target->scanLine(yDev));
        const auto* sline =
            reinterpret_cast<const std::uint32_t*>(from.constScanLine(origin.y() + sy));
        const int xFirst = std::max(dstRect.left(), 0);
        const int xLast = std::min(dstRect.left() + dstRect.width() - 1, dstLogical.right());
        ForEachClipSpan(dst, y, xFirst, xLast, [&](int a, int b) {
            const int first = a * ds - left, end = std::min((b + 1) * ds - left, dw);
            if (unscaled && rop == 0xCC) { // a plain copy
                const long long from = std::max<long long>(first, sxLow);
                const long long to = std::min<long long>(end - 1, sxHigh);
                for (long long i = from; i <= to; ++i)
                    line[left + i] = kAlpha | (sline[origin.x() + i] & kRgbMask);
                return;
            }
            for (int i = first; i < end; ++i) {
                const long long sx = unscaled ? i : i * bw / dw;
                if (sx < sxLow || sx > sxHigh)
                    continue;
                const int xDev = left + i;
                bool draw = false;
                const std::uint32_t pat =
                    pattern ? BrushPixel(dst, dst.brush, xDev / ds, y, draw) : 0;
                const std::uint32_t source = sline[origin.x() + sx] & kRgbMask;
                line[xDev] = kAlpha | Rop3(rop, pat, source, line[xDev] & kRgbMask);
            }
        });
    }
}

} // namespace detail
