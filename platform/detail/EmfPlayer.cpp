/*
 * Plays the records of an enhanced metafile onto a TDC, scaled to fit a target rectangle.
 * ReadEmfHeader checks the header and extracts its fields. PlayEmf then saves the context's state,
 * builds a Player, hands it one record at a time and restores the state at the end. Player keeps
 * the mapping, the object table and the clip base; records that set state change how later ones
 * are mapped and drawn, so they must be played in file order. Sizes and counts are checked against
 * the record's bytes, and geometry is cut down near the visible area before it reaches the
 * context.
 */
#include "platform/detail/EmfPlayer.h"

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "base/Cp1252.h"
#include "platform/DC.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/EmfFormat.h"
#include "platform/detail/GdiImpl.h"

namespace detail {
namespace {

// Limits that keep a damaged or hostile picture from costing more than the visible area.
constexpr int kMaxPenWidth = 255;
// Bounds the scaled font height and width in both directions, and is also the margin Text adds
// around the guard, so the two uses must change together.
constexpr int kMaxFontHeight = 4096;
// Longer strings are cut to this length, not refused.
constexpr std::size_t kMaxTextChars = 2048;
// A region with more rectangles than this leaves the clip as it was, and playback goes on.
constexpr std::uint32_t kMaxClipRects = 256;
// 16,777,216 pixels, which is 64 MiB once decoded to 32 bits each.
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 24;
// Small enough that the distance between two opposite limits, 1e9, still fits in an int, so widths
// and heights of mapped rectangles do not overflow.
constexpr double kCoordLimit = 5e8;
// Keeps text readable in very small pictures, where twice the area's height would be a tighter
// cap.
constexpr int kMaxFontFloor = 64;

// One record's bytes; reads outside them give 0 (callers check sizes first).
struct Rec {
    std::span<const std::uint8_t> b;
    // The sum is formed in 64 bits, so offsets and lengths taken from 32-bit fields cannot wrap
    // round and pass the test.
    bool Has(std::uint64_t off, std::uint64_t n) const { return off + n <= b.size(); }
    std::uint32_t U32(std::size_t off) const {
        if (!Has(off, 4))
            return 0;
        // Assembled byte by byte as little-endian, so neither the host's byte order nor the
        // alignment of the span matters: 2C 01 00 00 gives 300.
        return std::uint32_t{b[off]} | std::uint32_t{b[off + 1]} << 8 |
               std::uint32_t{b[off + 2]} << 16 | std::uint32_t{b[off + 3]} << 24;
    }
    std::int32_t I32(std::size_t off) const { return static_cast<std::int32_t>(U32(off)); }
    std::uint16_t U16(std::size_t off) const {
        return Has(off, 2) ? static_cast<std::uint16_t>(b[off] | b[off + 1] << 8) : 0;
    }
    std::int16_t I16(std::size_t off) const { return static_cast<std::int16_t>(U16(off)); }
    std::uint8_t U8(std::size_t off) const { return Has(off, 1) ? b[off] : 0; }
    TRect Rect(std::size_t off) const {
        return {I32(off), I32(off + 4), I32(off + 8), I32(off + 12)};
    }
};

// The fixed part of each record the player reads, type and size included.
std::uint32_t MinSize(std::uint32_t type) {
    // The sizes cover fixed fields, not the variable tails. A polyline needs 28 bytes here, 8 of
    // head, 16 of bounds and 4 of count; ReadPoints checks the points themselves. Types not listed
    // need just the 8-byte head. A new case in Play that reads fields needs its size added here,
    // or short records will be read as zeros.
    switch (type) {
    case emf::kSetBkMode:
    case emf::kSetPolyFillMode:
    case emf::kSetRop2:
    case emf::kSetTextAlign:
    case emf::kSetTextColor:
    case emf::kSetBkColor:
    case emf::kSetMapMode:
    case emf::kSelectObject:
    case emf::kDeleteObject: return 12;
    case emf::kSetWindowExtEx:
    case emf::kSetWindowOrgEx:
    case emf::kSetViewportExtEx:
    case emf::kSetViewportOrgEx:
    case emf::kSetBrushOrgEx:
    case emf::kMoveToEx:
    case emf::kLineTo:
    case emf::kExtSelectClipRgn: return 16;
    case emf::kSetPixelV: return 20;
    case emf::kExcludeClipRect:
    case emf::kIntersectClipRect:
    case emf::kCreateBrushIndirect:
    case emf::kEllipse:
    case emf::kRectangle: return 24;
    case emf::kPolygon:
    case emf::kPolyline:
    case emf::kPolygon16:
    case emf::kPolyline16: return 28;
    case emf::kCreatePen: return 28;
    case emf::kPolyPolyline16:
    case emf::kPolyPolygon16: return 32;
    case emf::kArc: return 40;
    case emf::kExtCreatePen: return 52;
    case emf::kExtTextOutW: return 76;
    case emf::kStretchDIBits: return 80;
    case emf::kBitBlt: return 100;
    case emf::kExtCreateFontIndirectW: return 12 + emf::kLogFontWBytes;
    default: return 8;
    }
}

// A rectangle from corner and size, kept within the coordinate limit.
TRect RectAt(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    auto c = [](std::int64_t v) {
        constexpr auto limit = static_cast<std::int64_t>(kCoordLimit);
        return static_cast<int>(std::clamp(v, -limit, limit));
    };
    // The sums are taken in 64 bits before clamping, so a corner and size near the 32-bit limits
    // cannot overflow.
    return {c(x), c(y), c(x + w), c(y + h)};
}

using Object = std::variant<std::monostate, TPen, TBrush, LOGFONT>;

// What a playback changes on the context, to be put back afterwards.
struct SavedState {
    COLORREF text, bk;
    int bkMode, rop2, fillMode;
    UINT align;
    TPoint brushOrg, pos;
    TPen pen;
    TBrush brush;
    LOGFONT font;
    // Empty when the context had no user clip, which is different from a clip with an empty
    // region; Restore keeps the two apart.
    std::optional<QRegion> clip;

