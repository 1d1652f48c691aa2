// Surfaces of a high-density screen: drawing code keeps its logical pixels (sizes, fills,
// straight rows and columns, copies), while slanting lines, curves and text are drawn in the
// device's own pixels with pens as heavy as at ratio 1.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Canvas.h"
#include "platform/DeviceShapes.h"
#include "tests/support/TestColours.h"

namespace {

constexpr int kSize = 40;

// Copies a whole canvas into another of the same logical size times `factor` at ratio 1: from a
// ratio-2 surface its device pixels one to one, from a ratio-1 surface each pixel doubled.
void CopyScaled(Canvas& to, const Canvas& from) {
    to.dc.StretchBlt(0, 0, to.width, to.height, from.dc, 0, 0, from.width, from.height, SRCCOPY);
}

struct Pictures {
    Canvas one{kSize, kSize, 1};
    Canvas two{kSize, kSize, 2};
    Canvas threeHalves{kSize, kSize, 1.5};
    Canvas device{2 * kSize, 2 * kSize, 1};  // the device pixels of `two`
    Canvas doubled{2 * kSize, 2 * kSize, 1}; // `one` with every pixel doubled

    explicit Pictures(const std::function<void(TDC&)>& draw) {
        draw(one.dc);
        draw(two.dc);
        draw(threeHalves.dc);
        CopyScaled(device, two);
        CopyScaled(doubled, one);
    }
};

// Aligned 2 x 2 blocks of a picture that are partly drawn: none in a picture of doubled pixels.
int PartlyDrawnBlocks(const Canvas& c) {
    int partly = 0;
    for (int y = 0; y + 1 < c.height; y += 2)
        for (int x = 0; x + 1 < c.width; x += 2) {
            int drawn = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    drawn += c.dc.GetPixel(x + i, y + j) != kWhite;
            partly += drawn > 0 && drawn < 4;
        }
    return partly;
}

// Whether every drawn pixel of `c` lies within `reach` pixels of a drawn pixel of `near`.
bool DrawnNear(const Canvas& c, const Canvas& near, int reach) {
    for (TPoint p : c.Drawn()) {
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy)
            for (int dx = -reach; dx <= reach && !found; ++dx) {
                const int x = p.x + dx, y = p.y + dy;
                found = x >= 0 && y >= 0 && x < near.width && y < near.height &&
                        near.dc.GetPixel(x, y) != kWhite;
            }
        if (!found)
            return false;
    }
    return true;
}

TEST(HighDensity, StraightShapesAndCopiesKeepTheirLogicalPixels) {
    Pictures p([](TDC& dc) {
        dc.SelectObject(TBrush(RGB(10, 200, 30)));
        dc.Rectangle(3, 4, 30, 25);
        dc.SelectObject(TPen(RGB(0, 0, 255), 1, PS_DOT));
        dc.MoveTo(0, 35);
        dc.LineTo(39, 35);
        dc.MoveTo(36, 39);
        dc.LineTo(36, 2);
        dc.SetROP2(R2_XORPEN);
        dc.SelectObject(TPen(RGB(255, 255, 0), 1));
        dc.Rectangle(10, 10, 38, 38);
        dc.SetROP2(R2_COPYPEN);
        dc.SelectObject(TBrush(RGB(200, 0, 0)));
        dc.PatBlt(1, 1, 4, 4, PATINVERT);
        dc.SetPixel(20, 2, kRed);
    });
    EXPECT_EQ(p.two.bitmap.Width(), kSize);
    EXPECT_EQ(p.two.dc.GetSurfaceSize(), TSize(kSize, kSize));
    EXPECT_TRUE(p.device.SameAs(p.doubled)) << "rows and columns are the ratio-1 blocks";
    EXPECT_TRUE(p.one.SameAs(p.two));
    // At ratio 1.5 the logical pixels are blocks of one or two device pixels across, read back
    // as at ratio 1.
    EXPECT_EQ(p.threeHalves.bitmap.Width(), kSize);
    EXPECT_EQ(p.threeHalves.dc.GetSurfaceSize(), TSize(kSize, kSize));
    EXPECT_TRUE(p.one.SameAs(p.threeHalves));

    // Copies between surfaces of both ratios keep the logical pixels, a compatible bitmap the
    // device pixels.
    Canvas back(kSize, kSize, 1);
    back.dc.BitBlt(0, 0, kSize, kSize, p.two.dc, 0, 0, SRCCOPY);
    EXPECT_TRUE(back.SameAs(p.one));
    Canvas backFromThreeHalves(kSize, kSize, 1);
    backFromThreeHalves.dc.BitBlt(0, 0, kSize, kSize, p.threeHalves.dc, 0, 0, SRCCOPY);
    EXPECT_TRUE(backFromThreeHalves.SameAs(p.one));
    TBitmap compatible(p.two.dc, 20, 20);
    EXPECT_EQ(compatible.Width(), 20);
    TMemoryDC mem(p.two.dc);
    mem.SelectObject(compatible);
    mem.BitBlt(0, 0, 20, 20, p.two.dc, 10, 10, SRCCOPY);
    Canvas copied(40, 40, 1);
    copied.dc.StretchBlt(0, 0, 40, 40, mem, 0, 0, 20, 20, SRCCOPY);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(copied.dc.GetPixel(x, y), p.device.dc.GetPixel(x + 20, y + 20));
}

