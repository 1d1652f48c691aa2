/*
 * Implements the drawing contexts on top of a DCImpl, which holds the selected objects, the target
 * image and the clip. A drawing call passes through three steps: the recorder takes it if there is
 * one, the detail functions draw it, and the box it may have touched is marked. The concrete
 * contexts at the end differ mainly in the target they put into the DCImpl before the base
 * constructor runs. Clip tests read rectangles cached by UpdateClip, so a change of target, system
 * clip or user clip has to be followed by that call.
 */
#include "platform/DC.h"
#include "platform/DeviceShapes.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/System.h"
#include "platform/Window.h"
#include "platform/detail/Colour.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/EmfFormat.h"
#include "platform/detail/EmfRecorder.h"
#include "platform/detail/GdiImpl.h"
#include "platform/detail/ScreenFlush.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

// ---------------------------------------------------------------- DCImpl

DCImpl::DCImpl() : font(DefaultFont()) {}

// Intersects the surface with the system clip and the user clip. A clip that is not set limits
// nothing, while one that is set to an empty region leaves nothing to draw on.
QRegion DCImpl::EffectiveClip() const {
    QRegion r(LogicalRect());
    if (systemClip)
        r &= *systemClip;
    if (userClip)
        r &= *userClip;
    return r;
}

// Rebuilds the state derived from the target and the clips. The two lists run in parallel: each
// entry of deviceClip is the entry of clipRects at the same index, converted by ToDevice.
void DCImpl::UpdateClip() {
    grid = target ? GridOf(*target) : PixelGrid{};
    clipRects.clear();
    deviceClip.clear();
    QRegion r = EffectiveClip();
    for (const QRect& rect : r) {
        clipRects.push_back(rect);
        deviceClip.push_back(ToDevice(rect));
    }
}

// Reads the cached rectangles, not the regions, so it answers for the state at the last
// UpdateClip. With an empty list every pixel is outside.
bool DCImpl::InClip(int x, int y) const {
    for (const QRect& r : clipRects)
        if (r.contains(x, y))
            return true;
    return false;
}

// ---------------------------------------------------------------- marking

namespace {

// Beyond the points a pen may reach (wide pens, caps).
int PenMargin(const DCImpl& dc) {
    // The whole width is more than the half that lies on either side of a line: a pen of width 5
    // gives a margin of 6.
    return dc.pen.GetWidth() + 1;
}

// Coordinates may reach the ends of int: the box is kept well inside them, which still covers
// every surface.
int Bounded(long long v) {
    // Two bounded edges lie at most 2^30 apart, so the width and height of the resulting QRect
    // still fit an int.
    constexpr long long kReach = 1 << 29;
    return static_cast<int>(std::clamp(v, -kReach, kReach));
}

// Takes the corners in any order and includes both of them. The sums are made in long long so that
// a margin cannot overflow at the ends of int. For example (10, 5), (3, 8) with margin 2 gives the
// box from (1, 3) to (12, 10).
QRect BoxOf(long long left, long long top, long long right, long long bottom, long long margin) {
    return QRect(
        QPoint(Bounded(std::min(left, right) - margin), Bounded(std::min(top, bottom) - margin)),
        QPoint(Bounded(std::max(left, right) + margin), Bounded(std::max(top, bottom) + margin)));
}

// Where text drawn at (x, y) may reach, with the alignment and escapement of the context.
QRect TextBounds(const DCImpl& dc, int x, int y, std::string_view text) {
    const TSize size = TextExtent(dc, text);
    if (dc.font.lfEscapement != 0) {
        // Rotated text may run in any direction from its origin. Width plus height is never less
        // than the diagonal, so this reach covers every angle: an extent of 100 x 16 gives 117 to
        // each side.
        const int reach = size.cx + size.cy + 1;
        return BoxOf(x, y, x, y, reach);
    }
    long long left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so the masked value has to be compared as a whole,
    // not tested bit by bit. The extra pixel makes up for halving an odd width; it is added back
    // on the right edge below.
    if ((dc.textAlign & TA_CENTER) == TA_CENTER)
        left -= size.cx / 2 + 1;
    else if ((dc.textAlign & TA_CENTER) == TA_RIGHT)
        left -= size.cx;
    long long top = y;
    // For baseline text the full height is taken off instead of the ascent, and the box is then
    // two heights tall, so that the descent is inside as well. With y = 50 and a height of 16 it
    // spans 34 to 66 before the margin of 1.
    if ((dc.textAlign & TA_BASELINE) == TA_BASELINE || (dc.textAlign & TA_BASELINE) == TA_BOTTOM)
        top -= size.cy;
    return BoxOf(left, top, left + 1LL + size.cx, top + 2LL * size.cy, 1);
}

} // namespace