    explicit SavedState(const TDC& dc)
        : text(dc.GetTextColor()), bk(dc.GetBkColor()), bkMode(dc.GetBkMode()), rop2(dc.GetROP2()),
          fillMode(dc.Impl().fillMode), align(dc.GetTextAlign()), brushOrg(dc.Impl().brushOrg),
          pos(dc.GetCurrentPosition()), pen(dc.GetPen()), brush(dc.GetBrush()), font(dc.GetFont()),
          clip(dc.Impl().userClip) {}

    void Restore(TDC& dc) const {
        dc.SetTextColor(text);
        dc.SetBkColor(bk);
        dc.SetBkMode(bkMode);
        dc.SetROP2(rop2);
        dc.SetPolyFillMode(fillMode);
        dc.SetTextAlign(align);
        dc.SetBrushOrg(brushOrg);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.SelectObject(TFont(font));
        if (clip) {
            TRegion r;
            r.Impl().region = *clip;
            dc.SelectClipRgn(&r);
        } else {
            dc.SelectClipRgn(nullptr);
        }
        dc.MoveTo(pos);
    }
};

class Player {
public:
    Player(TDC& dc, const EmfHeader& header, const TRect& rect);
    // False when the record is damaged.
    bool Play(std::uint32_t type, const Rec& r);

private:
    // Metafile coordinates to the context's.
    double MapX(double x) const;
    double MapY(double y) const;
    TPoint Map(int x, int y) const;
    TRect MapRect(const TRect& r) const;
    double ScaleX() const;
    double ScaleY() const;
    // The visible area widened by the pen, where geometry is kept whole.
    QRect Guard() const;
    void SetClip(const QRegion& region);
    QRegion MapRegion(const Rec& r, std::uint32_t count) const;

    bool ReadPoints(const Rec& r, std::size_t off, std::uint32_t count, bool small);
    void DrawPoly(bool closed);
    void DrawSegment(TPoint a, TPoint b);
    void DrawBox(std::uint32_t type, const TRect& box);
    void DrawArc(const Rec& r);
    bool PolyPoly(const Rec& r, bool closed);
    void Create(std::uint32_t handle, Object object);
    void Select(std::uint32_t handle);
    void SelectPen(const TPen& pen);
    void SelectFont(LOGFONT lf);
    bool Text(const Rec& r);
    bool Bitmap(const Rec& r, std::size_t bmiField, TRect src, TRect dst, std::uint32_t rop);
    bool Clip(const Rec& r);

