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
    // The box is cut to the target first (MaskBox), so that its size is that of a picture.
    explicit ShapeMask(QRect box)
        : box_(box.isEmpty() ? QRect() : box),
          v_(static_cast<std::size_t>(box_.width()) * static_cast<std::size_t>(box_.height()),
             kNone) {}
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

// A point in device pixels: logical coordinates times the pixel ratio may pass the ends of int.
struct DevicePoint {
    std::int64_t x;
    std::int64_t y;
};

bool Contains(const QRect& box, std::int64_t x, std::int64_t y) {
    return x >= box.left() && x <= box.right() && y >= box.top() && y <= box.bottom();
}

// Bresenham's line from a to b, the end point left out: plot(x, y, i) for the pixels whose
// coordinate along the line's main direction lies within the box (the other coordinate may lie
// anywhere), i counting the pixels from a. The walk starts where the line enters the box, with
// the error term the full walk would have there, so that a line from far off costs only what
// crosses the box.
template <class F>
void ForEachLinePixel(DevicePoint a, DevicePoint b, const QRect& box, F&& plot) {
    const std::int64_t dx = std::abs(std::int64_t{b.x} - a.x);
    const std::int64_t dy = std::abs(std::int64_t{b.y} - a.y);
    const bool xMajor = dx >= dy;
    const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    const int sMajor = xMajor ? sx : sy, sMinor = xMajor ? sy : sx;
    const std::int64_t fromMajor = xMajor ? a.x : a.y, fromMinor = xMajor ? a.y : a.x;
    const std::int64_t lo = xMajor ? box.left() : box.top();
    const std::int64_t hi = xMajor ? box.right() : box.bottom();
    std::int64_t first = sMajor > 0 ? lo - fromMajor : fromMajor - hi;
    std::int64_t last = sMajor > 0 ? hi - fromMajor : fromMajor - lo;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, major - 1);
    if (first > last)
        return;
    // The minor steps taken before pixel `first`: with u = e0 + 2 minor (first - 1) - tie, it is
    // floor(u / 2 major) + 1, at least 0 (a step is taken where the error reaches the tie).
    const __int128 tie = sMinor > 0 ? 0 : 1;
    const __int128 e0 = 2 * __int128{minor} - major;
    std::int64_t steps = 0;
    if (first > 0) {
        const __int128 u = e0 + 2 * __int128{minor} * (first - 1) - tie;
        const __int128 d = 2 * __int128{major};
        __int128 q = u / d;
        if (u % d != 0 && u < 0)
            --q;
        steps = static_cast<std::int64_t>(std::max<__int128>(0, q + 1));
    }
    std::int64_t err =
        static_cast<std::int64_t>(e0 + 2 * __int128{minor} * first - 2 * __int128{major} * steps);
    std::int64_t m = fromMajor + sMajor * first;
    std::int64_t n = fromMinor + sMinor * steps;
    for (std::int64_t i = first; i <= last; ++i) {
        plot(xMajor ? m : n, xMajor ? n : m, i);
        if (err > 0 || (err == 0 && sMinor > 0)) {
            n += sMinor;
            err -= 2 * major;
        }
        err += 2 * minor;
        m += sMajor;
    }
}

// Whether a line from a to b runs mainly along x.
bool RunsAlongX(DevicePoint a, DevicePoint b) {
    return std::abs(b.x - a.x) >= std::abs(b.y - a.y);
}

// The device pixels of a thin pen's line from a to b (device pixels, the end left out), within
// the box: Bresenham's walk, each step `across` pixels thick down the columns when bandDown,
// else along the rows (towards larger coordinates). plot(x, y, i) with i counting the steps
// from a.
template <class F>
void ForEachBandPixel(DevicePoint from, DevicePoint to, int across, bool bandDown, const QRect& box,
                      F&& plot) {
    ForEachLinePixel(from, to, box, [&](std::int64_t x, std::int64_t y, std::int64_t i) {
        for (int k = 0; k < across; ++k) {
            const std::int64_t px = bandDown ? x : x + k, py = bandDown ? y + k : y;
            if (Contains(box, px, py))
                plot(static_cast<int>(px), static_cast<int>(py), i);
        }
    });
}

// The band across the line's main direction.
template <class F>
void ForEachBandPixel(DevicePoint from, DevicePoint to, int across, const QRect& box, F&& plot) {
    ForEachBandPixel(from, to, across, RunsAlongX(from, to), box, plot);
}

// The ends of the walk of a thin line between device points a and b whose band is `across`
// pixels thick: a line running backwards along its main direction starts and ends across - 1
// pixels further on, at the far side of its band.
std::pair<DevicePoint, DevicePoint> WalkEnds(DevicePoint a, DevicePoint b, int across) {
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t back = (xMajor ? dx : dy) < 0 ? across - 1 : 0;
    const std::int64_t shiftX = xMajor ? back : 0, shiftY = xMajor ? 0 : back;
    return {{a.x + shiftX, a.y + shiftY}, {b.x + shiftX, b.y + shiftY}};
}

// A thin line from logical a to b in device pixels: the ends of its walk and its thickness. A
// logical pixel p begins at device pixel From(p); a line running backwards along its main
// direction starts and ends at the far corners of its end pixels' blocks, so that it covers the
// same blocks along that direction as the logical line. A straight row or column is the logical
// one's blocks; a slanting line steps in device pixels, as thick as a pixel is across.
struct ThinWalk {
    DevicePoint from;
    DevicePoint to;
    int across;
};