// ---------------------------------------------------------------- TDC

TDC::TDC(std::unique_ptr<DCImpl> impl) : impl_(std::move(impl)) {
    // The clip is computed from the target, so the functions that build a DCImpl set the target
    // before they pass it here.
    impl_->UpdateClip();
}

TDC::~TDC() = default;

// Like the other attribute setters, returns the previous value, so that a caller can put it back
// afterwards.
COLORREF TDC::SetTextColor(COLORREF c) {
    return std::exchange(impl_->textColour, c);
}
COLORREF TDC::GetTextColor() const {
    return impl_->textColour;
}
COLORREF TDC::SetBkColor(COLORREF c) {
    return std::exchange(impl_->bkColour, c);
}
COLORREF TDC::GetBkColor() const {
    return impl_->bkColour;
}
// Any value other than TRANSPARENT is stored as OPAQUE, so the drawing code meets only these two
// modes.
int TDC::SetBkMode(int mode) {
    return std::exchange(impl_->bkMode, mode == TRANSPARENT ? TRANSPARENT : OPAQUE);
}
int TDC::GetBkMode() const {
    return impl_->bkMode;
}

int TDC::SetROP2(int rop2) {
    // A code out of range changes nothing. The 0 returned is not a valid raster operation, so it
    // cannot be mistaken for a previous value.
    if (rop2 < R2_BLACK || rop2 > R2_WHITE)
        return 0;
    return std::exchange(impl_->rop2, rop2);
}

int TDC::GetROP2() const {
    return impl_->rop2;
}
UINT TDC::SetTextAlign(UINT flags) {
    return std::exchange(impl_->textAlign, flags);
}
UINT TDC::GetTextAlign() const {
    return impl_->textAlign;
}
int TDC::SetPolyFillMode(int mode) {
    return std::exchange(impl_->fillMode, mode == WINDING ? WINDING : ALTERNATE);
}
TPoint TDC::SetBrushOrg(const TPoint& origin) {
    return std::exchange(impl_->brushOrg, origin);
}

void TDC::SelectObject(const TPen& pen) {
    impl_->pen = pen;
}
void TDC::SelectObject(const TBrush& brush) {
    impl_->brush = brush;
}
// The context keeps the LOGFONT description; GetTextMetrics makes a QFont from it with the
// context's own resolution.
void TDC::SelectObject(const TFont& font) {
    impl_->font = font.GetObject();
}

// An index not listed here leaves the selection as it is.
void TDC::SelectStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH: impl_->brush = TBrush(RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: impl_->brush = TBrush(RGB(192, 192, 192)); break;
    case GRAY_BRUSH: impl_->brush = TBrush(RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: impl_->brush = TBrush(RGB(64, 64, 64)); break;
    case BLACK_BRUSH: impl_->brush = TBrush(RGB(0, 0, 0)); break;
    case NULL_BRUSH: impl_->brush = TBrush::Hollow(); break;
    case WHITE_PEN: impl_->pen = TPen(RGB(255, 255, 255)); break;
    case BLACK_PEN: impl_->pen = TPen(RGB(0, 0, 0)); break;
    case NULL_PEN: impl_->pen = TPen(RGB(0, 0, 0), 1, PS_NULL); break;
    case SYSTEM_FONT: impl_->font = DefaultFont(); break;
    default: break;
    }
}

// Selects the default black pen, not the one that was selected before. Code that must keep its
// caller's pen has to save it with GetPen; the brush and the font work the same way.
void TDC::RestorePen() {
    impl_->pen = TPen(RGB(0, 0, 0));
}
void TDC::RestoreBrush() {
    impl_->brush = TBrush(RGB(255, 255, 255));
}
void TDC::RestoreFont() {
    impl_->font = DefaultFont();
}

void TDC::RestoreObjects() {
    RestorePen();
    RestoreBrush();
    RestoreFont();
}

