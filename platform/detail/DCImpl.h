#pragma once
// Platform-internal state of a device context and the pixel engine behind it.
#include <QFont>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/detail/PixelGrid.h"

class QPainter;

namespace detail {

class DrawingSink;

struct DCImpl {
    enum class Kind { Window, Memory, Screen, Printer, Metafile };
    Kind kind = Kind::Screen;
    std::shared_ptr<QImage> target;    // what is drawn on; null for the screen context
    std::shared_ptr<QImage> ownBitmap; // the memory context's initial 1 x 1 bitmap
    int dpiX = 96;
    int dpiY = 96;
    TSize physicalOffset; // printers: unprintable margin in pixels
    // What gets every drawing operation besides the pixels (owned by the context): the
    // metafile context's recording, the printer's page painter. A metafile context's area in the
    // reference device's pixels stands in for a surface.
    DrawingSink* recorder = nullptr;
    QRect recordArea;
    // Client contexts taken outside a paint: the window whose surface they draw on, and the
    // area drawn there since it was last flushed to the screen (logical pixels).
    HWND markedWindow = nullptr;
    QRect drawn;

    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int fillMode = ALTERNATE;
    TPoint brushOrg;
    TPoint pos;
    int stylePos = 0; // distance drawn into the pen's dash pattern since the last MoveTo

    TPen pen{RGB(0, 0, 0), 1, PS_SOLID};
    TBrush brush{RGB(255, 255, 255)};
    LOGFONT font;

    std::optional<QRegion> systemClip; // the part of a window that a paint may change
    std::optional<QRegion> userClip;
    std::vector<QRect> clipRects;  // effective clip within the target, rebuilt on change
    std::vector<QRect> deviceClip; // the same in device pixels

    DCImpl();
    void UpdateClip();
    QRegion EffectiveClip() const;
    bool Valid() const { return target && !target->isNull(); }
    // Device pixels per logical pixel of the target (high-density screens). Drawing code works
    // in logical pixels, each covering a block of device pixels (Grid()); lines, curves and text
    // are drawn in the device's pixels with pens as heavy as a pixel.
    const PixelGrid& Grid() const { return grid; }
    PixelGrid grid; // cached by UpdateClip, which runs whenever the target changes
    QRect LogicalRect() const {
        return target ? QRect(0, 0, grid.LogicalExtent(target->width()),
                              grid.LogicalExtent(target->height()))
                      : recordArea;
    }
    QRect DeviceRect() const {
        return target ? QRect(0, 0, target->width(), target->height()) : QRect();
    }
    // The device pixels of a logical rectangle.
    QRect ToDevice(const QRect& r) const {
        const auto x = grid.From(r.x()), y = grid.From(r.y());
        return {int(x), int(y), int(grid.From(std::int64_t{r.x()} + r.width()) - x),
                int(grid.From(std::int64_t{r.y()} + r.height()) - y)};
    }
    bool InClip(int x, int y) const;
    bool Marks() const { return markedWindow != nullptr; }
    void Mark(const QRect& r) {
        if (markedWindow)
            drawn |= r;
    }
};

// ---- raster operations on 0x00RRGGBB values ----
std::uint32_t Rop2(int rop2, std::uint32_t pen, std::uint32_t dst);
std::uint32_t Rop3(std::uint8_t code, std::uint32_t pat, std::uint32_t src, std::uint32_t dst);

// ---- shapes (current pen, brush and raster operation of the context) ----
// The dash pattern of a one-pixel pen of the style, in pixels: on, off, on, off ... (empty for
// solid lines).
std::span<const int> DashPattern(int style);
void DrawLine(DCImpl& dc, TPoint a, TPoint b);
void DrawPolyline(DCImpl& dc, const TPoint* pts, int n);
// A polyline whose points are in the target's device pixels: at ratio s it draws at p * s what a
// logical polyline draws at p, and in between in steps of device pixels.
void DrawDevicePolyline(DCImpl& dc, const TPoint* pts, int n);
void DrawRectangle(DCImpl& dc, TRect r);
void DrawEllipse(DCImpl& dc, TRect r);
void DrawPolygon(DCImpl& dc, const TPoint* pts, int n);
// A polygon whose corners are in the target's device pixels.
void DrawDevicePolygon(DCImpl& dc, const TPoint* pts, int n);
void DrawArc(DCImpl& dc, TRect box, TPoint start, TPoint end);
void SetPixelRaw(DCImpl& dc, int x, int y, std::uint32_t rgb);
// The box around the points, widened by the margin on every side.
QRect BoundsOf(const TPoint* pts, int n, int margin);

// Reads the logical pixel (top-left device pixel of its block) as 0x00RRGGBB.
std::uint32_t ReadPixel(const DCImpl& dc, int x, int y);
// A surface image of a logical size at a pixel ratio.
QImage MakeSurface(int width, int height, double ratio);
// The grid of an image's device pixel ratio, and its logical size.
inline PixelGrid GridOf(const QImage& image) {
    return PixelGrid::ForRatio(image.devicePixelRatio());
}

// ---- blocks ----
// Pattern (brush) with a ternary raster operation over the rectangle.
void PatternBlt(DCImpl& dc, QRect r, const TBrush& brush, std::uint8_t rop);
void BlockBlt(DCImpl& dst, QRect dstRect, const DCImpl& src, QRect srcRect, std::uint8_t rop);

// ---- text ----
QFont MakeQFont(const LOGFONT& lf, int dpiY);
QString TextForFont(const LOGFONT& lf, std::string_view bytes);
void DrawText(DCImpl& dc, int x, int y, std::string_view text);
// The text as DrawText sets it, on any painter (whose transform maps the context's pixels).
void PaintText(QPainter& p, const DCImpl& dc, int x, int y, std::string_view text);
TSize TextExtent(const DCImpl& dc, std::string_view text);
LOGFONT DefaultFont();

} // namespace detail

// A context for one paint of a window: draws into its surface, clipped to what was invalid.
class TPaintDC : public TDC {
public:
    TPaintDC(TWindow& window, const QRegion& region);
};
