// Surfaces of a high-density screen: drawing code keeps its logical pixels (sizes, fills,
// straight rows and columns, copies), while slanting lines (also a hatch's), curves and text are
// drawn in the device's own pixels with pens as heavy as at ratio 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Slanting hatch lines are drawn in device pixels, as thick as a thin slanting pen line, where
// the ratio-1 lines run and as far apart in logical pixels; at ratio 2 they read back at logical
// pixels as at ratio 1, and at ratio 1 they are the pixels they always were.
// A curve placed in device pixels at ratio 1.5, its points a logical pixel apart as the plotter
// places them, is a line two device pixels across its course: no lines across it wider than
// three pixels (a spur where the band turns with a short segment), none empty (a gap). Straight
// lines of slopes on both sides of the diagonal, falling and rising, stand for the stretches of
// a curve.
TEST(HighDensity, ACurveAtRatioOneAndAHalfHasNoSpurs) {
    constexpr double kRatio = 1.5;
    for (const bool rising : {false, true})
        for (const double slope : {0.55, 0.8, 0.95, 1.1, 1.3, 1.8}) {
            SCOPED_TRACE((rising ? "rising, slope " : "falling, slope ") + std::to_string(slope));
            Canvas curve(kSize, kSize, kRatio);
            curve.dc.SelectObject(TPen(kBlue, 1));
            std::vector<TPoint> points;
            for (double x = 2, rise = 0; rise < kSize - 4 && x < kSize - 2; ++x, rise += slope)
                points.push_back(
                    {int(std::lround(kRatio * x)),
                     int(std::lround(kRatio * (rising ? kSize - 2 - rise : 2 + rise)))});
            ASSERT_TRUE(curve.dc.DevicePolyline(points.data(), int(points.size())));
            Canvas device(60, 60, 1);
            CopyScaled(device, curve);
            // The lines across the course: columns of a shallow curve, rows of a steep one,
            // between its ends.
            const bool steep = slope > 1;
            const int a = steep ? points.front().y : points.front().x;
            const int b = steep ? points.back().y : points.back().x;
            for (int across = std::min(a, b) + 2; across < std::max(a, b) - 2; ++across) {
                int drawn = 0;
                for (int k = 0; k < device.width; ++k)
                    drawn += (steep ? device.dc.GetPixel(k, across)
                                    : device.dc.GetPixel(across, k)) != kWhite;
                EXPECT_GE(drawn, 1) << (steep ? "row " : "column ") << across;
                EXPECT_LE(drawn, 3) << (steep ? "row " : "column ") << across;
            }
        }
}

TEST(HighDensity, SlantingHatchLinesAreDrawnInDevicePixels) {
    const TPoint origin{3, 1};
    const auto fill = [&](TDC& dc, int hatch) {
        dc.SetBrushOrg(origin);
        const TBrush brush(kBlue, hatch);
        dc.FillRect({0, 0, kSize, 20}, brush); // a pattern copy
        dc.SelectObject(TPen(kBlue, 1, PS_NULL));
        dc.SelectObject(brush);
        dc.Rectangle(0, 19, kSize + 2, kSize + 2); // a shape's fill
    };
    // The device pixels of a picture, one to one.
    const auto devicePixels = [](const Canvas& c, double ratio) {
        const int n = static_cast<int>(kSize * ratio);
        auto out = std::make_unique<Canvas>(n, n, 1);
        out->dc.StretchBlt(0, 0, n, n, c.dc, 0, 0, kSize, kSize, SRCCOPY);
        return out;
    };
    const struct Case {
        int hatch;
        bool falling, rising; // the ratio-1 line through (x, y) by x - y or x + y
    } cases[] = {
        {HS_FDIAGONAL, true, false}, {HS_BDIAGONAL, false, true}, {HS_DIAGCROSS, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hatch);
        Canvas one(kSize, kSize, 1);
        fill(one.dc, c.hatch);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int hx = ((x - origin.x) % 8 + 8) % 8, hy = ((y - origin.y) % 8 + 8) % 8;
                const bool line = (c.falling && hx == hy) || (c.rising && hx == 7 - hy);
                ASSERT_EQ(one.dc.GetPixel(x, y), line ? kBlue : kWhite) << x << ", " << y;
            }
        for (double ratio : {2.0, 1.5}) {
            SCOPED_TRACE(ratio);
            Canvas at(kSize, kSize, ratio);
            fill(at.dc, c.hatch);
            if (ratio == 2.0) {
                EXPECT_TRUE(at.SameAs(one)) << "read back at logical pixels as at ratio 1";
            }
            const auto d = devicePixels(at, ratio);
            const auto on = [&](int x, int y) { return d->dc.GetPixel(x, y) != kWhite; };
            const auto nearOne = [&](int x, int y) {
                const int lx = static_cast<int>(x / ratio), ly = static_cast<int>(y / ratio);
                for (int j = std::max(ly - 1, 0); j <= std::min(ly + 1, kSize - 1); ++j)
                    for (int i = std::max(lx - 1, 0); i <= std::min(lx + 1, kSize - 1); ++i)
                        if (one.dc.GetPixel(i, j) != kWhite)
                            return true;
                return false;
            };
            for (int y = 1; y + 2 < d->height; ++y)
                for (int x = 1; x + 2 < d->width; ++x) {
                    if (on(x, y)) {
                        ASSERT_TRUE(nearOne(x, y))
                            << "where the ratio-1 lines run " << x << ", " << y;
                    }
                    // Steps of one device pixel, not blocks of the logical pixels.
                    if (!c.rising) {
                        ASSERT_EQ(on(x, y), on(x + 1, y + 1)) << x << ", " << y;
                    }
                    if (!c.falling) {
                        ASSERT_EQ(on(x + 1, y), on(x, y + 1)) << x << ", " << y;
                    }
                }
            if (c.falling != c.rising) {
                // Each column crosses every line in a run of two device pixels, eight logical
                // pixels apart.
                for (int x = 0; x < d->width; ++x) {
                    int run = 0, runs = 0;
                    for (int y = 0; y <= d->height; ++y) {
                        if (y < d->height && on(x, y)) {
                            ++run;
                            continue;
                        }
                        if (run > 0 && y - run > 0 && y < d->height) {
                            ASSERT_EQ(run, 2) << "column " << x << " row " << y;
                            ++runs;
                        }
                        run = 0;
                    }
                    EXPECT_GE(runs, 3) << "column " << x;
                    EXPECT_LE(runs, 5) << "column " << x;
                }
            }
        }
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