    TDC& dc_;
    QRect area_; // the target rectangle within the context's surface
    // The clip found on entry, cut to area_. SetClip intersects with it, so no record can widen
    // drawing beyond it.
    QRegion base_;
    // Origin of the picture in reference pixels, and context units per reference pixel. The scales
    // are 0 when the source has no extent, which collapses coordinates onto the target's corner
    // instead of dividing by zero.
    double srcLeft_ = 0, srcTop_ = 0, sx_ = 1, sy_ = 1;
    int dstLeft_ = 0, dstTop_ = 0;
    std::uint32_t mapMode_ = emf::kMapModeText;
    TPoint winOrg_, vpOrg_;
    // Neither part of an extent may be zero, since winExt_ is a divisor in the mapping; Play drops
    // records that would break this.
    TSize winExt_{1, 1}, vpExt_{1, 1};
    // Indexed by the handle in the records and sized once from the header. Slot 0 stays empty
    // because Create refuses it; monostate marks a free slot.
    std::vector<Object> objects_;
    // Already in context coordinates. Each ReadPoints call overwrites it, and DrawPoly both reads
    // it and uses it as a clipping buffer.
    std::vector<TPoint> points_;
    std::vector<TPoint> clipped_;
};

// Works out the scale from picture to target, narrows the clip, then resets the context's drawing
// state so that the picture does not depend on the caller's colours, modes or objects. The
// caller's state must have been saved before this runs.
Player::Player(TDC& dc, const EmfHeader& header, const TRect& rect)
    : dc_(dc), objects_(header.handles) {
    TRect n = rect.Normalized();
    area_ = QRect(n.left, n.top, n.Width(), n.Height());
    QRect surface = dc.Impl().LogicalRect();
    if (!surface.isEmpty())
        area_ &= surface;
    // The frame in reference pixels; without a usable frame, the drawn bounds.
    double l = header.bounds.left, t = header.bounds.top;
    // The bounds include their last pixel, hence the 1: bounds from 0 to 99 are 100 pixels wide.
    double r = header.bounds.right + 1.0, b = header.bounds.bottom + 1.0;
    const TSize px = header.devicePixels, mm = header.deviceMillimetres;
    if (px.cx > 0 && px.cy > 0 && mm.cx > 0 && mm.cy > 0 &&
        header.frame.right > header.frame.left && header.frame.bottom > header.frame.top) {
        // The frame is in hundredths of a millimetre. A device of 1920 pixels over 480 mm gives
        // 1920 / 48000 = 0.04 pixels per unit, so a frame edge at 2540 falls on 101.6 and rounds
        // to 102.
        const double fx = static_cast<double>(px.cx) / (mm.cx * 100.0);
        const double fy = static_cast<double>(px.cy) / (mm.cy * 100.0);
        l = std::round(header.frame.left * fx);
        t = std::round(header.frame.top * fy);
        r = std::round(header.frame.right * fx);
        b = std::round(header.frame.bottom * fy);
    }
    srcLeft_ = l;
    srcTop_ = t;
    sx_ = r > l ? n.Width() / (r - l) : 0;
    sy_ = b > t ? n.Height() / (b - t) : 0;
    dstLeft_ = n.left;
    dstTop_ = n.top;
    QRegion clip = dc.Impl().userClip ? *dc.Impl().userClip : QRegion(surface);
    // With an empty surface rectangle there is nothing to intersect with, so the target area alone
    // is the base.
    base_ = surface.isEmpty() ? QRegion(area_) : (clip & area_);
    SetClip(base_);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(OPAQUE);
    dc.SetROP2(R2_COPYPEN);
    dc.SetPolyFillMode(ALTERNATE);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.RestoreObjects();
    dc.MoveTo(Map(0, 0));
}

// Two steps: logical to reference pixels through the window and viewport, then reference pixels to
// the context. With window extent 1000, viewport extent 500, zero origins and sx_ 2, an x of 200
// becomes 100 and lands 200 right of dstLeft_. Map modes other than isotropic and anisotropic just
// shift by the origins.
double Player::MapX(double x) const {
    if (mapMode_ == emf::kMapModeAnisotropic || mapMode_ == emf::kMapModeIsotropic)
        x = (x - winOrg_.x) * vpExt_.cx / winExt_.cx + vpOrg_.x;
    else
        x = x - winOrg_.x + vpOrg_.x;
    return dstLeft_ + (x - srcLeft_) * sx_;
}

double Player::MapY(double y) const {
    if (mapMode_ == emf::kMapModeAnisotropic || mapMode_ == emf::kMapModeIsotropic)
        y = (y - winOrg_.y) * vpExt_.cy / winExt_.cy + vpOrg_.y;
    else
        y = y - winOrg_.y + vpOrg_.y;
    return dstTop_ + (y - srcTop_) * sy_;
}

// Halves round upwards on both sides of zero, 2.5 to 3 and -2.5 to -2, so neighbouring shapes keep
// meeting across the origin. The clamp comes before the cast because converting an out-of-range
// double to int is undefined.
int ToInt(double v) {
    return static_cast<int>(std::clamp(std::floor(v + 0.5), -kCoordLimit, kCoordLimit));
}

TPoint Player::Map(int x, int y) const {
    return {ToInt(MapX(x)), ToInt(MapY(y))};
}

// Normalizing is needed because negative extents mirror an axis and swap the corners.
TRect Player::MapRect(const TRect& r) const {
    TPoint a = Map(r.left, r.top);
    TPoint b = Map(r.right, r.bottom);
    return TRect{a.x, a.y, b.x, b.y}.Normalized();
}

// A size factor without direction: the absolute value removes the sign that a mirrored axis
// brings. SelectPen and SelectFont use it for widths and heights, which have no position to map.
double Player::ScaleX() const {
    bool scaled = mapMode_ == emf::kMapModeAnisotropic || mapMode_ == emf::kMapModeIsotropic;
    return std::abs(sx_ * (scaled ? static_cast<double>(vpExt_.cx) / winExt_.cx : 1.0));
}

double Player::ScaleY() const {
    bool scaled = mapMode_ == emf::kMapModeAnisotropic || mapMode_ == emf::kMapModeIsotropic;
    return std::abs(sy_ * (scaled ? static_cast<double>(vpExt_.cy) / winExt_.cy : 1.0));
}

QRect Player::Guard() const {
    // Depends on the pen selected at the moment of the call, so it must be worked out after any
    // pen change. A pen 5 wide gives a margin of 7, enough to keep edges created by clipping, and
    // their stroke, out of sight.
    int m = dc_.GetPen().GetWidth() + 2;
    return area_.adjusted(-m, -m, m, m);
}

// The one route by which Player sets a clip. The context gets the region cut to base_.
void Player::SetClip(const QRegion& region) {
    TRegion r;
    r.Impl().region = region & base_;
    dc_.SelectClipRgn(&r);
}

// Liang-Barsky: the part of a->b inside the box, false when none.
bool ClipSegment(const QRect& box, double& ax, double& ay, double& bx, double& by) {
    // t0 and t1 bound the visible part as fractions of the segment. With x limits 0 and 100, a
    // level line from -50 to 150 enters at 50/200 = 0.25 and leaves at 150/200 = 0.75, which gives
    // 0 to 100.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.left(), box.right() - ax, ay - box.top(), box.bottom() - ay};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either wholly outside it or not limited by
        // it, and dividing would be by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    // The start is copied first because ax and ay are overwritten before the end point is computed
    // from them.
    const double x0 = ax, y0 = ay;
    ax = x0 + t0 * dx;
    ay = y0 + t0 * dy;
    bx = x0 + t1 * dx;
    by = y0 + t1 * dy;
    return true;
}

// The context's current position must already be a, as the short path draws from there without
// moving.
void Player::DrawSegment(TPoint a, TPoint b) {
    QRect g = Guard();
    if (g.contains(a.x, a.y) && g.contains(b.x, b.y)) {
        dc_.LineTo(b);
        return;
    }
    double ax = a.x, ay = a.y, bx = b.x, by = b.y;
    if (ClipSegment(g, ax, ay, bx, by)) {
        dc_.MoveTo(ToInt(ax), ToInt(ay));
        dc_.LineTo(ToInt(bx), ToInt(by));
    }
    // Leaves the position at the true end, not the clipped one, so that the next line of a chain
    // starts with the right slope.
    dc_.MoveTo(b);
}

bool Player::ReadPoints(const Rec& r, std::size_t off, std::uint32_t count, bool small) {
    // Small points are two 16-bit values, 4 bytes; the others are two 32-bit values, 8 bytes.
    // Checking the total first means a false count is refused before the loop and points_ stays
    // untouched.
    const std::uint64_t bytes = std::uint64_t{count} * (small ? 4 : 8);
    if (!r.Has(off, bytes))
        return false;
    points_.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = off + i * (small ? 4u : 8u);
        points_.push_back(small ? Map(r.I16(at), r.I16(at + 2)) : Map(r.I32(at), r.I32(at + 4)));
    }
    return true;
}

// Sutherland-Hodgman against one edge of the box.
template <class Inside, class Cross>
void ClipEdge(const std::vector<TPoint>& in, std::vector<TPoint>& out, Inside inside, Cross cross) {
    // The two vectors must be different objects, since out is emptied before in is read. Each edge
    // adds its end point if that is inside, preceded by the crossing when the edge comes in; an
    // edge going out adds just the crossing. A triangle with one corner outside thus becomes four
    // points.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        TPoint a = in[i];
        TPoint b = in[(i + 1) % in.size()];
        if (inside(a) && inside(b)) {
            out.push_back(b);
        } else if (inside(a)) {
            out.push_back(cross(a, b));
        } else if (inside(b)) {
            out.push_back(cross(a, b));
            out.push_back(b);
        }
    }
}