TPen TDC::GetPen() const {
    return impl_->pen;
}
TBrush TDC::GetBrush() const {
    return impl_->brush;
}
LOGFONT TDC::GetFont() const {
    return impl_->font;
}

bool TDC::MoveTo(int x, int y) {
    impl_->pos = {x, y};
    // A new start point also resets the position in the pen's style. LineTo does not reset it
    // here.
    impl_->stylePos = 0;
    return true;
}

TPoint TDC::GetCurrentPosition() const {
    return impl_->pos;
}

bool TDC::LineTo(int x, int y) {
    if (impl_->recorder)
        impl_->recorder->LineTo(*impl_, impl_->pos, {x, y});
    DrawLine(*impl_, impl_->pos, {x, y});
    if (impl_->Marks())
        impl_->Mark(BoxOf(impl_->pos.x, impl_->pos.y, x, y, PenMargin(*impl_)));
    // The position moves only at the end, because the recorder, the drawing and the marked box all
    // need the old one as the start of the line.
    impl_->pos = {x, y};
    return true;
}

bool TDC::Polyline(const TPoint* points, int count) {
    // Bad arguments are refused before anything is recorded or drawn. The current position is
    // neither used nor moved here.
    if (!points || count < 2)
        return false;
    if (impl_->recorder)
        impl_->recorder->Poly(*impl_, points, count, false);
    DrawPolyline(*impl_, points, count);
    if (impl_->Marks())
        impl_->Mark(BoundsOf(points, count, PenMargin(*impl_)));
    return true;
}

bool TDC::DevicePolyline(const TPoint* points, int count) {
    const PixelGrid& grid = impl_->Grid();
    // Device points and pixels coincide here, so Polyline does the whole job, including the check
    // of the arguments.
    if (grid.num == 1)
        return Polyline(points, count);
    const double s = grid.Ratio();
    if (!points || count < 2)
        return false;
    if (impl_->recorder) {
        // A recording keeps pixels: the nearest ones.
        std::vector<TPoint> near(points, points + count);
        // Rounds a copy, so the drawing below still gets the fine points. At ratio 1.5 a device x
        // of 10 is recorded as pixel 7 (6.67); halves round away from zero, so at ratio 2 a device
        // x of 5 becomes 3.
        for (TPoint& p : near)
            p = {int(std::lround(double(p.x) / s)), int(std::lround(double(p.y) / s))};
        impl_->recorder->Poly(*impl_, near.data(), count, false);
    }
    DrawDevicePolyline(*impl_, points, count);
    if (impl_->Marks()) {
        // The bounds are taken without a margin because they are in device pixels, while the pen's
        // margin is in pixels. They are converted first and widened afterwards, with one more
        // pixel for the rounding.
        const QRect b = BoundsOf(points, count, 0);
        const int margin = PenMargin(*impl_) + 1;
        impl_->Mark(BoxOf(grid.PixelOf(b.left()), grid.PixelOf(b.top()), grid.PixelOf(b.right()),
                          grid.PixelOf(b.bottom()), margin));
    }
    return true;
}

// Follows the same steps as TDC::DevicePolyline, but reaches the context through Impl() and
// records the points as a closed figure.
bool DevicePolygon(TDC& dc, const TPoint* points, int count) {
    DCImpl& impl = dc.Impl();
    const PixelGrid& grid = impl.Grid();
    if (grid.num == 1)
        return dc.Polygon(points, count);
    if (!points || count < 2)
        return false;
    if (impl.recorder) {
        // A recording keeps pixels: the nearest ones.
        const double s = grid.Ratio();
        std::vector<TPoint> near(points, points + count);
        for (TPoint& p : near)
            p = {int(std::lround(double(p.x) / s)), int(std::lround(double(p.y) / s))};
        impl.recorder->Poly(impl, near.data(), count, true);
    }
    DrawDevicePolygon(impl, points, count);
    if (impl.Marks()) {
        const QRect b = BoundsOf(points, count, 0);
        const int margin = PenMargin(impl) + 1;
        impl.Mark(BoxOf(grid.PixelOf(b.left()), grid.PixelOf(b.top()), grid.PixelOf(b.right()),
                        grid.PixelOf(b.bottom()), margin));
    }
    return true;
}