ThinWalk LogicalWalk(TPoint a, TPoint b, const PixelGrid& g) {
    const std::int64_t dx = std::int64_t{b.x} - a.x, dy = std::int64_t{b.y} - a.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const bool back = (xMajor ? dx : dy) < 0;
    const auto at = [&](TPoint p) -> DevicePoint {
        return {back && xMajor ? g.From(std::int64_t{p.x} + 1) - 1 : g.From(p.x),
                back && !xMajor ? g.From(std::int64_t{p.y} + 1) - 1 : g.From(p.y)};
    };
    const int across = dy == 0 ? g.Across(a.y) : dx == 0 ? g.Across(a.x) : g.Pen();
    return {at(a), at(b), across};
}

// The steps of a walk between device points.
std::int64_t WalkSteps(DevicePoint a, DevicePoint b) {
    return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The device pixels of a thin line from logical a to b (the end left out).
template <class F>
void ForEachThinLinePixel(const ThinWalk& w, const QRect& box, F&& plot) {
    ForEachBandPixel(w.from, w.to, w.across, box, plot);
}

// Whether pixel number pos along a styled line is drawn with the pen (true) or is a gap.
bool StyleOn(std::span<const int> pattern, std::int64_t pos) {
    if (pattern.empty())
        return true;
    int period = 0;
    for (int v : pattern)
        period += v;
    int p = static_cast<int>(pos % period);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i])
            return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

// Whether a device pixel lies on a slanting hatch line. `centre` is the difference (falling
// lines) or the sum (rising lines) of the pixel's centre coordinates less the brush origin's, in
// device pixels times the grid's denominator; the lines run through the centres of the ratio-1
// hatch's pixels, eight logical pixels apart, as thick as a one-pixel pen's slanting line.
bool OnHatchSlant(const PixelGrid& g, std::int64_t centre) {
    const std::int64_t period = 2 * 8 * std::int64_t(g.num);
    const std::int64_t band = std::int64_t(g.Pen()) * g.den;
    return ((2 * centre + band) % period + period) % period < 2 * band;
}

// The brush's colour at device pixel (xDev, yDev); `draw` tells whether the pixel is drawn at
// all. Rows and columns of a hatch keep their logical pixels, its slanting lines are drawn in
// device pixels.
std::uint32_t BrushPixel(const DCImpl& dc, const TBrush& brush, int xDev, int yDev, bool& draw) {
    draw = true;
    if (brush.GetStyle() == BS_NULL) {
        draw = false;
        return 0;
    }
    std::uint32_t colour = ToRgb(brush.GetColor());
    if (brush.GetStyle() != BS_HATCHED)
        return colour;
    const PixelGrid& g = dc.Grid();
    const std::int64_t x = g.PixelOf(xDev), y = g.PixelOf(yDev);
    const bool row = ((y - dc.brushOrg.y) % 8 + 8) % 8 == 0;
    const bool column = ((x - dc.brushOrg.x) % 8 + 8) % 8 == 0;
    const auto falling = [&] {
        return OnHatchSlant(g, (std::int64_t(xDev) - yDev) * g.den -
                                   std::int64_t(g.num) * (dc.brushOrg.x - dc.brushOrg.y));
    };
    const auto rising = [&] {
        return OnHatchSlant(g, (std::int64_t(xDev) + yDev + 1) * g.den -
                                   std::int64_t(g.num) * (dc.brushOrg.x + dc.brushOrg.y));
    };
    bool line = false;
    switch (brush.GetHatch()) {
    case HS_HORIZONTAL: line = row; break;
    case HS_VERTICAL: line = column; break;
    case HS_FDIAGONAL: line = falling(); break;
    case HS_BDIAGONAL: line = rising(); break;
    case HS_CROSS: line = row || column; break;
    case HS_DIAGCROSS: line = falling() || rising(); break;
    default: break;
    }
    if (line)
        return colour;
    draw = dc.bkMode == OPAQUE;
    return ToRgb(dc.bkColour);
}

bool InDeviceClip(const DCImpl& dc, int x, int y) {
    for (const QRect& r : dc.deviceClip)
        if (Contains(r, x, y))
            return true;
    return false;
}

// The pixels of the context's surface for the raster operations of one drawing call: the
// surface is detached from any image sharing its pixels once, when the call begins, not at
// every pixel.
class SurfacePixels {
public:
    explicit SurfacePixels(DCImpl& dc)
        : dc_(dc), bits_(reinterpret_cast<std::uint32_t*>(dc.target->bits())),
          stride_(dc.target->bytesPerLine() / qsizetype{sizeof(std::uint32_t)}) {}
    // Applies the raster operation to one device pixel within the clip.
    void Plot(int x, int y, std::uint32_t rgb) {
        if (!InDeviceClip(dc_, x, y))
            return;
        std::uint32_t& px = bits_[qsizetype{y} * stride_ + x];
        px = kAlpha | Rop2(dc_.rop2, rgb, px & kRgbMask);
    }

private:
    DCImpl& dc_;
    std::uint32_t* bits_;
    qsizetype stride_;
};

// Applies the mask (device pixels): pen pixels in the pen colour, gap pixels in the background
// colour (opaque mode only).
void ApplyMask(DCImpl& dc, const ShapeMask& mask) {
    std::uint32_t penRgb = ToRgb(dc.pen.GetColor());
    std::uint32_t gapRgb = ToRgb(dc.bkColour);
    const QRect& b = mask.Box();
    SurfacePixels pixels(dc);
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            std::uint8_t v = mask.Get(x, y);
            if (v == kPen)
                pixels.Plot(x, y, penRgb);
            else if (v == kGap && dc.bkMode == OPAQUE)
                pixels.Plot(x, y, gapRgb);
        }
}