// Draws points_ whole when it fits in the guard. Otherwise an open line is clipped segment by
// segment, and a polygon is clipped as an area so that its fill stays closed. The polygon path
// destroys the contents of points_.
void Player::DrawPoly(bool closed) {
    const int n = static_cast<int>(points_.size());
    if (n < 2)
        return;
    QRect g = Guard();
    bool inside = std::all_of(points_.begin(), points_.end(),
                              [&](const TPoint& p) { return g.contains(p.x, p.y); });
    if (inside) {
        closed ? dc_.Polygon(points_.data(), n) : dc_.Polyline(points_.data(), n);
        return;
    }
    if (!closed) {
        // Drawing a polyline must not move the current position, but the segment calls below do,
        // so it is put back.
        TPoint keep = dc_.GetCurrentPosition();
        for (int i = 0; i + 1 < n; ++i) {
            dc_.MoveTo(points_[i]);
            DrawSegment(points_[i], points_[i + 1]);
        }
        dc_.MoveTo(keep);
        return;
    }
    // ClipEdge asks for a crossing just when the two ends lie on different sides of the edge, so
    // the coordinates differ and the division is never by zero. The differences are taken as
    // doubles.
    auto crossX = [](int x) {
        return [x](TPoint a, TPoint b) {
            return TPoint{x, ToInt(a.y + (static_cast<double>(b.y) - a.y) * (x - a.x) /
                                             (static_cast<double>(b.x) - a.x))};
        };
    };
    auto crossY = [](int y) {
        return [y](TPoint a, TPoint b) {
            return TPoint{ToInt(a.x + (static_cast<double>(b.x) - a.x) * (y - a.y) /
                                          (static_cast<double>(b.y) - a.y)),
                          y};
        };
    };
    // Four passes, one per side, swap between the two buffers. The even number of passes leaves
    // the result in points_, which is what gets drawn; an added or removed pass would have to keep
    // that.
    const int l = g.left(), r = g.right(), t = g.top(), b = g.bottom();
    ClipEdge(
        points_, clipped_, [l](TPoint p) { return p.x >= l; }, crossX(l));
    ClipEdge(
        clipped_, points_, [r](TPoint p) { return p.x <= r; }, crossX(r));
    ClipEdge(
        points_, clipped_, [t](TPoint p) { return p.y >= t; }, crossY(t));
    ClipEdge(
        clipped_, points_, [b](TPoint p) { return p.y <= b; }, crossY(b));
    if (points_.size() >= 3)
        dc_.Polygon(points_.data(), static_cast<int>(points_.size()));
}

bool Player::PolyPoly(const Rec& r, bool closed) {
    // The record holds the number of polygons, the total of points, one count per polygon and then
    // all points in a row. With 2 polygons the points start at 40, and if the first has 3 points
    // the second starts at 40 + 3 * 4 = 52.
    const std::uint32_t polys = r.U32(24);
    const std::uint32_t count = r.U32(28);
    if (!r.Has(32, std::uint64_t{polys} * 4 + std::uint64_t{count} * 4))
        return false;
    std::size_t at = 32 + std::size_t{polys} * 4;
    std::uint64_t used = 0;
    for (std::uint32_t i = 0; i < polys; ++i) {
        const std::uint32_t n = r.U32(32 + i * 4);
        // The single counts may not add up to more than the total, which was the figure checked
        // against the record. This keeps the ReadPoints below within the bytes, and the 64-bit sum
        // cannot wrap.
        if (used + n > count)
            return false;
        ReadPoints(r, at + used * 4, n, true);
        DrawPoly(closed);
        used += n;
    }
    return true;
}

void Player::DrawBox(std::uint32_t type, const TRect& box) {
    TRect m = MapRect(box);
    QRect g = Guard();
    if (type == emf::kRectangle) {
        // Edges beyond the guard lie outside the visible area; bringing them in changes no
        // visible pixel.
        auto clampX = [&](int x) { return std::clamp(x, g.left(), g.right() + 1); };
        // The 1 is there because a rectangle's right and bottom are exclusive, while QRect's
        // right() and bottom() name the last pixel inside.
        auto clampY = [&](int y) { return std::clamp(y, g.top(), g.bottom() + 1); };
        dc_.Rectangle(clampX(m.left), clampY(m.top), clampX(m.right), clampY(m.bottom));
        return;
    }
    // A curve far larger than the visible area is not drawn.
    if (m.Width() > 2 * g.width() + 64 || m.Height() > 2 * g.height() + 64)
        return;
    if (!QRect(m.left, m.top, m.Width(), m.Height()).intersects(g))
        return;
    dc_.Ellipse(m);
}

