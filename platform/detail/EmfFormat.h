#pragma once
// Record types and fixed sizes of the enhanced-metafile format (platform internal).
#include <cstdint>

namespace detail::emf {

enum Record : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kPolyline = 4,
    kSetWindowExtEx = 9,
    kSetWindowOrgEx = 10,
    kSetViewportExtEx = 11,
    kSetViewportOrgEx = 12,
    kSetBrushOrgEx = 13,
    kEof = 14,
    kSetPixelV = 15,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetRop2 = 20,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kMoveToEx = 27,
    kExcludeClipRect = 29,
    kIntersectClipRect = 30,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kArc = 45,
    kLineTo = 54,
    kExtSelectClipRgn = 75,
    kBitBlt = 76,
    kStretchDIBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyPolyline16 = 90,
    kPolyPolygon16 = 91,
    kExtCreatePen = 95,
};

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kVersion = 0x00010000;
// The header with both extensions (pixel format and micrometre size); the description follows.
constexpr std::uint32_t kHeaderSize = 108;
// The smallest header a reader accepts (no extensions).
constexpr std::uint32_t kHeaderMinSize = 88;
// Stock objects are selected by their index with the top bit set.
constexpr std::uint32_t kStockFlag = 0x80000000u;
// Logical font with the Panose extension: 92 bytes of font, then names, style and Panose.
constexpr std::uint32_t kLogFontWBytes = 92;
constexpr std::uint32_t kLogFontPanoseBytes = 320;
constexpr std::uint32_t kBitmapInfoHeaderBytes = 40;
constexpr std::uint32_t kRgnCopy = 5;
constexpr std::uint32_t kRgnAnd = 1;
constexpr std::uint32_t kMapModeText = 1;
constexpr std::uint32_t kMapModeIsotropic = 7;
constexpr std::uint32_t kMapModeAnisotropic = 8;

} // namespace detail::emf
