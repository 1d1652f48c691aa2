/*
 * Checks how a view turns world coordinates into pixels and back, and how earlier views are
 * restored. SetupView comes first: from a pixel area and either centre and half width or a corner
 * box it derives the scales, aspect and remaining extents, which the conversions then use. After a
 * change of mode, centre or box it must run again. The history keeps views as a stack, and a
 * popped one is set up anew for the current area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/frame2d/ViewFrame.h"
#include "framework/frame2d/ViewHistory.h"

namespace {

ViewFrame DefaultView(std::int32_t w, std::int32_t h, std::int16_t left = 0, std::int16_t top = 0) {
    ViewFrame v;
    v.SetupView({left, top, w, h});
    return v;
}

// 501 pixels are 500 steps apart, so a width of 10 gives 0.02 per pixel, and x falls on pixel 250
// + x / 0.02. For 5.01999 that is 500.9995, rounded to 501, and for 5.03 it is 501.5, rounded to
// 502.
TEST(ViewFrame, DefaultViewMapsBordersToFirstAndLastPixel) {
    const ViewFrame v = DefaultView(501, 501);
    EXPECT_DOUBLE_EQ(double(v.pixelSize.x), 0.02);
    EXPECT_EQ(v.XToPixel(-5), 0);
    EXPECT_EQ(v.XToPixel(5), 500);
    EXPECT_EQ(v.XToPixel(5.01999L), 501); // = W, still inside
    EXPECT_EQ(v.XToPixel(5.03L), 502);    // W + 1
    EXPECT_EQ(v.YToPixel(5), 0);
    EXPECT_EQ(v.YToPixel(0), 250);
    EXPECT_DOUBLE_EQ(double(v.PixelToX(250)), 0.0);
    EXPECT_DOUBLE_EQ(double(v.PixelToY(0)), 5.0);
}

TEST(ViewFrame, OffViewValuesWithPlotAreaOffset) {
    const ViewFrame v = DefaultView(501, 501, 100, 20);
    // Outside the view the plain conversion returns the marks -1 and W + 1 = 502 without the
    // offset, while inside values are shifted: 0 gives 100 + 250 = 350.
    EXPECT_EQ(v.XToPixel(-6), -1); // not shifted by L
    EXPECT_EQ(v.XToPixel(6), 502);
    EXPECT_EQ(v.XToPixel(0), 350);
    std::int32_t c = 0;
    // The checked conversion reports the miss in its result and does shift the mark: 100 - 1 = 99.
    // Callers can thus tell it from a real column.
    EXPECT_FALSE(v.XToPixelChecked(-6, c));
    EXPECT_EQ(c, 99);
    EXPECT_TRUE(v.XToPixelChecked(5, c));
    EXPECT_EQ(c, 600);
    // Pixel rows grow downwards, so a y below the view ends up past the bottom, at T + H + 1.
    EXPECT_FALSE(v.YToPixelChecked(-6, c));
    EXPECT_EQ(c, 20 + 502);
    PixelPoint p;
    EXPECT_FALSE(v.WorldToPixel(-6, 6, p));
    EXPECT_EQ(p, (PixelPoint{99, 19}));
    EXPECT_TRUE(v.WorldToPixel(0, 0, p));
    EXPECT_EQ(p, (PixelPoint{350, 270}));
    // 521 is 20 + 501, one behind the last pixel row, and is still accepted here.
    EXPECT_TRUE(v.InPlotArea(600, 521, true));
    EXPECT_FALSE(v.InPlotArea(99, 30, true));
}

// On a surface of ratio 2 a point lies on the device pixel nearest to it: a whole pixel p at
// 2 p, a point between two pixels between their device pixels.
TEST(ViewFrame, DevicePixelsPlacePointsFinerThanAPixel) {
    const ViewFrame v = DefaultView(501, 501, 100, 20);
    EXPECT_EQ(v.WorldToDevicePixel(0, 0, 1), (PixelPoint{350, 270}));
    EXPECT_EQ(v.WorldToDevicePixel(0, 0, 2), (PixelPoint{700, 540}));
    EXPECT_EQ(v.WorldToDevicePixel(-5, 5, 2), (PixelPoint{200, 40}));
    // 0.01 is half a pixel, so the point lies at 350.5 and 270.5, which ratio 2 turns into 701 and
    // 541. Rounding to whole pixels first would lose this.
    EXPECT_EQ(v.WorldToDevicePixel(0.01L, -0.01L, 2), (PixelPoint{701, 541}));
    // 0.0149 is 0.745 pixels: 2 * 350.745 = 701.49, rounded to 701.
    EXPECT_EQ(v.WorldToDevicePixel(0.0149L, 0, 2), (PixelPoint{701, 540}));
    EXPECT_EQ(v.WorldToDevicePixel(5, -5, 2), (PixelPoint{1200, 1040}));
}

TEST(ViewFrame, CentreModeFollowsWindowShape) {
    const ViewFrame v = DefaultView(400, 200);
    // The width stays 10 and the height follows the shape: 5 * 200 / 400 = 2.5 on either side of
    // the centre.
    EXPECT_DOUBLE_EQ(double(v.viewBox.yMin), -2.5);
    EXPECT_DOUBLE_EQ(double(v.viewBox.yMax), 2.5);
    EXPECT_DOUBLE_EQ(double(v.halfHeight), 2.5);
}

TEST(ViewFrame, CornerModeDerivesAspectFromBox) {
    ViewFrame v;
    v.cornerMode = true;
    v.viewBox = {-1, 1, -10, 10};
    v.SetupView({0, 0, 300, 300});
    // In a square area the aspect is the box's height over its width, 20 / 2 = 10.
    EXPECT_DOUBLE_EQ(double(v.aspect), 10.0);
    EXPECT_DOUBLE_EQ(double(v.halfWidth), 1.0);
    EXPECT_DOUBLE_EQ(double(v.halfHeight), 10.0);
    EXPECT_EQ(v.viewCentre, (Point2{0, 0}));
}

// A plot area of one pixel and boxes without width or height keep every scale finite and
// positive.
TEST(ViewFrame, DegenerateAreasAndBoxesGiveFiniteScales) {
    struct Case {
        PixelArea area;
        bool corner;
        Rect4 box;
    } cases[] = {
        {{0, 0, 1, 1}, false, {}},
        {{0, 0, 300, 1}, false, {}},
        {{0, 0, 1, 300}, false, {}},
        {{0, 0, 300, 200}, true, {2, 2, -1, 1}},  // zero width
        {{0, 0, 300, 200}, true, {-1, 1, 3, 3}},  // zero height
        {{0, 0, 300, 200}, true, {4, 4, 3, 3}},   // a point
        {{0, 0, 300, 200}, true, {1, -1, -1, 1}}, // reversed
        {{0, 0, 1, 1}, true, {0, 0, 0, 0}},
    };
    // Each case starts from a fresh frame, so no scale left by the one before can hide a failure.
    for (const Case& c : cases) {
        ViewFrame v;
        v.cornerMode = c.corner;
        v.viewBox = c.box;
        v.SetupView(c.area);
        for (Real s :
             {v.pixelSize.x, v.pixelSize.y, v.pixelsPerUnit.x, v.pixelsPerUnit.y, v.aspect}) {
            EXPECT_TRUE(std::isfinite(s) && s > 0) << double(s);
        }
        // Empty and reversed boxes must come out with real extent in both directions, or
        // conversions would divide by zero or run backwards.
        EXPECT_LT(v.viewBox.xMin, v.viewBox.xMax);
        EXPECT_LT(v.viewBox.yMin, v.viewBox.yMax);
    }
    ViewFrame v;
    v.cornerMode = true;
    // The missing width is made up from the half height 1 and the area's shape: 1 * 300 / 200 =
    // 1.5.
    v.viewBox = {2, 2, -1, 1};
    v.SetupView({0, 0, 300, 200});
    EXPECT_DOUBLE_EQ(double(v.viewCentre.x), 2.0); // the centre stays
    EXPECT_DOUBLE_EQ(double(v.halfWidth), 1.5);    // from the height at aspect 1
}

TEST(ViewFrame, PixelRectanglesBothWays) {
    const ViewFrame v = DefaultView(501, 501);
    // The rectangle runs left, top, right, bottom. Column 250 is x = 0, and the top row 0 becomes
    // yMax because y points up.
    const Rect4 r = v.PixelRectToWorld({0, 0, 250, 500});
    EXPECT_DOUBLE_EQ(double(r.xMin), -5.0);
    EXPECT_DOUBLE_EQ(double(r.xMax), 0.0);
    EXPECT_DOUBLE_EQ(double(r.yMax), 5.0);
    EXPECT_DOUBLE_EQ(double(r.yMin), -5.0);
    // One unit is 50 pixels, so -1 to 1 spans 200 to 300 around 250. The larger box below is held
    // to 0 and 501, not to the off-view marks -1 and 502.
    EXPECT_EQ(v.WorldRectToPixels({-1, 1, -1, 1}), (PixelRect{200, 200, 300, 300}));
    EXPECT_EQ(v.WorldRectToPixels({-9, 9, -9, 9}), (PixelRect{0, 0, 501, 501}));
}

TEST(ViewFrame, ClipSegmentToViewCutsOnePixelInside) {
    const ViewFrame v = DefaultView(501, 501);
    Point2 p{-5, -5}, q{5, 5};
    EXPECT_TRUE(v.ClipSegmentToView(p, q));
    EXPECT_EQ(q, (Point2{5, 5})); // both ends on the border: unclipped
    p = {0, 0};
    q = {100, 0};
    EXPECT_TRUE(v.ClipSegmentToView(p, q));
    // A cut end lands one pixel size within the border, 5 - 0.02 = 4.98, although an end given
    // exactly on the border stays at 5.
    EXPECT_DOUBLE_EQ(double(q.x), 4.98);
    // Both ends lie beyond the same side, so nothing of the segment is left to draw.
    p = {6, 6};
    q = {7, 8};
    EXPECT_FALSE(v.ClipSegmentToView(p, q));
}

TEST(ViewHistory, PopsBackInOrderAndKeepsModes) {
    ViewFrame v;
    const PixelArea area{0, 0, 300, 300};
    v.SetupView(area);
    ViewHistoryStack history;
    // The history must hold its own copy, since the same frame is changed and set up again right
    // after.
    history.Push(v);
    v.cornerMode = true;
    v.viewBox = {-1, 1, -2, 2};
    v.SetupView(area);
    history.Push(v);
    // This third view is never pushed, so the first pop drops it and returns the corner view.
    v.cornerMode = false;
    v.viewCentre = {3, 3};
    v.SetupView(area);
    ASSERT_TRUE(history.Pop(v));
    v.SetupView(area);
    EXPECT_TRUE(v.cornerMode);
    EXPECT_EQ(v.viewBox, (Rect4{-1, 1, -2, 2}));
    ASSERT_TRUE(history.Pop(v));
    v.SetupView(area);
    EXPECT_FALSE(v.cornerMode);
    // The mode comes back with the view: in centre mode the box is derived again, without traces
    // of the corner box -1, 1, -2, 2.
    EXPECT_EQ(v.viewBox, (Rect4{-5, 5, -5, 5}));
    EXPECT_DOUBLE_EQ(double(v.aspect), 1.0);
    // Popping an empty history fails and leaves the frame as it was.
    EXPECT_FALSE(history.Pop(v));
    EXPECT_EQ(v.viewBox, (Rect4{-5, 5, -5, 5}));
}

} // namespace