void Player::DrawArc(const Rec& r) {
    TRect m = MapRect(r.Rect(8));
    QRect g = Guard();
    if (m.Width() > 2 * g.width() + 64 || m.Height() > 2 * g.height() + 64)
        return;
    // The intersection test also drops boxes without width or height.
    if (!QRect(m.left, m.top, m.Width(), m.Height()).intersects(g))
        return;
    TPoint s = Map(r.I32(24), r.I32(28));
    TPoint e = Map(r.I32(32), r.I32(36));
    dc_.Arc(m.left, m.top, m.right, m.bottom, s.x, s.y, e.x, e.y);
}

void Player::Create(std::uint32_t handle, Object object) {
    // Handles outside the table are ignored and playback continues. An occupied slot is simply
    // replaced; deletion uses this too, by storing monostate.
    if (handle > 0 && handle < objects_.size())
        objects_[handle] = std::move(object);
}

// The width is scaled on selection, not on creation, so the mapping in force at that moment
// counts. Widths 0 and 1 stay as they are; a width of 4 with scales 0.5 and 1 becomes 3.
void Player::SelectPen(const TPen& pen) {
    int w = pen.GetWidth();
    if (w > 1)
        w = std::clamp(static_cast<int>(std::lround(w * (ScaleX() + ScaleY()) / 2)), 1,
                       kMaxPenWidth);
    dc_.SelectObject(TPen(pen.GetColor(), w, pen.GetStyle()));
}

int ScaleFontSize(std::int32_t v, double scale) {
    // Zero asks for a default size in a logical font, so it must stay zero, and other values must
    // not turn into it. The sign is kept because it tells character height from cell height: -12
    // at scale 0.01 rounds to 0 and is returned as -1.
    if (v == 0)
        return 0;
    double s = std::clamp(v * scale, -double(kMaxFontHeight), double(kMaxFontHeight));
    int out = static_cast<int>(std::lround(s));
    return out == 0 ? (v < 0 ? -1 : 1) : out;
}

void Player::SelectFont(LOGFONT lf) {
    // No letter is taller than twice the picture's area.
    const int cap = std::min(kMaxFontHeight, std::max(kMaxFontFloor, 2 * area_.height()));
    lf.lfHeight = std::clamp(ScaleFontSize(lf.lfHeight, ScaleY()), -cap, cap);
    lf.lfWidth = std::clamp(ScaleFontSize(lf.lfWidth, ScaleX()), -cap, cap);
    dc_.SelectObject(TFont(lf));
}

void Player::Select(std::uint32_t handle) {
    if (handle & emf::kStockFlag) {
        const std::uint32_t index = handle & ~emf::kStockFlag;
        // Accepts the stock brushes and pens, which come first in the numbering, and the system
        // font. Other stock indexes leave the current selection alone.
        if (index <= static_cast<std::uint32_t>(NULL_PEN) || index == SYSTEM_FONT)
            dc_.SelectStockObject(static_cast<int>(index));
        return;
    }
    if (handle >= objects_.size())
        return;
    // An empty slot matches none of the types below, so selecting a deleted or never created
    // handle does nothing.
    const Object& o = objects_[handle];
    if (const auto* pen = std::get_if<TPen>(&o))
        SelectPen(*pen);
    else if (const auto* brush = std::get_if<TBrush>(&o))
        dc_.SelectObject(*brush);
    else if (const auto* font = std::get_if<LOGFONT>(&o))
        SelectFont(*font);
}

TPen PenOf(std::uint32_t style, int width, COLORREF colour) {
    // The low four bits hold the line style; the mask removes the pen type, cap and join flags.
    // Styles beyond PS_INSIDEFRAME are drawn solid.
    int s = static_cast<int>(style & 0xF);
    if (s > PS_INSIDEFRAME)
        s = PS_SOLID;
    return TPen(colour & 0xFFFFFF, std::clamp(width, 0, 1 << 16), s);
}

TBrush BrushOf(std::uint32_t style, COLORREF colour, std::uint32_t hatch) {
    // Styles other than null and hatched, and hatches out of range, fall back to a solid brush in
    // the record's colour.
    if (style == BS_NULL)
        return TBrush::Hollow();
    if (style == BS_HATCHED && hatch <= static_cast<std::uint32_t>(HS_DIAGCROSS))
        return TBrush(colour & 0xFFFFFF, static_cast<int>(hatch));
    return TBrush(colour & 0xFFFFFF);
}

LOGFONT FontOf(const Rec& r) {
    LOGFONT lf;
    // The font starts at 12, after the record's type, size and handle. Height and width are kept
    // unscaled here; SelectFont scales them on each selection.
    lf.lfHeight = r.I32(12);
    lf.lfWidth = r.I32(16);
    lf.lfEscapement = r.I32(20);
    lf.lfOrientation = r.I32(24);
    lf.lfWeight = std::clamp(r.I32(28), 0, 1000);
    lf.lfItalic = r.U8(32);
    lf.lfUnderline = r.U8(33);
    lf.lfStrikeOut = r.U8(34);
    lf.lfCharSet = r.U8(35);
    lf.lfOutPrecision = r.U8(36);
    lf.lfClipPrecision = r.U8(37);
    lf.lfQuality = r.U8(38);
    lf.lfPitchAndFamily = r.U8(39);
    for (std::size_t i = 0; i + 1 < sizeof lf.lfFaceName; ++i) {
        char16_t c = r.U16(40 + 2 * i);
        if (c == 0)
            break;
        // The face name is stored as 16-bit characters from offset 40 but kept as single bytes, so
        // a character without a Windows-1252 code becomes a question mark.
        int byte = CodePointToCp1252(c);
        lf.lfFaceName[i] = static_cast<char>(byte < 0 ? '?' : byte);
    }
    return lf;
}