// Calls span(a, b) for each run a..b of row y within x0..x1 that the clip (logical or device
// rectangles) lets through; the clip's rectangles do not overlap, so each pixel comes once.
template <class Span>
void ForEachClipSpan(const std::vector<QRect>& clip, int y, int x0, int x1, Span span) {
    for (const QRect& r : clip) {
        if (y < r.top() || y > r.bottom())
            continue;
        const int a = std::max(x0, r.left()), b = std::min(x1, r.right());
        if (a <= b)
            span(a, b);
    }
}

// Fills the device pixels x0..x1-1 of device row y with the brush, skipping pixels the outline
// covers.
void FillSpan(DCImpl& dc, int y, int x0, int x1, const ShapeMask* outline) {
    const QRect target = dc.DeviceRect();
    x0 = std::max(x0, target.left());
    x1 = std::min(x1, target.right() + 1);
    if (x0 >= x1 || y < target.top() || y > target.bottom() || dc.brush.GetStyle() == BS_NULL)
        return;
    if (dc.brush.GetStyle() != BS_HATCHED && dc.rop2 == R2_COPYPEN) {
        // A solid brush copied: the clip's runs of the row are written whole.
        const std::uint32_t px = kAlpha | ToRgb(dc.brush.GetColor());
        auto* line = reinterpret_cast<std::uint32_t*>(dc.target->scanLine(y));
        ForEachClipSpan(dc.deviceClip, y, x0, x1 - 1, [&](int a, int b) {
            for (int x = a; x <= b; ++x)
                if (!outline || outline->Get(x, y) == kNone)
                    line[x] = px;
        });
        return;
    }
    SurfacePixels pixels(dc);
    for (int x = x0; x < x1; ++x) {
        if (outline && outline->Get(x, y) != kNone)
            continue;
        bool draw = false;
        std::uint32_t rgb = BrushPixel(dc, dc.brush, x, y, draw);
        if (draw)
            pixels.Plot(x, y, rgb);
    }
}

// The pixel of the pen's style pattern that each device pixel of a walk lies in, the walk
// starting `start` device pixels into the pattern: on a fractional grid, counted in the logical
// pixels along the walk's main direction, so that a row or column keeps its ratio-1 dashes.
class StyleSteps {
public:
    StyleSteps(const PixelGrid& g, std::int64_t start, DevicePoint from, DevicePoint to)
        : g_(g), start_(start), xMajor_(std::abs(to.x - from.x) >= std::abs(to.y - from.y)),
          first_(g.PixelOf(xMajor_ ? from.x : from.y)) {}
    std::int64_t operator()(int x, int y, std::int64_t i) const {
        if (g_.Whole())
            return (start_ + i) / g_.num;
        return start_ * g_.den / g_.num + std::abs(g_.PixelOf(xMajor_ ? x : y) - first_);
    }

private:
    const PixelGrid& g_;
    std::int64_t start_;
    bool xMajor_;
    std::int64_t first_;
};

// A thin styled walk into the mask; the style position (device pixels, the pattern's steps a
// pixel long) runs on across walks.
void MaskWalk(ShapeMask& mask, const ThinWalk& w, const PixelGrid& g, std::span<const int> pattern,
              std::int64_t& stylePos) {
    const StyleSteps step(g, stylePos, w.from, w.to);
    ForEachThinLinePixel(w, mask.Box(), [&](int x, int y, std::int64_t i) {
        mask.Set(x, y, StyleOn(pattern, step(x, y, i)) ? kPen : kGap);
    });
    stylePos += WalkSteps(w.from, w.to);
}

// Thin styled segments a->b (logical) into the mask.
void MaskSegment(ShapeMask& mask, TPoint a, TPoint b, const PixelGrid& g,
                 std::span<const int> pattern, std::int64_t& stylePos) {
    MaskWalk(mask, LogicalWalk(a, b, g), g, pattern, stylePos);
}

