#pragma once
// Device contexts with the drawing model the program is written against: a current position,
// selected pen, brush and font, text colour, background colour and mode, text alignment, binary
// raster operations, bit-block transfers with ternary raster codes, clip regions and device
// capabilities.
//
// Exact rules kept: lines leave out their end pixel; Rectangle and Ellipse cover the pixels from
// left/top up to right-1/bottom-1 (one less to the right and bottom with a null pen); pens wider
// than one pixel draw solid; dotted and dashed one-pixel pens fill their gaps with the background
// colour in opaque mode; text ignores the raster operation.
#include <memory>
#include <string_view>

#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/Win32Defs.h"

class TWindow;
namespace detail {
struct DCImpl;
}

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
};

class TDC {
public:
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    // ---- attributes ----
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int rop2);
    int GetROP2() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetPolyFillMode(int mode);
    TPoint SetBrushOrg(const TPoint& origin);

    // ---- selected objects ----
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TFont& font);
    void SelectStockObject(int index);
    void RestorePen();
    void RestoreBrush();
    void RestoreFont();
    void RestoreObjects();
    TPen GetPen() const;
    TBrush GetBrush() const;
    LOGFONT GetFont() const;

    // ---- lines and shapes ----
    bool MoveTo(int x, int y);
    bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
    TPoint GetCurrentPosition() const;
    bool LineTo(int x, int y);
    bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
    bool Polyline(const TPoint* points, int count);
    // A polyline placed finer than a pixel on a high-density surface: its points are in device
    // pixels, PixelRatio() per pixel (a pixel p is at p * PixelRatio(), rounded down); pens keep
    // their width and dashes in pixels. At ratio 1 it is Polyline.
    bool DevicePolyline(const TPoint* points, int count);
    bool Polygon(const TPoint* points, int count);
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    // Counter-clockwise arc of the ellipse in the box, from the ray through the start point to
    // the ray through the end point.
    bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

    // ---- pixels and areas ----
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF GetPixel(int x, int y) const;
    bool FillRect(const TRect& rect, const TBrush& brush);
    bool PatBlt(int x, int y, int width, int height, DWORD rop = PATCOPY);
    bool BitBlt(int x, int y, int width, int height, const TDC& source, int xSrc, int ySrc,
                DWORD rop = SRCCOPY);
    bool StretchBlt(int x, int y, int width, int height, const TDC& source, int xSrc, int ySrc,
                    int widthSrc, int heightSrc, DWORD rop = SRCCOPY);

    // ---- text (Windows-1252 bytes) ----
    bool TextOut(int x, int y, std::string_view text);
    bool TextOut(int x, int y, const char* text, int count);
    TSize GetTextExtent(std::string_view text) const;
    bool GetTextMetrics(TEXTMETRIC& tm) const;

    // ---- clipping ----
    // Null region removes the clip. Returns the kind of the resulting clip region.
    int SelectClipRgn(const TRegion* region);
    int IntersectClipRect(const TRect& rect);
    int GetClipBox(TRect& rect) const;

    // ---- device ----
    int GetDeviceCaps(int index) const;
    // The size of the drawing surface in pixels.
    TSize GetSurfaceSize() const;
    // Device pixels per pixel of the surface: more than 1 on a high-density screen's windows and
    // the bitmaps made for them, also a fraction (1.25, 1.5).
    double PixelRatio() const;
    // True when the context has a surface to draw on (or records, as a metafile context does).
    bool IsValid() const;

    detail::DCImpl& Impl() const { return *impl_; }

protected:
    explicit TDC(std::unique_ptr<detail::DCImpl> impl);
    std::unique_ptr<detail::DCImpl> impl_;
};

// Draws into a window's client surface and marks what it draws: the marked area reaches the
// screen at every poll for messages, at Flush and when the context goes, also in a loop that
// the window's own paint runs.
class TClientDC : public TDC {
public:
    explicit TClientDC(TWindow& window);
    ~TClientDC() override;
    // Puts what was drawn since the last flush on the screen now (a loop that waits after a
    // frame shows it before it waits).
    void Flush();

private:
    TWindow* window_;
};

// Draws into the bitmap selected into it (a 1 x 1 bitmap until one is selected).
class TMemoryDC : public TDC {
public:
    TMemoryDC();
    explicit TMemoryDC(const TDC& compatible);
    // Compatible with another memory context (not a copy of it).
    explicit TMemoryDC(const TMemoryDC& compatible)
        : TMemoryDC(static_cast<const TDC&>(compatible)) {}
    ~TMemoryDC() override;
    void SelectObject(TBitmap& bitmap);
    using TDC::SelectObject;
    void RestoreBitmap();
};

// Screen metrics and text measuring without a window.
class TScreenDC : public TDC {
public:
    TScreenDC();
};