bool Player::Text(const Rec& r) {
    const std::uint32_t chars = r.U32(44);
    const std::uint32_t offString = r.U32(48);
    // The full length is checked, even though at most kMaxTextChars are used, so a false count
    // still marks the record as damaged.
    if (!r.Has(offString, std::uint64_t{chars} * 2))
        return false;
    // Reads the font now selected in the context, so the conversion depends on the select records
    // played before this one.
    const LOGFONT& lf = dc_.Impl().font;
    const bool symbol = lf.lfCharSet == SYMBOL_CHARSET || std::strcmp(lf.lfFaceName, "Symbol") == 0;
    std::string bytes;
    const std::size_t n = std::min<std::size_t>(chars, kMaxTextChars);
    bytes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        char16_t c = r.U16(offString + 2 * i);
        // Symbol fonts keep their byte codes (also in the private-use copy at U+F0xx).
        int byte = symbol && (c < 0x100 || (c >= 0xF000 && c < 0xF100)) ? (c & 0xFF)
                                                                        : CodePointToCp1252(c);
        bytes.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    TPoint p = Map(r.I32(36), r.I32(40));
    // The reference point may lie outside the visible area while the letters reach into it, so the
    // test is widened by the greatest font height.
    QRect g = Guard().adjusted(-kMaxFontHeight, -kMaxFontHeight, kMaxFontHeight, kMaxFontHeight);
    if (g.contains(p.x, p.y))
        dc_.TextOut(p.x, p.y, bytes);
    return true;
}

// A device-independent bitmap of the record, or a null image when it is damaged.
QImage DecodeDib(const Rec& r, std::uint32_t offBmi, std::uint32_t cbBmi, std::uint32_t offBits,
                 std::uint32_t cbBits) {
    if (cbBmi < emf::kBitmapInfoHeaderBytes || !r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits))
        return {};
    const std::uint32_t headerSize = r.U32(offBmi);
    const std::int32_t width = r.I32(offBmi + 4);
    const std::int32_t height = r.I32(offBmi + 8);
    const std::uint16_t bitCount = r.U16(offBmi + 14);
    const std::uint32_t compression = r.U32(offBmi + 16);
    std::uint32_t colours = r.U32(offBmi + 32);
    // A negative height means the rows run from the top down. INT32_MIN has no positive
    // counterpart, so it is refused before std::abs is called.
    if (headerSize < emf::kBitmapInfoHeaderBytes || headerSize > cbBmi || width <= 0 ||
        height == 0 || height == INT32_MIN || width > 32767 || std::abs(height) > 32767)
        return {};
    const int h = std::abs(height);
    if (std::int64_t{width} * h > kMaxBitmapPixels)
        return {};
    const bool direct = bitCount == 24 || bitCount == 32;
    const bool indexed = bitCount == 1 || bitCount == 4 || bitCount == 8;
    if (!(direct || indexed) || !(compression == 0 || (compression == 3 && bitCount == 32)))
        return {};
    std::vector<QRgb> palette;
    if (indexed) {
        const std::uint32_t maxColours = 1u << bitCount;
        if (colours == 0 || colours > maxColours)
            colours = maxColours;
        const std::uint32_t palOff = offBmi + headerSize + (compression == 3 ? 12 : 0);
        if (std::uint64_t{headerSize} + colours * 4 > cbBmi)
            return {};
        // An entry is stored as blue, green, red and a spare byte. Read as a little-endian number
        // it already has QRgb's order, so just the alpha has to be set.
        for (std::uint32_t i = 0; i < colours; ++i)
            palette.push_back(0xFF000000u | (r.U32(palOff + 4 * i) & 0xFFFFFF));
        // Filled up with black so that every value a pixel can hold is a valid index, even when
        // the bitmap brings fewer colours.
        palette.resize(maxColours, 0xFF000000u);
    }
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which takes 16 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
    if (stride * h > cbBits)
        return {};
    QImage img(width, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // The image is built top row first, so for a positive height the file's last row is read
        // first.
        const std::size_t row = offBits + (height > 0 ? h - 1 - y : y) * stride;
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (direct) {
                const std::size_t at = row + static_cast<std::size_t>(x) * (bitCount / 8);
                out[x] = qRgb(r.U8(at + 2), r.U8(at + 1), r.U8(at));
                continue;
            }
            const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
            // The leftmost pixel sits in the highest bits. At 4 bits per pixel, x = 0 shifts by 4
            // and x = 1 by 0.
            const unsigned shift = 8 - bitCount - (bit % 8);
            out[x] = palette[(r.U8(row + bit / 8) >> shift) & ((1u << bitCount) - 1)];
        }
    }
    return img;
}

