// Axes, arrowheads, names, the box and its corner coordinates of a 3-D scene drawn on a white
// canvas, seen from the default observer (60, 80, 60).
#include <gtest/gtest.h>

#include "plot3d/Axes3DPainter.h"
#include "plot3d/FitWindow.h"
#include "tests/plot3d/View3DSceneWindow.h"

namespace {

class Axes3DPainterTest : public View3DSceneTest {
protected:
    void SetUp() override {
        View3DSceneTest::SetUp();
        w_->Axes.arrowsShown = true;
        w_->Axes.namesShown = true;
        w_->ColourSlots[kSlotAxes] = 0;       // black
        w_->ColourSlots[kSlotBackground] = 1; // white
        w_->ColourSlots[2] = 0;
    }
    // The scene box lo..hi fitted into the window.
    void Scene(const Point3& lo, const Point3& hi) {
        w_->BoxMin = lo;
        w_->BoxMax = hi;
        w_->BoxCentre = Midpoint3(lo, hi);
        w_->ComputeBoxScales();
        const AxisEnds ends = ComputeAxisEnds(lo, hi);
        FitToWindow(*w_, &ends);
    }
    int Paint(PlotCanvas& canvas) {
        Axes3DPainter painter(
            *w_, labels_, headLength_,
            [this](TDC& dc, const Point3& a, const Point3& b, bool front, int pieces, bool) {
                return DrawCutSegment3D(*w_, dc, a, b, front, pieces);
            });
        return painter.PaintLabels(canvas.dc);
    }
    bool PaintedAt(const PlotCanvas& canvas, const Point3& p, int r = 1) {
        const Point2 q = w_->ProjectPoint(p);
        return PaintedNear(canvas, q.x, q.y, r);
    }
    // Painted pixels within 5 pixels of the x-axis tip, but not on the line to it.
    int PaintedAroundTip(const PlotCanvas& canvas) {
        const TPoint tip =
            Pixel(w_->ProjectPoint({2.6L, 0, 0}).x, w_->ProjectPoint({2.6L, 0, 0}).y);
        const TPoint mid = Pixel(w_->ProjectPoint({2, 0, 0}).x, w_->ProjectPoint({2, 0, 0}).y);
        int n = 0;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx) {
                const int x = tip.x + dx, y = tip.y + dy;
                // distance from the line through mid and tip, in pixels
                const double ax = tip.x - mid.x, ay = tip.y - mid.y;
                const double off =
                    std::abs(ax * (y - mid.y) - ay * (x - mid.x)) / std::hypot(ax, ay);
                n += off > 1.5 && canvas.Painted(x, y);
            }
        return n;
    }
    Labels3D labels_;
    Real headLength_ = 0.2L;
};

TEST_F(Axes3DPainterTest, HalfAxesFollowTheSceneBox) {
    Scene({-2, -2, 0}, {2, 2, 3}); // minimum 0 in z
    w_->Axes.axesShown = true;
    PlotCanvas canvas;
    EXPECT_EQ(Paint(canvas), 0);
    EXPECT_EQ(labels_.axisEnds.positive.z, 1.3L * 3);
    EXPECT_EQ(labels_.axisEnds.negative.z, 0);
    for (const Point3& on : {Point3{1.5L, 0, 0}, Point3{-1.5L, 0, 0}, Point3{0, 2, 0},
                             Point3{0, -2, 0}, Point3{0, 0, 3}})
        EXPECT_TRUE(PaintedAt(canvas, on));
    EXPECT_FALSE(PaintedAt(canvas, {0, 0, -1}, 0)); // no negative z half-axis
    EXPECT_FALSE(w_->BoxVisible);
}

TEST_F(Axes3DPainterTest, ArrowheadsAndNamesStandAtThePositiveEnds) {
    Scene({-2, -2, -2}, {2, 2, 2});
    w_->Axes.axesShown = true;
    PlotCanvas with, without;
    Paint(with);
    // The head of the z-axis: its back corners beside the axis, below the tip.
    const Point2 tip = w_->ProjectPoint({0, 0, 2.6L});
    const Real s = headLength_;
    EXPECT_GT(s, 0);
    EXPECT_TRUE(PaintedNear(with, tip.x + s / 4, tip.y - s / 2));
    EXPECT_TRUE(PaintedNear(with, tip.x - s / 4, tip.y - s / 2));
    // The name "z" about nine pixels above the tip.
    const Point2 name = w_->ProjectPoint({0, 0, 2.6L + 9 * w_->View.pixelSize.x});
    EXPECT_TRUE(PaintedNear(with, name.x, name.y, 4));

    w_->Axes.arrowsShown = false;
    w_->Axes.namesShown = false;
    Paint(without);
    EXPECT_FALSE(PaintedNear(without, tip.x + s / 4, tip.y - s / 2));
    EXPECT_FALSE(PaintedNear(without, name.x, name.y, 3));
    EXPECT_TRUE(PaintedNear(without, tip.x, tip.y - 2 * s)); // the line stays
}

