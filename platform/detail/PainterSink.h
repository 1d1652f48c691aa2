#pragma once
// Draws what a device context draws onto a vector device's painter (platform internal): lines,
// fills, texts and pictures reach a printer or a PDF as such, not as pixels. The painter's
// transform maps the context's pixels onto the device. Single pixels are a picture of pixels
// (dots of a stereogram): they are gathered and go out as one image before the next shape and at
// the end. Raster operations that combine with what is already there (XOR and the like) have no
// vector form and are left out.
#include <QImage>

#include "platform/detail/DrawingSink.h"

class QPainter;

namespace detail {

class PainterSink final : public DrawingSink {
public:
    explicit PainterSink(QPainter& painter) : p_(painter) {}
    ~PainterSink() override { FlushPixels(); }
    PainterSink(const PainterSink&) = delete;
    PainterSink& operator=(const PainterSink&) = delete;

    void LineTo(const DCImpl& dc, TPoint from, TPoint to) override;
    void Poly(const DCImpl& dc, const TPoint* pts, int n, bool closed) override;
    void Box(const DCImpl& dc, std::uint32_t type, const TRect& box) override;
    void Arc(const DCImpl& dc, const TRect& box, TPoint start, TPoint end) override;
    void SetPixel(const DCImpl& dc, int x, int y, COLORREF colour) override;
    void PatBlt(const DCImpl& dc, const QRect& rect, const TBrush& brush,
                std::uint32_t rop) override;
    void StretchBlt(const DCImpl& dc, const QRect& dst, const DCImpl& src, const QRect& srcRect,
                    std::uint32_t rop) override;
    void TextOut(const DCImpl& dc, int x, int y, std::string_view text) override;
    // The clip is taken from the context at each drawing operation.
    void ClipRect(std::uint32_t, const TRect&) override {}
    void SelectClip(const std::optional<QRegion>&) override {}

private:
    // Sends the gathered pixels and sets the painter's clip to the context's.
    void Clip(const DCImpl& dc);
    void FlushPixels();
    // Sets the pen and no brush; false when the pen draws nothing.
    bool UsePen(const DCImpl& dc);
    // Fills the path with the brush (hatches as lines); the pen is not touched.
    void Fill(const DCImpl& dc, const class QPainterPath& path, const TBrush& brush);

    QPainter& p_;
    std::optional<QRegion> clip_;
    QImage pixels_; // single pixels not yet sent, transparent elsewhere
    QRect pixelBox_;
};

} // namespace detail