// A wide pen's stroke of a path in device pixels at ratio s (a logical point p at device p * s),
// centred on the centres of the logical pixels, into the mask.
void MaskWideStroke(ShapeMask& mask, const QPainterPath& path, double width, double s) {
    const QRect& box = mask.Box();
    if (box.isEmpty())
        return;
    QImage img(box.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-box.left() + s / 2.0, -box.top() + s / 2.0);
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

QPainterPath PathOf(const TPoint* pts, int n, bool closed, double s) {
    QPainterPath path;
    path.moveTo(double(pts[0].x) * s, double(pts[0].y) * s);
    for (int i = 1; i < n; ++i)
        path.lineTo(double(pts[i].x) * s, double(pts[i].y) * s);
    if (closed)
        path.closeSubpath();
    return path;
}

// A wide pen's stroke of the polyline or polygon (logical points) into a mask.
void MaskWidePath(const DCImpl& dc, ShapeMask& mask, const TPoint* pts, int n, bool closed) {
    const double s = dc.Grid().Ratio();
    MaskWideStroke(mask, PathOf(pts, n, closed, s), double(dc.pen.GetWidth()) * s, s);
}

// Outline of a closed polygon (thin or wide pen, logical points) into a mask.
void MaskClosedOutline(DCImpl& dc, ShapeMask& mask, const TPoint* pts, int n) {
    if (PenIsNull(dc.pen))
        return;
    if (PenIsThin(dc.pen)) {
        auto pattern = DashPattern(dc.pen.GetStyle());
        std::int64_t pos = 0;
        for (int i = 0; i < n; ++i)
            MaskSegment(mask, pts[i], pts[(i + 1) % n], dc.Grid(), pattern, pos);
    } else {
        MaskWidePath(dc, mask, pts, n, true);
    }
}

// The extent to - from of a rectangle's side, without overflow.
std::int64_t Extent(int from, int to) {
    return std::int64_t{to} - from;
}

// A box in device pixels, right and bottom left out.
struct DeviceBox {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

DeviceBox ToDevice(TRect r, const PixelGrid& g) {
    return {g.From(r.left), g.From(r.top), g.From(r.right), g.From(r.bottom)};
}

// Row spans [left, right] of the ellipse inscribed in the box, one per row from `top` on; the
// ellipse's own first and last rows.
struct EllipseRows {
    int top = 0;
    std::vector<std::int64_t> left;
    std::vector<std::int64_t> right;
    std::int64_t firstRow = 0;
    std::int64_t lastRow = 0;
};

// The spans of the rows from..to-1 (within the box's rows).
EllipseRows EllipseSpans(DeviceBox r, int from, int to) {
    EllipseRows rows;
    rows.top = from;
    rows.firstRow = r.top;
    rows.lastRow = r.bottom - 1;
    double a = (double(r.right - r.left) - 1) / 2.0;
    double b = (double(r.bottom - r.top) - 1) / 2.0;
    double cx = double(r.left) + a;
    double cy = double(r.top) + b;
    for (int y = from; y < to; ++y) {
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
        const auto xl =
            static_cast<std::int64_t>(std::min(std::floor(cx - hw + 0.5), std::floor(cx)));
        const auto xr =
            static_cast<std::int64_t>(std::max(std::ceil(cx + hw - 0.5), std::ceil(cx)));
        rows.left.push_back(std::max(xl, r.left));
        rows.right.push_back(std::min(xr, r.right - 1));
    }
    return rows;
}

// The thin outline of an ellipse: in each row the pixels from the span's end up to where the
// narrower neighbouring row's span ends, so that the outline is closed. A row of the spans whose
// neighbour was not computed only serves its neighbour.
// Marks the pixels from..to of row y that lie in the mask's box.
void MaskRun(ShapeMask& mask, int y, std::int64_t from, std::int64_t to) {
    from = std::max<std::int64_t>(from, mask.Box().left());
    to = std::min<std::int64_t>(to, mask.Box().right());
    for (std::int64_t x = from; x <= to; ++x)
        mask.Set(static_cast<int>(x), y, kPen);
}

void MaskEllipseOutline(const EllipseRows& rows, ShapeMask& mask) {
    int n = static_cast<int>(rows.left.size());
    for (int i = 0; i < n; ++i) {
        const int y = rows.top + i;
        const std::int64_t l = rows.left[i], r = rows.right[i];
        if (y == rows.firstRow || y == rows.lastRow) {
            MaskRun(mask, y, l, r);
            continue;
        }
        if (i == 0 || i == n - 1)
            continue;
        const std::int64_t leftEnd = std::max(l, std::max(rows.left[i - 1], rows.left[i + 1]) - 1);
        const std::int64_t rightStart =
            std::min(r, std::min(rows.right[i - 1], rows.right[i + 1]) + 1);
        MaskRun(mask, y, l, std::min(leftEnd, r));
        MaskRun(mask, y, std::max(rightStart, l), r);
    }
}

// A thin pen's outline on a high-density surface: the rows of the ellipse inscribed in the box
// less those of the ellipse s pixels inside it, so that the pen is s pixels thick all round and
// the fill within meets it.
void MaskEllipseRing(const EllipseRows& outer, DeviceBox box, int s, ShapeMask& mask) {
    const DeviceBox in{box.left + s, box.top + s, box.right - s, box.bottom - s};
    const int n = static_cast<int>(outer.left.size());
    EllipseRows inner;
    if (in.right - in.left >= 1 && in.bottom - in.top >= 1) {
        const auto from = static_cast<int>(std::max<std::int64_t>(outer.top, in.top));
        const auto to = static_cast<int>(std::min<std::int64_t>(outer.top + n, in.bottom));
        if (from < to)
            inner = EllipseSpans(in, from, to);
    }
    const int innerRows = static_cast<int>(inner.left.size());
    for (int i = 0; i < n; ++i) {
        const int y = outer.top + i;
        const int j = y - inner.top;
        if (j < 0 || j >= innerRows) {
            MaskRun(mask, y, outer.left[i], outer.right[i]);
            continue;
        }
        MaskRun(mask, y, outer.left[i], inner.left[j] - 1);
        MaskRun(mask, y, inner.right[j] + 1, outer.right[i]);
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
    const auto inRange = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return QRect(QPoint(inRange(std::int64_t{l} - margin), inRange(std::int64_t{t} - margin)),
                 QPoint(inRange(std::int64_t{r} + margin), inRange(std::int64_t{b} + margin)));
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
    const QRect block = dc.ToDevice(QRect(x, y, 1, 1));
    for (int j = block.top(); j <= block.bottom(); ++j) {
        auto* line = reinterpret_cast<std::uint32_t*>(dc.target->scanLine(j));
        std::fill_n(line + block.left(), block.width(), kAlpha | rgb);
    }
}

std::uint32_t ReadPixel(const DCImpl& dc, int x, int y) {
    const PixelGrid& g = dc.Grid();
    return reinterpret_cast<const std::uint32_t*>(
               dc.target->constScanLine(static_cast<int>(g.From(y))))[g.From(x)] &
           kRgbMask;
}

QImage MakeSurface(int width, int height, double ratio) {
    const PixelGrid g = PixelGrid::ForRatio(ratio);
    QImage img(g.DeviceExtent(std::max(width, 1)), g.DeviceExtent(std::max(height, 1)),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(g.Ratio());
    return img;
}

namespace {

// The device pixels [left, right] x [top, bottom], widened by w on every side, that lie on the
// target.
QRect DeviceMaskBox(const DCImpl& dc, std::int64_t left, std::int64_t top, std::int64_t right,
                    std::int64_t bottom, std::int64_t w) {
    const QRect target = dc.DeviceRect();
    const std::int64_t l = std::max<std::int64_t>(left - w, target.left());
    const std::int64_t t = std::max<std::int64_t>(top - w, target.top());
    const std::int64_t r = std::min<std::int64_t>(right + w, target.right());
    const std::int64_t b = std::min<std::int64_t>(bottom + w, target.bottom());
    if (l > r || t > b)
        return {};
    return QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
}

// The device pixels of the logical box [left, right] x [top, bottom], widened by the pen on every
// side, that lie on the target: a shape's mask and the rows and columns it fills never reach
// further, since nothing beyond the target can show. Computed without overflow for any coordinates
// and width.
QRect MaskBox(const DCImpl& dc, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, std::int64_t penWidth) {
    const PixelGrid& g = dc.Grid();
    return DeviceMaskBox(dc, g.From(left), g.From(top), g.From(right + 1) - 1,
                         g.From(bottom + 1) - 1, g.Length(std::max<std::int64_t>(penWidth, 0)));
}

QRect MaskBox(const DCImpl& dc, const TPoint* pts, int n) {
    std::int64_t l = pts[0].x, r = pts[0].x, t = pts[0].y, b = pts[0].y;
    for (int i = 1; i < n; ++i) {
        l = std::min<std::int64_t>(l, pts[i].x);
        r = std::max<std::int64_t>(r, pts[i].x);
        t = std::min<std::int64_t>(t, pts[i].y);
        b = std::max<std::int64_t>(b, pts[i].y);
    }
    return MaskBox(dc, l, t, r, b, dc.pen.GetWidth());
}

// The dash patterns all repeat within this many pixels; a style position is kept below it.
constexpr int kStyleRepeat = 24;

} // namespace

// A thin pen's line between device points (the end left out), its band down the columns when
// bandDown, its dashes running on from the context's style position.
void DrawThinDeviceLine(DCImpl& dc, DevicePoint a, DevicePoint b, int across, bool bandDown) {
    std::uint32_t penRgb = ToRgb(dc.pen.GetColor());
    auto pattern = DashPattern(dc.pen.GetStyle());
    const QRect target = dc.DeviceRect();
    SurfacePixels pixels(dc);
    if (pattern.empty()) {
        ForEachBandPixel(a, b, across, bandDown, target,
                         [&](int x, int y, std::int64_t) { pixels.Plot(x, y, penRgb); });
        return;
    }
    std::uint32_t gapRgb = ToRgb(dc.bkColour);
    bool opaque = dc.bkMode == OPAQUE;
    // The style position counts device pixels; the pattern's steps are a pixel long.
    const PixelGrid& g = dc.Grid();
    const std::int64_t start = dc.stylePos;
    const StyleSteps step(g, start, a, b);
    ForEachBandPixel(a, b, across, bandDown, target, [&](int x, int y, std::int64_t i) {
        if (StyleOn(pattern, step(x, y, i)))
            pixels.Plot(x, y, penRgb);
        else if (opaque)
            pixels.Plot(x, y, gapRgb);
    });
    dc.stylePos = static_cast<int>((start + WalkSteps(a, b)) % (kStyleRepeat * g.num));
}

void DrawLine(DCImpl& dc, TPoint a, TPoint b) {
    if (!dc.Valid() || PenIsNull(dc.pen))
        return;
    if (!PenIsThin(dc.pen)) {
        TPoint pts[2] = {a, b};
        ShapeMask mask(MaskBox(dc, pts, 2));
        MaskWidePath(dc, mask, pts, 2, false);
        ApplyMask(dc, mask);
        return;
    }
    const ThinWalk w = LogicalWalk(a, b, dc.Grid());
    DrawThinDeviceLine(dc, w.from, w.to, w.across, RunsAlongX(w.from, w.to));
}

namespace {

// The band of a thin pen along a curve placed in device pixels on a fractional grid. The curve's
// points, a logical pixel apart, step by one and two device pixels in turn, so that the main
// direction of a short segment swings across the diagonal from one segment to the next, and a
// band turning with it leaves a spur at every step. A segment no longer than the band is thick
// takes the band of the curve's direction over its neighbours instead, and near the diagonal
// keeps the band it had.
class CurveBand {
public:
    CurveBand(const TPoint* pts, int n, const PixelGrid& g) : pts_(pts), n_(n), g_(g) {}

    // Whether the band of segment i runs down the columns.
    bool Down(int i) {
        const DevicePoint a = At(i), b = At(i + 1);
        const bool own = RunsAlongX(a, b);
        if (std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) > g_.Pen())
            return Keep(own);
        const DevicePoint before = At(std::max(i - 1, 0)), after = At(std::min(i + 2, n_ - 1));
        const std::int64_t dx = std::abs(after.x - before.x), dy = std::abs(after.y - before.y);
        if (std::abs(dx - dy) > 1)
            return Keep(dx > dy);
        return Keep(chosen_ ? down_ : own);
    }

private:
    DevicePoint At(int i) const { return {pts_[i].x, pts_[i].y}; }
    bool Keep(bool down) {
        chosen_ = true;
        down_ = down;
        return down;
    }

    const TPoint* pts_;
    int n_;
    const PixelGrid& g_;
    bool chosen_ = false; // a segment before has chosen its band
    bool down_ = false;   // the band of the last segment runs down the columns
};

} // namespace

void DrawDevicePolyline(DCImpl& dc, const TPoint* pts, int n) {
    if (!dc.Valid() || n < 2 || PenIsNull(dc.pen))
        return;
    const PixelGrid& g = dc.Grid();
    const int across = g.Pen();
    if (!PenIsThin(dc.pen)) {
        const std::int64_t w = g.Length(dc.pen.GetWidth());
        const QRect b = BoundsOf(pts, n, 0);
        ShapeMask mask(DeviceMaskBox(dc, b.left(), b.top(), std::int64_t{b.right()} + across - 1,
                                     std::int64_t{b.bottom()} + across - 1, w));
        MaskWideStroke(mask, PathOf(pts, n, false, 1), double(w), g.Ratio());
        ApplyMask(dc, mask);
        return;
    }
    const int saved = dc.stylePos;
    dc.stylePos = 0;
    // On a whole grid a segment's band lies as that of a line between logical pixels; on a
    // fractional one the band reaches down or right from the curve's own pixels whichever way
    // the curve runs, so that its segments join without steps.
    CurveBand band(pts, n, g);
    for (int i = 0; i + 1 < n; ++i) {
        const DevicePoint a{pts[i].x, pts[i].y}, b{pts[i + 1].x, pts[i + 1].y};
        if (g.Whole()) {
            const auto [from, to] = WalkEnds(a, b, across);
            DrawThinDeviceLine(dc, from, to, across, RunsAlongX(from, to));
        } else {
            DrawThinDeviceLine(dc, a, b, across, band.Down(i));
        }
    }
    dc.stylePos = saved;
}

void DrawPolyline(DCImpl& dc, const TPoint* pts, int n) {
    if (!dc.Valid() || n < 2 || PenIsNull(dc.pen))
        return;
    if (!PenIsThin(dc.pen)) {
        ShapeMask mask(MaskBox(dc, pts, n));
        MaskWidePath(dc, mask, pts, n, false);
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
    if (!dc.Valid() || Extent(r.left, r.right) < 1 || Extent(r.top, r.bottom) < 1)
        return;
    const std::int64_t right = std::int64_t{r.right} - 1, bottom = std::int64_t{r.bottom} - 1;
    if (PenIsNull(dc.pen)) {
        const QRect box = MaskBox(dc, r.left, r.top, right - 1, bottom - 1, 0);
        for (int y = box.top(); y <= box.bottom(); ++y)
            FillSpan(dc, y, box.left(), box.right() + 1, nullptr);
        return;
    }
    TPoint corners[4] = {
        {r.left, r.top}, {int(right), r.top}, {int(right), int(bottom)}, {r.left, int(bottom)}};
    ShapeMask mask(MaskBox(dc, r.left, r.top, right, bottom, dc.pen.GetWidth()));
    const QRect& box = mask.Box();
    if (r.left == right || r.top == bottom) {
        // A row or column of blocks.
        const PixelGrid& g = dc.Grid();
        const auto yFrom = std::max<std::int64_t>(g.From(r.top), box.top());
        const auto yTo = std::min<std::int64_t>(g.From(bottom + 1) - 1, box.bottom());
        for (auto y = yFrom; y <= yTo; ++y)
            MaskRun(mask, static_cast<int>(y), g.From(r.left), g.From(right + 1) - 1);
    } else {
        MaskClosedOutline(dc, mask, corners, 4);
    }
    const QRect inside =
        MaskBox(dc, std::int64_t{r.left} + 1, std::int64_t{r.top} + 1, right - 1, bottom - 1, 0);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        FillSpan(dc, y, inside.left(), inside.right() + 1, &mask);
    ApplyMask(dc, mask);
}

namespace {

// The rows of the ellipse inscribed in r (device pixels) that matter for a mask box: the box's
// rows and one more on each side (an outline row looks at its neighbours).
EllipseRows EllipseRowsFor(DeviceBox r, const QRect& box) {
    const auto from = static_cast<int>(std::max<std::int64_t>(r.top, std::int64_t{box.top()} - 1));
    const auto to =
        static_cast<int>(std::min<std::int64_t>(r.bottom, std::int64_t{box.bottom()} + 2));
    return EllipseSpans(r, from, to);
}

// The path of a wide pen around the ellipse inscribed in r (device pixels at ratio s), through
// the centres of its outermost logical pixels.
QPainterPath EllipsePath(DeviceBox r, double s) {
    QPainterPath path;
    path.addEllipse(QRectF(double(r.left), double(r.top), double(r.right - r.left) - s,
                           double(r.bottom - r.top) - s));
    return path;
}

// The outline of the ellipse inscribed in r (device pixels) into the mask, with the context's
// pen.
void MaskEllipseStroke(const DCImpl& dc, DeviceBox r, const EllipseRows& rows, ShapeMask& mask) {
    const PixelGrid& g = dc.Grid();
    const double s = g.Ratio();
    if (!PenIsThin(dc.pen))
        MaskWideStroke(mask, EllipsePath(r, s), double(dc.pen.GetWidth()) * s, s);
    else if (g.num == 1)
        MaskEllipseOutline(rows, mask);
    else
        MaskEllipseRing(rows, r, g.Pen(), mask);
}

// Clamps a device coordinate into the box's columns (one past its right edge at most).
int IntoColumns(std::int64_t x, const QRect& box) {
    return static_cast<int>(std::clamp<std::int64_t>(x, box.left(), std::int64_t{box.right()} + 1));
}

} // namespace

void DrawEllipse(DCImpl& dc, TRect r) {
    r = r.Normalized();
    if (!dc.Valid() || Extent(r.left, r.right) < 1 || Extent(r.top, r.bottom) < 1)
        return;
    bool nullPen = PenIsNull(dc.pen);
    if (nullPen) {
        r.right -= 1;
        r.bottom -= 1;
        if (Extent(r.left, r.right) < 1 || Extent(r.top, r.bottom) < 1)
            return;
    }
    ShapeMask mask(MaskBox(dc, r.left, r.top, std::int64_t{r.right} - 1, std::int64_t{r.bottom} - 1,
                           dc.pen.GetWidth()));
    const QRect& near = mask.Box();
    if (near.isEmpty())
        return; // nothing of it on the target
    const DeviceBox box = ToDevice(r, dc.Grid());
    EllipseRows rows = EllipseRowsFor(box, near);
    if (!nullPen)
        MaskEllipseStroke(dc, box, rows, mask);
    for (std::size_t i = 0; i < rows.left.size(); ++i)
        FillSpan(dc, rows.top + static_cast<int>(i), IntoColumns(rows.left[i], near),
                 IntoColumns(rows.right[i] + 1, near), &mask);
    ApplyMask(dc, mask);
}

namespace {

// Where a polygon's corners lie: on logical pixels (each at the first device pixel of its
// block), or on the target's device pixels.
enum class Corners { Logical, Device };

// The device pixels a polygon's mask covers: its corners' box widened by the pen.
QRect PolygonMaskBox(const DCImpl& dc, const TPoint* pts, int n, Corners corners) {
    if (corners == Corners::Logical)
        return MaskBox(dc, pts, n);
    const PixelGrid& g = dc.Grid();
    const QRect b = BoundsOf(pts, n, 0);
    return DeviceMaskBox(dc, b.left(), b.top(), std::int64_t{b.right()} + g.Pen() - 1,
                         std::int64_t{b.bottom()} + g.Pen() - 1, g.Length(dc.pen.GetWidth()));
}

// The outline of a closed polygon of device corners into the mask.
void MaskDeviceOutline(const DCImpl& dc, ShapeMask& mask, const TPoint* pts, int n) {
    if (PenIsNull(dc.pen))
        return;
    const PixelGrid& g = dc.Grid();
    if (!PenIsThin(dc.pen)) {
        MaskWideStroke(mask, PathOf(pts, n, true, 1), double(g.Length(dc.pen.GetWidth())),
                       g.Ratio());
        return;
    }
    auto pattern = DashPattern(dc.pen.GetStyle());
    std::int64_t pos = 0;
    for (int i = 0; i < n; ++i) {
        const TPoint a = pts[i], b = pts[(i + 1) % n];
        const auto [from, to] = WalkEnds({a.x, a.y}, {b.x, b.y}, g.Pen());
        MaskWalk(mask, {from, to, g.Pen()}, g, pattern, pos);
    }
}

void DrawPolygonOf(DCImpl& dc, const TPoint* pts, int n, Corners corners) {
    if (!dc.Valid() || n < 2)
        return;
    // Corners far off the target are cut back to near it, so that no edge or row is walked
    // over millions of pixels the target does not have.
    const QRect target = corners == Corners::Logical ? dc.LogicalRect() : dc.DeviceRect();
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
    ShapeMask mask(PolygonMaskBox(dc, pts, n, corners));
    const QRect& near = mask.Box();
    if (corners == Corners::Logical)
        MaskClosedOutline(dc, mask, pts, n);
    else
        MaskDeviceOutline(dc, mask, pts, n);
    // Scan lines through the device pixel centres, the corners at the first device pixels of
    // their logical ones; a pixel is inside when its centre is.
    const PixelGrid& g = dc.Grid();
    const auto device = [&](int v) {
        return corners == Corners::Logical ? g.From(v) : std::int64_t{v};
    };
    QRect box = BoundsOf(pts, n, 0);
    std::vector<std::pair<double, int>> crossings;
    // The polygon's rows end one before its lowest corner.
    const auto yLast =
        static_cast<int>(std::min<std::int64_t>(device(box.bottom()) - 1, near.bottom()));
    const auto yFirst = static_cast<int>(std::max<std::int64_t>(device(box.top()), near.top()));
    for (int y = yFirst; y <= yLast; ++y) {
        double yc = y + 0.5;
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            TPoint a = pts[i];
            TPoint b = pts[(i + 1) % n];
            if (a.y == b.y)
                continue;
            bool up = a.y < b.y;
            const double ax = double(device(a.x)), ay = double(device(a.y));
            const double bx = double(device(b.x)), by = double(device(b.y));
            double y0 = up ? ay : by;
            double y1 = up ? by : ay;
            if (yc < y0 || yc >= y1)
                continue;
            double x = ax + (yc - ay) * (bx - ax) / (by - ay);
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

} // namespace

void DrawPolygon(DCImpl& dc, const TPoint* pts, int n) {
    DrawPolygonOf(dc, pts, n, Corners::Logical);
}

void DrawDevicePolygon(DCImpl& dc, const TPoint* pts, int n) {
    DrawPolygonOf(dc, pts, n, Corners::Device);
}

void DrawArc(DCImpl& dc, TRect r, TPoint start, TPoint end) {
    r = r.Normalized();
    if (!dc.Valid() || PenIsNull(dc.pen))
        return;
    if (Extent(r.left, r.right) < 1 || Extent(r.top, r.bottom) < 1)
        return;
    double cx = r.left + (double(Extent(r.left, r.right)) - 1) / 2.0;
    double cy = r.top + (double(Extent(r.top, r.bottom)) - 1) / 2.0;
    double a0 = AngleOf(start.x - cx, start.y - cy);
    double a1 = AngleOf(end.x - cx, end.y - cy);
    const double twoPi = 2 * M_PI;
    double sweep = std::fmod(a1 - a0 + 2 * twoPi, twoPi);
    if (sweep == 0)
        sweep = twoPi;
    ShapeMask full(MaskBox(dc, r.left, r.top, std::int64_t{r.right} - 1, std::int64_t{r.bottom} - 1,
                           dc.pen.GetWidth()));
    if (full.Box().isEmpty())
        return;
    // The angles are the same in device pixels, whose centre lies s times as far out.
    const DeviceBox box = ToDevice(r, dc.Grid());
    MaskEllipseStroke(dc, box, EllipseRowsFor(box, full.Box()), full);
    const double dcx = double(box.left) + (double(box.right - box.left) - 1) / 2.0;
    const double dcy = double(box.top) + (double(box.bottom - box.top) - 1) / 2.0;
    ShapeMask arc(full.Box());
    const QRect& b = full.Box();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (full.Get(x, y) == kNone)
                continue;
            double t = std::fmod(AngleOf(x - dcx, y - dcy) - a0 + 2 * twoPi, twoPi);
            if (t <= sweep + 1e-9)
                arc.Set(x, y, kPen);
        }
    ApplyMask(dc, arc);
}

namespace {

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
    const PixelGrid& g = dc.Grid();
    const bool hatched = brush.GetStyle() == BS_HATCHED;
    const std::uint32_t solid = ToRgb(brush.GetColor());
    for (int y = r.top(); y <= r.bottom(); ++y)
        ForEachClipSpan(dc.clipRects, y, r.left(), r.right(), [&](int a, int b) {
            for (auto yDev = g.From(y); yDev < g.From(y + 1); ++yDev) {
                auto* line = reinterpret_cast<std::uint32_t*>(dc.target->scanLine(int(yDev)));
                if (!hatched && rop == 0xF0) {
                    std::fill(line + g.From(a), line + g.From(b + 1), kAlpha | solid);
                    continue;
                }
                for (auto xDev = g.From(a); xDev < g.From(b + 1); ++xDev) {
                    bool draw = false;
                    const std::uint32_t pat =
                        hatched ? BrushPixel(dc, brush, int(xDev), int(yDev), draw) : solid;
                    std::uint32_t& px = line[xDev];
                    px = kAlpha | Rop3(rop, pat, 0, px & kRgbMask);
                }
            }
        });
}

void BlockBlt(DCImpl& dst, QRect dstRect, const DCImpl& src, QRect srcRect, std::uint8_t rop) {
    if (!dst.Valid() || !src.Valid() || dstRect.isEmpty() || srcRect.isEmpty())
        return;
    // Works on device pixels; clip, bounds and pattern are tested on the logical pixel.
    const PixelGrid& dg = dst.Grid();
    const QRect dstLogical = dst.LogicalRect();
    const QRect srcDevice = src.ToDevice(srcRect);
    const QRect dstDevice = dst.ToDevice(dstRect);
    // A block of the destination's own surface is copied first, so that overlapping blocks
    // work; another surface is read in place.
    QImage copy;
    if (src.target == dst.target)
        copy = src.target->copy(srcDevice);
    const QImage& from = copy.isNull() ? *src.target : copy;
    const QPoint origin = copy.isNull() ? srcDevice.topLeft() : QPoint(0, 0);
    const long long bw = srcDevice.width();
    const long long bh = srcDevice.height();
    const int dw = dstDevice.width();
    const int dh = dstDevice.height();
    const int left = dstDevice.left();
    const bool pattern = UsesPattern(rop);
    const bool unscaled = bw == dw;
    // Our surfaces hold opaque pixels (0xffRRGGBB): a plain copy from one takes whole rows.
    const bool opaqueSource = from.format() == QImage::Format_RGB32;
    // The device columns and rows of the block that lie within the source surface.
    const long long sxLow = -static_cast<long long>(srcDevice.left());
    const long long sxHigh = static_cast<long long>(src.target->width()) - 1 - srcDevice.left();
    const long long syHigh = static_cast<long long>(src.target->height()) - 1 - srcDevice.top();
    const int yEnd = std::min(dstDevice.top() + dh, dst.target->height());
    for (int yDev = std::max(dstDevice.top(), 0); yDev < yEnd; ++yDev) {
        const int j = yDev - dstDevice.top();
        const auto y = static_cast<int>(dg.PixelOf(yDev));
        const long long sy = j * bh / dh;
        if (sy < -static_cast<long long>(srcDevice.top()) || sy > syHigh)
            continue;
        auto* line = reinterpret_cast<std::uint32_t*>(dst.target->scanLine(yDev));
        const auto* sline =
            reinterpret_cast<const std::uint32_t*>(from.constScanLine(origin.y() + int(sy)));
        const int xFirst = std::max(dstRect.left(), 0);
        const int xLast = std::min(dstRect.left() + dstRect.width() - 1, dstLogical.right());
        ForEachClipSpan(dst.clipRects, y, xFirst, xLast, [&](int a, int b) {
            const int first = int(dg.From(a)) - left;
            const int end = std::min(int(dg.From(b + 1)) - left, dw);
            if (unscaled && rop == 0xCC) { // a plain copy
                const long long lo = std::max<long long>(first, sxLow);
                const long long hi = std::min<long long>(end - 1, sxHigh);
                if (opaqueSource && lo <= hi) {
                    std::copy(sline + origin.x() + lo, sline + origin.x() + hi + 1,
                              line + left + lo);
                    return;
                }
                for (long long i = lo; i <= hi; ++i)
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
                    pattern ? BrushPixel(dst, dst.brush, xDev, yDev, draw) : 0;
                const std::uint32_t source = sline[origin.x() + sx] & kRgbMask;
                line[xDev] = kAlpha | Rop3(rop, pat, source, line[xDev] & kRgbMask);
            }
        });
    }
}

} // namespace detail
