#pragma once
// Drawing objects: pens, brushes, fonts, bitmaps and regions. Pens, brushes and fonts are value
// descriptions; a device context keeps a copy of what is selected into it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/LogFont.h"
#include "platform/Win32Defs.h"

namespace detail {
struct BitmapImpl;
struct RegionImpl;
} // namespace detail
class TDC;

class TPen {
public:
    TPen(COLORREF colour = RGB(0, 0, 0), int width = 1, int style = PS_SOLID)
        : colour_(colour), width_(width < 0 ? 0 : width), style_(style) {}
    COLORREF GetColor() const { return colour_; }
    int GetWidth() const { return width_; }
    int GetStyle() const { return style_; }

private:
    COLORREF colour_;
    int width_;
    int style_;
};

class TBrush {
public:
    // Solid brush.
    explicit TBrush(COLORREF colour = RGB(255, 255, 255)) : colour_(colour) {}
    // Hatched brush (HS_*): hatch lines in the colour, the gaps in the background colour when the
    // background mode is opaque.
    TBrush(COLORREF colour, int hatchStyle)
        : colour_(colour), style_(BS_HATCHED), hatch_(hatchStyle) {}
    static TBrush Hollow() {
        TBrush b;
        b.style_ = BS_NULL;
        return b;
    }
    COLORREF GetColor() const { return colour_; }
    UINT GetStyle() const { return style_; }
    int GetHatch() const { return hatch_; }

private:
    COLORREF colour_;
    UINT style_ = BS_SOLID;
    int hatch_ = 0;
};

class TFont {
public:
    explicit TFont(const LOGFONT& lf) : lf_(lf) {}
    // Face, height (negative: character height), and the common fields.
    TFont(std::string_view face, int height, int width = 0, int escapement = 0, int orientation = 0,
          int weight = FW_NORMAL, BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE,
          bool italic = false, bool underline = false, bool strikeOut = false,
          BYTE charSet = ANSI_CHARSET);
    const LOGFONT& GetObject() const { return lf_; }

private:
    LOGFONT lf_;
};

// A colour bitmap of a fixed size. Memory device contexts draw into the bitmap selected into
// them.
class TBitmap {
public:
    TBitmap(int width, int height);
    // A bitmap whose logical pixels are blocks of device pixels, pixelRatio of them per pixel
    // (high-density screens, also fractional); sizes and drawing stay in logical pixels.
    TBitmap(int width, int height, double pixelRatio);
    // A bitmap compatible with the device context (same colour format and pixel ratio).
    TBitmap(const TDC& dc, int width, int height);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    TBitmap(TBitmap&&) noexcept;
    TBitmap& operator=(TBitmap&&) noexcept;
    ~TBitmap();

    int Width() const;
    int Height() const;
    // Reads a Windows BMP file; null when the file is missing, not a regular file or not a
    // readable bitmap.
    static std::unique_ptr<TBitmap> LoadBmpFile(const std::string& path);
    // Reads a picture file of any format the platform knows (PNG, BMP, ...); null when it
    // cannot be read.
    static std::unique_ptr<TBitmap> LoadImageFile(const std::string& path);
    // Reads a picture from its file's bytes (format: "bmp", "png", ...; null: the bytes say),
    // checked as a file is: a BMP whose pixel data is cut short gives none, and the pixels that
    // a run-coded BMP leaves out have colour index 0. Null when the bytes are no readable picture
    // or announce one larger than the image reader's allocation limit (refused before anything
    // is expanded).
    static std::unique_ptr<TBitmap> FromPictureBytes(std::span<const std::uint8_t> bytes,
                                                     const char* format = nullptr);
    // Writes the bitmap as a 24-bit Windows BMP file, replacing the file only when the whole
    // picture was written (see WriteFileReplacing); false when it could not be written.
    bool SaveBmpFile(const std::string& path) const;

    detail::BitmapImpl& Impl() const { return *impl_; }

private:
    std::unique_ptr<detail::BitmapImpl> impl_;
};

// A set of pixels for clipping.
class TRegion {
public:
    TRegion();
    explicit TRegion(const TRect& rect);
    // Elliptic region inside the rectangle.
    static TRegion Ellipse(const TRect& rect);
    TRegion(const TRegion& other);
    TRegion& operator=(const TRegion& other);
    ~TRegion();

    // Combines a and b into this region (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY takes a).
    int Combine(const TRegion& a, const TRegion& b, int mode);
    bool Contains(const TPoint& p) const;
    bool IsEmpty() const;
    TRegion& operator+=(const TRect& r);

    detail::RegionImpl& Impl() const { return *impl_; }

private:
    std::unique_ptr<detail::RegionImpl> impl_;
};
