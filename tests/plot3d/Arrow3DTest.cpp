// The arrow of the 3-D window on a white canvas showing -5..5 by -3.75..3.75.
#include <gtest/gtest.h>

#include "framework/frame2d/DeviceTarget.h"
#include "plot3d/Arrow3D.h"
#include "tests/graphcore/DrawingWindow.h"

namespace {

struct ArrowCanvas : PlotCanvas {
    ViewFrame view;
    ArrowCanvas() { view.SetupView({0, 0, kCanvasWidth, kCanvasHeight}); }
    void Draw(const Point2& a, const Point2& b, const ArrowOptions& options) {
        DeviceTarget out(dc, view, LabelStyle{});
        DrawArrow(out, view, a, b, options);
    }
    bool PaintedAt(Real x, Real y) const {
        return PaintedNear(view.XToPixel(x), view.YToPixel(y), 1);
    }
};

TEST(Arrow3DTest, ShaftAndHeadByTheOptions) {
    // Arrows along +x with a head of length 0.4: its sides pass (tip - 0.2, +-0.1), its inside
    // (tip - 0.2, 0) is covered only by a filled head or by the shaft.
    struct Case {
        const char* what;
        Real tipX;
        bool shaft, heads, filled;
        bool shaftPixel, sidePixel, insidePixel;
    };
    const Case cases[] = {
        {"arrow", 2, true, true, false, true, true, true},
        {"arrowheads off", 2, true, false, false, true, false, true},
        {"head only", 2, false, true, false, false, true, false},
        {"filled head only", 2, false, true, true, false, true, true},
        {"tip just outside the view", 5.1L, true, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArrowCanvas canvas;
        ArrowOptions options;
        options.headLength = 0.4L;
        options.shaft = c.shaft;
        options.heads = c.heads;
        options.filled = c.filled;
        canvas.Draw({-2, 0}, {c.tipX, 0}, options);
        const Real x = std::min(c.tipX, Real(5)) - 0.2L;
        EXPECT_EQ(canvas.PaintedAt(0, 0), c.shaftPixel);
        EXPECT_EQ(canvas.PaintedAt(x, 0.1L) && canvas.PaintedAt(x, -0.1L), c.sidePixel);
        EXPECT_EQ(canvas.PaintedAt(x, 0), c.insidePixel);
        EXPECT_FALSE(canvas.PaintedAt(0, 0.5L));
    }
}

TEST(Arrow3DTest, ZeroArrowDrawsNothingAndShaftsStayInTheView) {
    ArrowCanvas canvas;
    canvas.Draw({1, 1}, {1, 1}, ArrowOptions{});
    EXPECT_EQ(canvas.PaintedCount(), 0);

    canvas.Draw({-50, 2}, {50, 2}, ArrowOptions{}); // far beyond both sides
    const int row = canvas.view.YToPixel(2);
    EXPECT_TRUE(canvas.Painted(1, row));
    EXPECT_TRUE(canvas.Painted(kCanvasWidth - 3, row));
    EXPECT_FALSE(canvas.Painted(kCanvasWidth - 1, row)); // cut one pixel inside the view
}

} // namespace
