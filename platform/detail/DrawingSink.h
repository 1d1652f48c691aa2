#pragma once
// Where a device context passes on what it draws besides its own pixels (platform internal): a
// metafile recording, or a vector device's painter. Each call sees the context's state (pen,
// brush, font, attributes, clip) as it stands for that operation.
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/GdiObjects.h"
#include "platform/Geometry.h"

namespace detail {

struct DCImpl;

class DrawingSink {
public:
    virtual ~DrawingSink() = default;

    virtual void LineTo(const DCImpl& dc, TPoint from, TPoint to) = 0;
    virtual void Poly(const DCImpl& dc, const TPoint* pts, int n, bool closed) = 0;
    // Rectangle or ellipse (emf::kRectangle, emf::kEllipse).
    virtual void Box(const DCImpl& dc, std::uint32_t type, const TRect& box) = 0;
    virtual void Arc(const DCImpl& dc, const TRect& box, TPoint start, TPoint end) = 0;
    virtual void SetPixel(const DCImpl& dc, int x, int y, COLORREF colour) = 0;
    virtual void PatBlt(const DCImpl& dc, const QRect& rect, const TBrush& brush,
                        std::uint32_t rop) = 0;
    virtual void StretchBlt(const DCImpl& dc, const QRect& dst, const DCImpl& src,
                            const QRect& srcRect, std::uint32_t rop) = 0;
    virtual void TextOut(const DCImpl& dc, int x, int y, std::string_view text) = 0;
    // Called before the context's own clip changes (emf::kIntersectClipRect, kExcludeClipRect).
    virtual void ClipRect(std::uint32_t type, const TRect& rect) = 0;
    virtual void SelectClip(const std::optional<QRegion>& region) = 0;
};

} // namespace detail
