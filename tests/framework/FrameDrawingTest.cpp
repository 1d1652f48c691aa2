#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "../platform/Canvas.h"
#include "framework/frame2d/FrameDrawing.h"
#include "platform/System.h"

namespace {

TEST(DrawMarker, ShapesOfTheStyles) {
    const struct {
        int style;
        std::size_t pixels;
        TRect bounds;
    } cases[] = {
        {7, 16, {18, 18, 23, 23}}, // full outline of a 5 x 5 square
        {0, 25, {18, 18, 23, 23}}, // filled square
        {6, 21, {18, 18, 23, 23}}, // the plus arms reach the outline
        {8, 9, {18, 18, 23, 23}},  // both diagonals reach their last pixel
        {9, 7, {18, 18, 22, 22}},  // plus without its end pixels
        {11, 0, {}},
    };
    for (const auto& c : cases) {
        Canvas cv;
        cv.dc.SelectObject(TBrush(RGB(0, 0, 0)));
        DrawMarker(cv.dc, 20, 20, c.style, 2);
        EXPECT_EQ(cv.Drawn().size(), c.pixels) << c.style;
        EXPECT_EQ(cv.Bounds(), c.bounds) << c.style;
    }
}

TEST(DeviceLineWidth, GrowsWithTheDeviceWidth) {
    TScreenDC screen;
    SetScreenSizeForTest(1024, 768);
    EXPECT_EQ(DeviceLineWidth(screen, 2, false, 1), 2);
    EXPECT_EQ(DeviceLineWidth(screen, 0, false, 1), 1);
    EXPECT_EQ(DeviceLineWidth(screen, -5, false, 1), 1);
    EXPECT_EQ(DeviceLineWidth(screen, 0, true, 9), 9);
    SetScreenSizeForTest(4800, 3600);
    EXPECT_EQ(DeviceLineWidth(screen, 2, false, 1), 11);
    EXPECT_EQ(DeviceLineWidth(screen, 32767, true, 32767), 2147483647);
    SetScreenSizeForTest(0, 0);
}

TEST(DrawSegment, ClippedSegmentsOutsideTheViewDrawNothing) {
    Canvas cv(101, 101);
    ViewFrame view;
    view.SetupView({0, 0, 101, 101});
    EXPECT_FALSE(DrawSegment(cv.dc, view, {6, 6}, {9, 7}, true));
    EXPECT_TRUE(cv.Drawn().empty());
    EXPECT_TRUE(DrawSegment(cv.dc, view, {0, 0}, {100, 0}, true));
    EXPECT_EQ(cv.Bounds(), TRect(50, 50, 99, 51)); // cut one pixel inside the border
    EXPECT_TRUE(DrawSegment(cv.dc, view, {0, 1}, {100, 1}, false));
    EXPECT_EQ(cv.dc.GetPixel(100, 40), RGB(0, 0, 0));
}

// On a high-density surface a segment's ends lie on the device pixels nearest to them, finer
// than a pixel: world x = 0.04 is pixel 50.4, device pixel 101 at ratio 2 and 76 at ratio 1.5,
// where the pixel it rounds to begins at 100 and 75.
TEST(DrawSegment, EndsArePlacedInDevicePixelsOnAHighDensitySurface) {
    const struct {
        double ratio;
        int deviceSize;
        int firstColumn;
        int row;
    } cases[] = {{2, 202, 101, 100}, {1.5, 151, 76, 75}};
    for (const auto& c : cases) {
        Canvas cv(101, 101, c.ratio);
        ViewFrame view;
        view.SetupView({0, 0, 101, 101});
        EXPECT_TRUE(DrawSegment(cv.dc, view, {0.04L, 0}, {3, 0}, false));
        Canvas device(c.deviceSize, c.deviceSize);
        device.dc.StretchBlt(0, 0, c.deviceSize, c.deviceSize, cv.dc, 0, 0, 101, 101, SRCCOPY);
        const TRect drawn = device.Bounds();
        EXPECT_EQ(drawn.left, c.firstColumn) << c.ratio;
        EXPECT_EQ(drawn.top, c.row) << c.ratio;
        EXPECT_EQ(cv.dc.GetCurrentPosition(), TPoint(80, 50)) << "the position is at the end";
    }
}

// A line drawn in two pieces on a high-density surface, the second reaching beyond the view
// (not cut to it, as the pieces of curves and hidden lines are drawn), stays one line in device
// pixels: every drawn device row of a vertical line (column of a horizontal one) holds the same
// pixels. Pixel 51.2 lies at device pixel 64, 76.8 and 102.4, away from where pixel 51 begins.
TEST(DrawSegment, APieceReachingBeyondTheViewLinesUpWithTheOthers) {
    const struct {
        double ratio;
        int deviceSize;
    } ratios[] = {{1.25, 126}, {1.5, 151}, {2, 202}};
    for (const auto& r : ratios)
        for (const bool vertical : {true, false}) {
            SCOPED_TRACE(testing::Message() << r.ratio << (vertical ? " vertical" : " horizontal"));
            Canvas cv(101, 101, r.ratio);
            ViewFrame view;
            view.SetupView({0, 0, 101, 101});
            const auto at = [&](Real along, Real across) {
                return vertical ? Point2{across, along} : Point2{along, -across};
            };
            // World 0.12 is pixel 51.2 across the line; the second piece ends 10 beyond the view.
            EXPECT_TRUE(DrawSegment(cv.dc, view, at(2, 0.12L), at(-1, 0.12L), false));
            EXPECT_TRUE(DrawSegment(cv.dc, view, at(-1, 0.12L), at(-15, 0.12L), false));
            Canvas device(r.deviceSize, r.deviceSize);
            device.dc.StretchBlt(0, 0, r.deviceSize, r.deviceSize, cv.dc, 0, 0, 101, 101, SRCCOPY);
            std::vector<int> first;
            int lines = 0;
            for (int i = 0; i < r.deviceSize; ++i) {
                std::vector<int> drawn;
                for (int k = 0; k < r.deviceSize; ++k)
                    if (device.dc.GetPixel(vertical ? k : i, vertical ? i : k) != Canvas::kWhite)
                        drawn.push_back(k);
                if (drawn.empty())
                    continue;
                if (lines++ == 0)
                    first = drawn;
                EXPECT_EQ(drawn, first) << "device line " << i;
            }
            EXPECT_GT(lines, r.ratio * 60) << "both pieces are drawn";
            EXPECT_EQ(first.front(), static_cast<int>(std::lround(51.2 * r.ratio)));
        }
}

// A filled arrowhead at the end of a horizontal shaft on a high-density surface sits on the
// shaft's line in device pixels: its drawn device rows reach as far above the shaft as below it.
TEST(DrawArrowhead, AFilledHeadSitsOnItsShaftOnAHighDensitySurface) {
    const struct {
        double ratio;
        int deviceSize;
    } ratios[] = {{1.25, 126}, {1.5, 151}, {2, 202}};
    for (const auto& r : ratios) {
        SCOPED_TRACE(r.ratio);
        Canvas cv(101, 101, r.ratio);
        cv.dc.SelectObject(TBrush(RGB(0, 0, 0)));
        ViewFrame view;
        view.SetupView({0, 0, 101, 101});
        // World y = -0.12 is pixel 51.2; the head is 1 long and 0.8 wide (8 pixels).
        EXPECT_TRUE(DrawSegment(cv.dc, view, {-4, -0.12L}, {0, -0.12L}, false));
        DrawArrowhead(cv.dc, view, {3, 0.28L}, {4, -0.12L}, {3, -0.52L}, true);
        Canvas device(r.deviceSize, r.deviceSize);
        device.dc.StretchBlt(0, 0, r.deviceSize, r.deviceSize, cv.dc, 0, 0, 101, 101, SRCCOPY);
        const auto rows = [&](int column) {
            std::vector<int> drawn;
            for (int y = 0; y < r.deviceSize; ++y)
                if (device.dc.GetPixel(column, y) != Canvas::kWhite)
                    drawn.push_back(y);
            return drawn;
        };
        const std::vector<int> shaft = rows(static_cast<int>(30 * r.ratio));
        const std::vector<int> head = rows(static_cast<int>(82 * r.ratio));
        ASSERT_FALSE(shaft.empty());
        ASSERT_GT(head.size(), shaft.size());
        // The middles agree within the one device pixel a slanting edge drawn backwards moves.
        EXPECT_LE(std::abs(head.front() + head.back() - shaft.front() - shaft.back()), 1)
            << head.front() << ".." << head.back() << " about " << shaft.front() << ".."
            << shaft.back();
    }
}

} // namespace