// bmiField is the offset of four fields in a row: the offset and size of the bitmap header, then
// the offset and size of the pixels. Decoding comes before the visibility test, so a damaged
// bitmap stops playback even where nothing of it would show.
bool Player::Bitmap(const Rec& r, std::size_t bmiField, TRect src, TRect dst, std::uint32_t rop) {
    TRect to = MapRect(dst);
    QRect visible = QRect(to.left, to.top, to.Width(), to.Height()) & area_;
    const std::uint32_t cbBmi = r.U32(bmiField + 4);
    if (cbBmi == 0) { // no source: a pattern operation with the brush
        if (!visible.isEmpty())
            dc_.PatBlt(visible.left(), visible.top(), visible.width(), visible.height(), rop);
        return true;
    }
    QImage img = DecodeDib(r, r.U32(bmiField), cbBmi, r.U32(bmiField + 8), r.U32(bmiField + 12));
    if (img.isNull())
        return false;
    if (visible.isEmpty() || src.Width() <= 0 || src.Height() <= 0)
        return true;
    // Bottom-up bitmaps count the source rectangle from their lower edge.
    const bool bottomUp = r.I32(r.U32(bmiField) + 8) > 0;
    QRectF from(src.left, bottomUp ? img.height() - src.bottom : src.top, src.Width(),
                src.Height());
    // The part of the source that lands in the visible part of the destination.
    const double fx = from.width() / to.Width(), fy = from.height() / to.Height();
    QRectF part(from.left() + (visible.left() - to.left) * fx,
                from.top() + (visible.top() - to.top) * fy, visible.width() * fx,
                visible.height() * fy);
    // Widened to whole pixels so that partly covered ones at the border are kept, then cut to the
    // image because the source rectangle may reach beyond it.
    QRect srcPixels = part.toAlignedRect() & img.rect();
    if (srcPixels.isEmpty())
        return true;
    TBitmap bitmap(1, 1);
    *bitmap.Impl().image = img.copy(srcPixels);
    TMemoryDC mem;
    mem.SelectObject(bitmap);
    dc_.StretchBlt(visible.left(), visible.top(), visible.width(), visible.height(), mem, 0, 0,
                   srcPixels.width(), srcPixels.height(), rop);
    return true;
}

QRegion Player::MapRegion(const Rec& r, std::uint32_t count) const {
    QRegion region;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The rectangles follow 16 bytes of record and 32 of region header, 16 bytes each, so the
        // second is at 64. The caller must have checked count against the record.
        TRect m = MapRect(r.Rect(48 + 16 * i));
        region |= QRect(m.left, m.top, m.Width(), m.Height()) & area_;
    }
    return region;
}

bool Player::Clip(const Rec& r) {
    const std::uint32_t size = r.U32(8);
    const std::uint32_t mode = r.U32(12);
    const QRegion current = dc_.Impl().userClip.value_or(base_);
    // No region data: copy mode resets to the base clip, and other modes leave the clip unchanged.
    if (size == 0) {
        if (mode == emf::kRgnCopy)
            SetClip(base_);
        return true;
    }
    if (size < 32 || !r.Has(16, size))
        return false;
    const std::uint32_t count = r.U32(24);
    if (std::uint64_t{count} * 16 + 32 > size)
        return false;
    if (count > kMaxClipRects)
        return true;
    QRegion region = MapRegion(r, count);
    // The combinations use the current clip, already within base_, and SetClip cuts the result
    // again, which matters for modes that can grow it.
    switch (mode) {
    case RGN_AND: SetClip(current & region); break;
    case RGN_OR: SetClip(current | region); break;
    case RGN_XOR: SetClip(current ^ region); break;
    case RGN_DIFF: SetClip(current - region); break;
    case RGN_COPY: SetClip(region); break;
    default: break;
    }
    return true;
}