TEST_F(Axes3DPainterTest, BoxEdgesAndCornerCoordinates) {
    Scene({-5, -5, -3}, {5, 5, 3});
    w_->BoxVisible = 1;
    w_->ShowCoordinates = 1;
    PlotCanvas canvas;
    EXPECT_EQ(Paint(canvas), 0);
    for (const Point3& mid :
         {Point3{0, -5, -3}, Point3{5, 5, 0}, Point3{-5, 5, 0}, Point3{0, 5, 3}})
        EXPECT_TRUE(PaintedAt(canvas, mid));
    EXPECT_FALSE(PaintedAt(canvas, {0, 0, 0}, 2)); // no axes
    // Observer above: the first label hangs below the near lower corner, the second stands
    // above the far upper one.
    EXPECT_EQ(labels_.cornerTexts[0], "(5.00,5.00,-3.00)");
    EXPECT_EQ(labels_.cornerTexts[1], "(-5.00,-5.00,3.00)");
    const TPoint near = Pixel(w_->ProjectPoint({5, 5, -3}).x, w_->ProjectPoint({5, 5, -3}).y);
    const TPoint far = Pixel(w_->ProjectPoint({-5, -5, 3}).x, w_->ProjectPoint({-5, -5, 3}).y);
    EXPECT_EQ(labels_.cornerRects[0].top, near.y + 3);
    EXPECT_EQ(labels_.cornerRects[1].bottom, far.y - 3);

    PlotCanvas overlay;
    Axes3DPainter painter(*w_, labels_, headLength_, {});
    painter.PaintBoxCoordinates(overlay.dc);
    const PixelRect& r = labels_.cornerRects[0];
    int inside = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            inside += overlay.Painted(x, y);
    EXPECT_GT(inside, 20); // the text's pixels
    EXPECT_EQ(
        overlay.PaintedCount(), inside + [&] {
            const PixelRect& q = labels_.cornerRects[1];
            int n = 0;
            for (int y = q.top; y < q.bottom; ++y)
                for (int x = q.left; x < q.right; ++x)
                    n += overlay.Painted(x, y);
            return n;
        }());
    w_->ShowCoordinates = 0;
    PlotCanvas none;
    painter.PaintBoxCoordinates(none.dc);
    EXPECT_EQ(none.PaintedCount(), 0);
}

TEST_F(Axes3DPainterTest, HiddenEdgesCutAxesAndBackEdgesWhereASurfaceHidesThem) {
    Scene({-2, -2, -2}, {2, 2, 2});
    Entry(0, 301, {"", "", "0"}); // a visible surface whose test hides x > 1
    w_->HiddenLines = 1;
    w_->hides = [](const Point3& p) { return p.x > 1; };
    w_->Axes.namesShown = false;
    for (const bool hideEdges : {false, true}) {
        SCOPED_TRACE(hideEdges);
        w_->HideEdges = hideEdges;
        w_->Axes.axesShown = true;
        w_->BoxVisible = 0;
        PlotCanvas axes;
        EXPECT_EQ(Paint(axes), 0);
        EXPECT_TRUE(PaintedAt(axes, {0.5L, 0, 0}));
        EXPECT_EQ(PaintedAt(axes, {1.8L, 0, 0}), !hideEdges);
        // The x arrowhead stands at a hidden end: left out whatever the switch.
        EXPECT_EQ(PaintedAroundTip(axes), 0);

        w_->Axes.axesShown = false;
        w_->BoxVisible = 1;
        PlotCanvas box;
        EXPECT_EQ(Paint(box), 0);
        // The edge along x at y = -2, z = -2 lies behind the faces the observer sees: tested.
        // The edge at x = 2, y = -2 borders the face x = 2 the observer sees: always drawn.
        EXPECT_TRUE(PaintedAt(box, {0.5L, -2, -2}));
        EXPECT_EQ(PaintedAt(box, {1.8L, -2, -2}), !hideEdges);
        EXPECT_TRUE(PaintedAt(box, {2, -2, 0}));
    }
    // With the end in sight the head is there.
    w_->hides = [](const Point3&) { return false; };
    w_->Axes.axesShown = true;
    w_->BoxVisible = 0;
    PlotCanvas seen;
    Paint(seen);
    EXPECT_GT(PaintedAroundTip(seen), 3);
}

} // namespace
