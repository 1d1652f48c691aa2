// Block copies through clip regions, within one surface, from beyond the source's edge and
// stretched: each destination pixel takes the source pixel it stands for, or stays as it was.
#include <gtest/gtest.h>

#include "Canvas.h"
#include "tests/support/TestColours.h"

namespace {

constexpr COLORREF kCopyBlue = RGB(0, 0, 200);

// A 10 x 10 canvas whose pixel (x, y) has the colour RGB(10x, 10y, 7).
Canvas Gradient() {
    Canvas c(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            c.dc.SetPixel(x, y, RGB(10 * x, 10 * y, 7));
    return c;
}

COLORREF GradientAt(int x, int y) {
    return RGB(10 * x, 10 * y, 7);
}

TEST(BlockCopy, CopiesKeepTheirPixelsThroughClipsOverlapsEdgesAndStretching) {
    const Canvas source = Gradient();

    // Into a ring: the hole keeps its colour.
    Canvas ring(10, 10);
    ring.dc.FillRect({0, 0, 10, 10}, TBrush(kCopyBlue));
    TRegion clip;
    clip.Combine(TRegion(TRect(0, 0, 10, 10)), TRegion(TRect(3, 3, 6, 6)), RGN_DIFF);
    ring.dc.SelectClipRgn(&clip);
    ring.dc.BitBlt(0, 0, 10, 10, source.dc, 0, 0, SRCCOPY);
    ring.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(ring.dc.GetPixel(4, 4), kCopyBlue);
    EXPECT_EQ(ring.dc.GetPixel(2, 4), GradientAt(2, 4));
    EXPECT_EQ(ring.dc.GetPixel(7, 5), GradientAt(7, 5));

    // Within one surface, overlapping: shifted by two columns as a scroll would.
    Canvas scrolled = Gradient();
    scrolled.dc.BitBlt(2, 0, 8, 10, scrolled.dc, 0, 0, SRCCOPY);
    for (int x = 2; x < 10; ++x)
        EXPECT_EQ(scrolled.dc.GetPixel(x, 3), GradientAt(x - 2, 3)) << x;

    // A block reaching beyond the source's right and bottom edges: those pixels stay.
    Canvas edge(10, 10);
    edge.dc.BitBlt(0, 0, 6, 6, source.dc, 7, 7, SRCCOPY);
    EXPECT_EQ(edge.dc.GetPixel(2, 2), GradientAt(9, 9));
    EXPECT_EQ(edge.dc.GetPixel(3, 1), kWhite);
    EXPECT_EQ(edge.dc.GetPixel(1, 3), kWhite);

    // Stretched to twice the size: each source pixel covers two by two.
    Canvas stretched(20, 20);
    stretched.dc.StretchBlt(0, 0, 20, 20, source.dc, 0, 0, 10, 10, SRCCOPY);
    for (const TPoint p : {TPoint{0, 0}, TPoint{7, 12}, TPoint{19, 19}})
        EXPECT_EQ(stretched.dc.GetPixel(p.x, p.y), GradientAt(p.x / 2, p.y / 2));

    // On a surface of two device pixels per pixel the copy keeps the logical pixels.
    Canvas dense(10, 10, 2);
    dense.dc.BitBlt(0, 0, 10, 10, source.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dense.dc.GetPixel(6, 8), GradientAt(6, 8));
}

} // namespace