bool TDC::Polygon(const TPoint* points, int count) {
    // Two points are enough to pass, as for Polyline; the flag given to the recorder is what tells
    // the closed figure from the open one.
    if (!points || count < 2)
        return false;
    if (impl_->recorder)
        impl_->recorder->Poly(*impl_, points, count, true);
    DrawPolygon(*impl_, points, count);
    if (impl_->Marks())
        impl_->Mark(BoundsOf(points, count, PenMargin(*impl_)));
    return true;
}

bool TDC::Rectangle(int left, int top, int right, int bottom) {
    if (impl_->recorder)
        impl_->recorder->Box(*impl_, emf::kRectangle, {left, top, right, bottom});
    DrawRectangle(*impl_, {left, top, right, bottom});
    // BoxOf sorts the corners, so a rectangle given with its corners reversed is marked as well.
    // The marked box includes right and bottom, which lie just outside the drawn shape.
    impl_->Mark(BoxOf(left, top, right, bottom, PenMargin(*impl_)));
    return true;
}

bool TDC::Ellipse(int left, int top, int right, int bottom) {
    if (impl_->recorder)
        impl_->recorder->Box(*impl_, emf::kEllipse, {left, top, right, bottom});
    DrawEllipse(*impl_, {left, top, right, bottom});
    impl_->Mark(BoxOf(left, top, right, bottom, PenMargin(*impl_)));
    return true;
}

bool TDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
              int yEnd) {
    if (impl_->recorder)
        impl_->recorder->Arc(*impl_, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd});
    DrawArc(*impl_, {left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd});
    // Marks the box of the whole ellipse, however short the arc is.
    impl_->Mark(BoxOf(left, top, right, bottom, PenMargin(*impl_)));
    return true;
}

COLORREF TDC::SetPixel(int x, int y, COLORREF colour) {
    // Recorded before the validity and clip tests, so a pixel enters the recording even when there
    // is no surface to set it on.
    if (impl_->recorder)
        impl_->recorder->SetPixel(*impl_, x, y, colour);
    // A recording context reports success although nothing was drawn. The mask removes the top
    // byte of the colour: 0x02FF8040 is returned as 0x00FF8040.
    if (!impl_->Valid() || !impl_->InClip(x, y))
        return impl_->recorder ? colour & 0xFFFFFF : CLR_INVALID;
    SetPixelRaw(*impl_, x, y, ToRgb(colour));
    impl_->Mark(QRect(x, y, 1, 1));
    return colour & 0xFFFFFF;
}

COLORREF TDC::GetPixel(int x, int y) const {
    // The clip limits reading too: a pixel that exists on the surface but lies outside the clip
    // gives CLR_INVALID.
    if (!impl_->Valid() || !impl_->InClip(x, y))
        return CLR_INVALID;
    return FromRgb(ReadPixel(*impl_, x, y));
}

bool TDC::FillRect(const TRect& r, const TBrush& brush) {
    TRect n = r.Normalized();
    QRect rect(n.left, n.top, n.Width(), n.Height());
    if (impl_->recorder)
        impl_->recorder->PatBlt(*impl_, rect, brush, PATCOPY);
    // 0xF0 is the ternary code of PATCOPY, the same value PatBlt gets from its rop. The brush is
    // passed along directly, so the selected one stays as it is.
    PatternBlt(*impl_, rect, brush, 0xF0);
    impl_->Mark(rect);
    return true;
}

bool TDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    // A negative width or height is turned round, so that the area extends to the left of or above
    // the given point.
    QRect r = QRect(x, y, width, height).normalized();
    if (impl_->recorder)
        impl_->recorder->PatBlt(*impl_, r, impl_->brush, rop);
    // The ternary code sits in bits 16 to 23 of a raster operation: PATCOPY, 0x00F00021, gives
    // 0xF0.
    PatternBlt(*impl_, r, impl_->brush, static_cast<std::uint8_t>(rop >> 16));
    impl_->Mark(r);
    return true;
}