TEST(HighDensity, SlantingLinesAndCurvesAreDrawnInDevicePixels) {
    struct Case {
        std::string what;
        std::function<void(TDC&)> draw;
    };
    const Case cases[] = {
        {"slanting line",
         [](TDC& dc) {
             dc.MoveTo(2, 3);
             dc.LineTo(37, 20);
         }},
        {"steep dotted line backwards",
         [](TDC& dc) {
             dc.SelectObject(TPen(kBlue, 1, PS_DOT));
             dc.MoveTo(15, 38);
             dc.LineTo(5, 2);
         }},
        {"wide slanting line",
         [](TDC& dc) {
             dc.SelectObject(TPen(kBlue, 3));
             dc.MoveTo(3, 35);
             dc.LineTo(36, 6);
         }},
        {"ellipse outline",
         [](TDC& dc) {
             dc.SelectObject(TBrush(RGB(0, 0, 0), BS_NULL));
             dc.Ellipse(4, 6, 36, 30);
         }},
        {"filled ellipse",
         [](TDC& dc) {
             dc.SelectObject(TBrush(RGB(10, 200, 30)));
             dc.Ellipse(3, 3, 37, 37);
         }},
        {"arc", [](TDC& dc) { dc.Arc(4, 4, 36, 36, 36, 20, 20, 4); }},
        {"triangle",
         [](TDC& dc) {
             dc.SelectObject(TBrush(kRed));
             const TPoint pts[] = {{3, 5}, {36, 12}, {12, 35}};
             dc.Polygon(pts, 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pictures p(c.draw);
        EXPECT_FALSE(p.device.SameAs(p.doubled)) << "not the ratio-1 picture doubled";
        EXPECT_GT(PartlyDrawnBlocks(p.device), 10) << "steps finer than 2 x 2 blocks";
        EXPECT_EQ(PartlyDrawnBlocks(p.doubled), 0);
        EXPECT_TRUE(DrawnNear(p.device, p.doubled, 2)) << "where the ratio-1 picture is";
        EXPECT_TRUE(DrawnNear(p.doubled, p.device, 2));
        const double weight = double(p.device.Drawn().size()) / double(p.doubled.Drawn().size());
        EXPECT_NEAR(weight, 1.0, 0.2) << "pens as heavy as at ratio 1";
    }
}

// A thin slanting line is two device pixels thick across its course: as heavy as at ratio 1,
// without gaps.
TEST(HighDensity, AThinLineIsTwoDevicePixelsAcross) {
    Pictures p([](TDC& dc) {
        dc.MoveTo(2, 3);
        dc.LineTo(37, 20);
    });
    for (int x = 4; x < 74; ++x) {
        int drawn = 0;
        for (int y = 0; y < p.device.height; ++y)
            drawn += p.device.dc.GetPixel(x, y) != kWhite;
        EXPECT_EQ(drawn, 2) << "device column " << x;
    }
}

// Curves and polygons placed in device pixels: points at whole pixels draw what Polyline and
// Polygon draw there, a point one device pixel further moves the shape by one device pixel; at
// ratio 1 they are Polyline and Polygon.
TEST(HighDensity, DevicePolylinePlacesPointsFinerThanAPixel) {
    const TPoint logical[] = {{2, 3}, {35, 20}, {12, 37}};
    const TPoint device[] = {{4, 6}, {70, 40}, {24, 74}};
    const TPoint shifted[] = {{5, 7}, {71, 41}, {25, 75}};
    // The polyline and the filled polygon through the points.
    const struct Shape {
        const char* name;
        bool (*byPixels)(TDC&, const TPoint*, int);
        bool (*byDevice)(TDC&, const TPoint*, int);
    } shapes[] = {
        {"polyline", [](TDC& dc, const TPoint* p, int n) { return dc.Polyline(p, n); },
         [](TDC& dc, const TPoint* p, int n) { return dc.DevicePolyline(p, n); }},
        {"polygon", [](TDC& dc, const TPoint* p, int n) { return dc.Polygon(p, n); },
         [](TDC& dc, const TPoint* p, int n) { return DevicePolygon(dc, p, n); }},
    };
    for (const Shape& shape : shapes)
        for (int width : {1, 3}) {
            SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(width));
            const TPen pen(kBlue, width);
            Canvas byPixels(kSize, kSize, 2), byDevice(kSize, kSize, 2), moved(kSize, kSize, 2);
            for (Canvas* c : {&byPixels, &byDevice, &moved}) {
                c->dc.SelectObject(pen);
                c->dc.SelectObject(TBrush(kRed));
            }
            shape.byPixels(byPixels.dc, logical, 3);
            EXPECT_EQ(byDevice.dc.PixelRatio(), 2);
            EXPECT_TRUE(shape.byDevice(byDevice.dc, device, 3));
            shape.byDevice(moved.dc, shifted, 3);
            Canvas a(2 * kSize, 2 * kSize, 1), b(2 * kSize, 2 * kSize, 1),
                m(2 * kSize, 2 * kSize, 1);
            CopyScaled(a, byPixels);
            CopyScaled(b, byDevice);
            CopyScaled(m, moved);
            EXPECT_TRUE(a.SameAs(b));
            int drawn = 0;
            for (int y = 1; y < m.height; ++y)
                for (int x = 1; x < m.width; ++x) {
                    ASSERT_EQ(m.dc.GetPixel(x, y), b.dc.GetPixel(x - 1, y - 1)) << x << ", " << y;
                    drawn += m.dc.GetPixel(x, y) != kWhite;
                }
            EXPECT_GT(drawn, 100);
            Canvas one(kSize, kSize, 1), oneByDevice(kSize, kSize, 1);
            for (Canvas* c : {&one, &oneByDevice}) {
                c->dc.SelectObject(pen);
                c->dc.SelectObject(TBrush(kRed));
            }
            EXPECT_EQ(one.dc.PixelRatio(), 1);
            shape.byPixels(one.dc, shifted, 3);
            shape.byDevice(oneByDevice.dc, shifted, 3);
            EXPECT_TRUE(one.SameAs(oneByDevice));
        }
}

// Rubber bands drawn with XOR vanish when drawn again, also in device pixels.
TEST(HighDensity, XorShapesDrawnTwiceLeaveNothing) {
    Canvas two(kSize, kSize, 2);
    two.dc.SetROP2(R2_XORPEN);
    two.dc.SelectObject(TPen(kWhite, 1, PS_DOT));
    two.dc.SelectObject(TBrush(kWhite, BS_NULL));
    for (int round = 0; round < 2; ++round) {
        const TPoint band[] = {{3, 4}, {30, 9}, {25, 33}, {3, 4}};
        two.dc.Polyline(band, 4);
        two.dc.Ellipse(5, 5, 35, 28);
        two.dc.Arc(2, 2, 38, 38, 38, 20, 2, 20);
        if (round == 0) {
            EXPECT_FALSE(two.Drawn().empty());
        }
    }
    EXPECT_TRUE(two.Drawn().empty());
}

TEST(HighDensity, TextKeepsItsLogicalPlace) {
    Canvas textOne(120, 40, 1);
    Canvas textTwo(120, 40, 2);
    for (TDC* dc : {&textOne.dc, &textTwo.dc}) {
        dc->SelectObject(TFont("DejaVu Sans", -16));
        dc->TextOut(5, 5, "Hallo");
    }
    TRect a = textOne.Bounds();
    TRect b = textTwo.Bounds();
    EXPECT_NEAR(a.left, b.left, 1);
    EXPECT_NEAR(a.right, b.right, 2);
    EXPECT_NEAR(a.bottom, b.bottom, 2);
}

} // namespace