bool Player::Play(std::uint32_t type, const Rec& r) {
    // This check lets the cases below read their fixed fields without testing each one. False ends
    // the playback.
    if (r.b.size() < MinSize(type))
        return false;
    switch (type) {
    case emf::kSetBkMode: dc_.SetBkMode(static_cast<int>(r.U32(8))); break;
    case emf::kSetPolyFillMode: dc_.SetPolyFillMode(static_cast<int>(r.U32(8))); break;
    case emf::kSetRop2: dc_.SetROP2(static_cast<int>(r.U32(8))); break;
    case emf::kSetTextAlign:
        // The mask keeps the bits for horizontal and vertical alignment and for updating the
        // position, and drops the rest.
        dc_.SetTextAlign(r.U32(8) & (TA_UPDATECP | TA_CENTER | TA_BASELINE));
        break;
    case emf::kSetTextColor: dc_.SetTextColor(r.U32(8) & 0xFFFFFF); break;
    case emf::kSetBkColor: dc_.SetBkColor(r.U32(8) & 0xFFFFFF); break;
    case emf::kSetMapMode: mapMode_ = r.U32(8); break;
    case emf::kSetWindowExtEx:
    case emf::kSetViewportExtEx: {
        TSize ext{r.I32(8), r.I32(12)};
        if (ext.cx != 0 && ext.cy != 0 && std::abs(ext.cx) < (1 << 30) &&
            std::abs(ext.cy) < (1 << 30))
            (type == emf::kSetWindowExtEx ? winExt_ : vpExt_) = ext;
        break;
    }
    case emf::kSetWindowOrgEx: winOrg_ = {r.I32(8), r.I32(12)}; break;
    case emf::kSetViewportOrgEx: vpOrg_ = {r.I32(8), r.I32(12)}; break;
    case emf::kSetBrushOrgEx: dc_.SetBrushOrg(Map(r.I32(8), r.I32(12))); break;
    case emf::kMoveToEx: dc_.MoveTo(Map(r.I32(8), r.I32(12))); break;
    case emf::kLineTo: {
        TPoint to = Map(r.I32(8), r.I32(12));
        DrawSegment(dc_.GetCurrentPosition(), to);
        break;
    }
    case emf::kSetPixelV: {
        // The pixel whose centre the picture's pixel centre lands in.
        TPoint p{ToInt(std::floor(MapX(r.I32(8) + 0.5))), ToInt(std::floor(MapY(r.I32(12) + 0.5)))};
        if (area_.contains(p.x, p.y))
            dc_.SetPixel(p.x, p.y, r.U32(16) & 0xFFFFFF);
        break;
    }
    case emf::kIntersectClipRect:
    case emf::kExcludeClipRect: {
        TRect m = MapRect(r.Rect(8));
        QRegion rect(QRect(m.left, m.top, m.Width(), m.Height()) & area_);
        QRegion current = dc_.Impl().userClip.value_or(base_);
        SetClip(type == emf::kIntersectClipRect ? current & rect : current - rect);
        break;
    }
    case emf::kExtSelectClipRgn: return Clip(r);
    case emf::kCreatePen: Create(r.U32(8), PenOf(r.U32(12), r.I32(16), r.U32(24))); break;
    case emf::kExtCreatePen: {
        const std::uint32_t style = r.U32(28);
        // A cosmetic pen is one pixel wide whatever width the record gives, so the field is read
        // for geometric pens alone.
        const bool geometric = (style & 0x00010000u) != 0;
        TPen pen = r.U32(36) == BS_NULL ? PenOf(PS_NULL, 1, 0)
                                        : PenOf(style, geometric ? r.I32(32) : 1, r.U32(40));
        Create(r.U32(8), pen);
        break;
    }
    case emf::kCreateBrushIndirect:
        Create(r.U32(8), BrushOf(r.U32(12), r.U32(16), r.U32(20)));
        break;
    case emf::kExtCreateFontIndirectW: Create(r.U32(8), FontOf(r)); break;
    case emf::kSelectObject: Select(r.U32(8)); break;
    case emf::kDeleteObject: Create(r.U32(8), std::monostate{}); break;
    case emf::kRectangle:
    case emf::kEllipse: DrawBox(type, r.Rect(8)); break;
    case emf::kArc: DrawArc(r); break;
    case emf::kPolyline16:
    case emf::kPolygon16:
    case emf::kPolyline:
    case emf::kPolygon: {
        const bool small = type == emf::kPolyline16 || type == emf::kPolygon16;
        if (!ReadPoints(r, 28, r.U32(24), small))
            return false;
        DrawPoly(type == emf::kPolygon16 || type == emf::kPolygon);
        break;
    }
    case emf::kPolyPolyline16:
    case emf::kPolyPolygon16: return PolyPoly(r, type == emf::kPolyPolygon16);
    case emf::kExtTextOutW: return Text(r);
    case emf::kStretchDIBits:
        return Bitmap(r, 48, RectAt(r.I32(32), r.I32(36), r.I32(40), r.I32(44)),
                      RectAt(r.I32(24), r.I32(28), r.I32(72), r.I32(76)), r.U32(68));
    case emf::kBitBlt:
        // A plain copy has no source size of its own, so the destination's width and height serve
        // for both rectangles.
        return Bitmap(r, 84, RectAt(r.I32(44), r.I32(48), r.I32(32), r.I32(36)),
                      RectAt(r.I32(24), r.I32(28), r.I32(32), r.I32(36)), r.U32(40));
    default: break; // records without a visible effect here are skipped
    }
    return true;
}

} // namespace

std::optional<EmfHeader> ReadEmfHeader(std::span<const std::uint8_t> bits) {
    Rec r{bits};
    if (!r.Has(0, emf::kHeaderMinSize) || r.U32(0) != emf::kHeader || r.U32(40) != emf::kSignature)
        return std::nullopt;
    EmfHeader h;
    h.headerSize = r.U32(4);
    h.bounds = r.Rect(8);
    h.frame = r.Rect(24);
    h.bytes = r.U32(48);
    h.handles = r.U16(56);
    h.descriptionChars = r.U32(60);
    h.descriptionOffset = r.U32(64);
    h.devicePixels = {r.I32(72), r.I32(76)};
    h.deviceMillimetres = {r.I32(80), r.I32(84)};
    // Ensures that the first record starts within both the data and the stated file length, which
    // PlayEmf relies on when it starts at headerSize.
    if (h.headerSize < emf::kHeaderMinSize || h.headerSize % 4 != 0 || !r.Has(0, h.headerSize) ||
        h.bytes < h.headerSize)
        return std::nullopt;
    // A description that does not lie inside the header is not there.
    if (h.descriptionOffset < emf::kHeaderMinSize ||
        std::uint64_t{h.descriptionOffset} + std::uint64_t{h.descriptionChars} * 2 > h.headerSize)
        h.descriptionChars = h.descriptionOffset = 0;
    return h;
}

bool PlayEmf(std::span<const std::uint8_t> bits, const EmfHeader& header, TDC& dc,
             const TRect& rect) {
    // Records are read up to the shorter of the real data and the length stated in the header.
    const std::size_t end = std::min<std::size_t>(bits.size(), header.bytes);
    // Must come before the Player, whose constructor already changes the context.
    SavedState saved(dc);
    Player player(dc, header, rect);
    bool sound = false;
    for (std::size_t at = header.headerSize; at + 8 <= end;) {
        Rec head{bits.subspan(at, 8)};
        const std::uint32_t type = head.U32(0);
        const std::uint32_t size = head.U32(4);
        // A size under 8 could stop the loop from advancing, and one past the end would make
        // subspan invalid. The subtraction cannot go below zero, because the loop condition keeps
        // at below end.
        if (size < 8 || size % 4 != 0 || size > end - at)
            break;
        if (type == emf::kEof) {
            sound = true;
            break;
        }
        if (!player.Play(type, Rec{bits.subspan(at, size)}))
            break;
        at += size;
    }
    // Reached on every way out of the loop. What a damaged picture drew before the break stays on
    // the context; the false result tells the caller that no end record was reached.
    saved.Restore(dc);
    return sound;
}

} // namespace detail