bool TDC::BitBlt(int x, int y, int width, int height, const TDC& source, int xSrc, int ySrc,
                 DWORD rop) {
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

bool TDC::StretchBlt(int x, int y, int width, int height, const TDC& source, int xSrc, int ySrc,
                     int widthSrc, int heightSrc, DWORD rop) {
    // Unlike PatBlt, negative sizes are refused and not turned round, so there is no mirrored
    // copy. The test comes before the recorder, which therefore gets only blocks with a positive
    // size.
    if (width <= 0 || height <= 0 || widthSrc <= 0 || heightSrc <= 0)
        return false;
    auto code = static_cast<std::uint8_t>(rop >> 16);
    if (impl_->recorder)
        impl_->recorder->StretchBlt(*impl_, QRect(x, y, width, height), source.Impl(),
                                    QRect(xSrc, ySrc, widthSrc, heightSrc), rop);
    BlockBlt(*impl_, QRect(x, y, width, height), source.Impl(),
             QRect(xSrc, ySrc, widthSrc, heightSrc), code);
    impl_->Mark(QRect(x, y, width, height));
    return true;
}

bool TDC::TextOut(int x, int y, std::string_view text) {
    if (impl_->recorder)
        impl_->recorder->TextOut(*impl_, x, y, text);
    DrawText(*impl_, x, y, text);
    // The test saves measuring the text when nothing collects the marks.
    if (impl_->Marks())
        impl_->Mark(TextBounds(*impl_, x, y, text));
    return true;
}

bool TDC::TextOut(int x, int y, const char* text, int count) {
    if (!text)
        return false;
    // A negative count means that the text ends at its zero byte. A count of 0 draws an empty text
    // and still returns true.
    return TextOut(x, y,
                   count < 0 ? std::string_view(text)
                             : std::string_view(text, static_cast<std::size_t>(count)));
}

TSize TDC::GetTextExtent(std::string_view text) const {
    return TextExtent(*impl_, text);
}

bool TDC::GetTextMetrics(TEXTMETRIC& tm) const {
    QFont f = MakeQFont(impl_->font, impl_->dpiY);
    QFontMetrics fm(f);
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = fm.ascent() + fm.descent();
    // The part of the height beyond the font's nominal size: an ascent of 12 and a descent of 4
    // with a pixel size of 13 give 3. It is kept from going negative for fonts lower than their
    // size.
    tm.tmInternalLeading = std::max(0, tm.tmHeight - f.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    // A weight of 0 in a LOGFONT means that none was asked for, so the normal weight is reported.
    tm.tmWeight = impl_->font.lfWeight == 0 ? FW_NORMAL : impl_->font.lfWeight;
    return true;
}

int TDC::SelectClipRgn(const TRegion* region) {
    if (region)
        impl_->userClip = region->Impl().region;
    else
        impl_->userClip.reset();
    if (impl_->recorder)
        impl_->recorder->SelectClip(impl_->userClip);
    impl_->UpdateClip();
    // The kind describes the clip in effect, after the surface and the system clip have cut it,
    // which may differ from the kind of the region passed in.
    return RegionKind(impl_->EffectiveClip());
}

int TDC::IntersectClipRect(const TRect& r) {
    QRegion add(r.left, r.top, r.Width(), r.Height());
    // Without a user clip the rectangle becomes the clip. An empty rectangle makes an empty
    // region, which is still a clip that is set and so stops all drawing until SelectClipRgn
    // changes it.
    impl_->userClip = impl_->userClip ? (*impl_->userClip & add) : add;
    if (impl_->recorder)
        impl_->recorder->ClipRect(emf::kIntersectClipRect, r);
    impl_->UpdateClip();
    return RegionKind(impl_->EffectiveClip());
}

int TDC::GetClipBox(TRect& rect) const {
    QRegion clip = impl_->EffectiveClip();
    QRect b = clip.boundingRect();
    // QRect counts its last pixel in, TRect leaves it out, hence the + 1: a clip of columns 0 to
    // 99 gives a right edge of 100. An empty clip gives a rectangle of zeros.
    rect = b.isEmpty() ? TRect{} : TRect{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    return RegionKind(clip);
}

int TDC::GetDeviceCaps(int index) const {
    bool printer = impl_->kind == DCImpl::Kind::Printer;
    // Only this one index is special for a metafile; its other capabilities are those worked out
    // below.
    if (index == TECHNOLOGY && impl_->kind == DCImpl::Kind::Metafile)
        return DT_METAFILE;
    QRect logical = impl_->LogicalRect();
    // Only a printer with a surface reports the size of that surface. Window and memory contexts
    // report the screen, whatever the size of their target; GetSurfaceSize gives that.
    TSize res = printer && impl_->target
                    ? TSize(logical.width(), logical.height())
                    : TSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    switch (index) {
    case TECHNOLOGY: return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES: return res.cx;
    case VERTRES: return res.cy;
    // Millimetres, with 25.4 per inch kept in whole numbers as 254 over 10: 1920 pixels at 96 dpi
    // give 1920 * 254 / 960 = 508.
    case HORZSIZE: return MulDiv(res.cx, 254, impl_->dpiX * 10);
    case VERTSIZE: return MulDiv(res.cy, 254, impl_->dpiY * 10);
    case LOGPIXELSX: return impl_->dpiX;
    case LOGPIXELSY: return impl_->dpiY;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    // Counts the unprintable margin once on each side, so both sides are taken as equal: 4760
    // printable pixels with an offset of 100 make 4960.
    case PHYSICALWIDTH: return res.cx + 2 * impl_->physicalOffset.cx;
    case PHYSICALHEIGHT: return res.cy + 2 * impl_->physicalOffset.cy;
    case PHYSICALOFFSETX: return impl_->physicalOffset.cx;
    case PHYSICALOFFSETY: return impl_->physicalOffset.cy;
    default: return 0;
    }
}

TSize TDC::GetSurfaceSize() const {
    QRect logical = impl_->LogicalRect();
    return TSize(logical.width(), logical.height());
}

double TDC::PixelRatio() const {
    return impl_->Grid().Ratio();
}

bool TDC::IsValid() const {
    return impl_->Valid() || impl_->recorder;
}

// ---------------------------------------------------------------- kinds

namespace {

std::unique_ptr<DCImpl> WindowContext(TWindow& window) {
    auto impl = std::make_unique<DCImpl>();
    impl->kind = DCImpl::Kind::Window;
    impl->target = window.Impl().surface;
    return impl;
}

std::unique_ptr<DCImpl> MemoryContext() {
    auto impl = std::make_unique<DCImpl>();
    impl->kind = DCImpl::Kind::Memory;
    impl->ownBitmap = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything can read it.
    impl->ownBitmap->fill(Qt::black);
    // The context keeps the image under both names: target changes when a bitmap is selected,
    // ownBitmap stays so that RestoreBitmap can return to it.
    impl->target = impl->ownBitmap;
    return impl;
}

} // namespace

TClientDC::TClientDC(TWindow& window) : TDC(WindowContext(window)), window_(&window) {
    StartMarking(*impl_, window.GetHandle());
}

TClientDC::~TClientDC() {
    // A context that marks has its own way to the screen, and EndMarking closes it. Otherwise the
    // whole client area is asked to repaint.
    if (impl_->Marks()) {
        EndMarking(*impl_);
        return;
    }
    // The window may have lost its handle while the context lived, so the handle is looked up
    // before the client is touched. The TWindow object itself must outlive the context, since
    // window_ is used here.
    if (TWindow::FromHandle(window_->GetHandle()) && window_->Impl().client)
        window_->Impl().client->update();
}

void TClientDC::Flush() {
    FlushMarked(*impl_);
}

TMemoryDC::TMemoryDC() : TDC(MemoryContext()) {}

TMemoryDC::TMemoryDC(const TDC& compatible) : TDC(MemoryContext()) {
    // Only the resolution is taken over, so that fonts come out at the same size. The target stays
    // the context's own small bitmap until another is selected.
    impl_->dpiX = compatible.Impl().dpiX;
    impl_->dpiY = compatible.Impl().dpiY;
}

TMemoryDC::~TMemoryDC() = default;

void TMemoryDC::SelectObject(TBitmap& bitmap) {
    impl_->target = bitmap.Impl().image;
    // Without this the clip would still be that of the previous target, at first a single pixel,
    // and SetPixel would refuse everything else. A user clip set earlier stays in force on the new
    // bitmap.
    impl_->UpdateClip();
}

void TMemoryDC::RestoreBitmap() {
    impl_->target = impl_->ownBitmap;
    impl_->UpdateClip();
}

// Sets no target, so this context serves for metrics and measuring.
TScreenDC::TScreenDC() : TDC(std::make_unique<DCImpl>()) {}

TPaintDC::TPaintDC(TWindow& window, const QRegion& region) : TDC(WindowContext(window)) {
    impl_->systemClip = region;
    // The base constructor has already computed the clip without the paint region, so it is
    // computed again. The region is kept apart from the user clip: SelectClipRgn with null removes
    // only the latter and cannot widen the drawing beyond the area being painted.
    impl_->UpdateClip();
}
