/*
 * Draws a graph window's grid onto a canvas and reads single pixels back to see where lines,
 * circles, rays and raster crosses fall. A test changes the settings or the view first and then
 * calls Draw, since the checks see only what the last calls left on the canvas. Points are given
 * in world or polar coordinates and converted by the same view the painter uses. Most are chosen
 * midway between neighbouring lines, so that only the one line meant can answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FramePainterFixture.h"

namespace {

class GridPainterTest : public FramePainterTest {
protected:
    // Axes and scales are off so that they cannot cover the grid or add pixels of their own.
    GridPainterTest() {
        settings.axesShown = false;
        settings.scaleFlags = 0;
    }
    // Whether a grid pixel lies within one pixel of the world point.
    bool GridNear(Real x, Real y) const {
        PixelPoint p;
        view.WorldToPixel(x, y, p);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(p.x + dx, p.y + dy) == kGrid)
                    return true;
        // A negative check is therefore strict: the whole block of 3 by 3 pixels has to be free of
        // the grid colour.
        return false;
    }
    bool GridAtPolar(Real r, Real degrees) const {
        const Real a = degrees * std::numbers::pi_v<Real> / 180;
        return GridNear(r * std::cos(a), r * std::sin(a));
    }
    // Both ends count. Run down a column that crosses one horizontal line, the result is that
    // line's thickness.
    int GridPixelsInColumn(int x, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += At(x, y) == kGrid;
        return n;
    }
};

TEST_F(GridPainterTest, PolarSectorsOfTheDefaultView) {
    settings.gridFlags = kGridPolar + 15;
    Draw();
    // The circles are checked at 45 degrees, midway between the rays at 30 and 60, and the rays at
    // radius 3.5, midway between two circles, so neither can pass for the other.
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(GridAtPolar(r, 45)) << r;
    EXPECT_FALSE(GridAtPolar(2.5L, 45));
    for (int deg = 30; deg < 360; deg += 30)
        EXPECT_TRUE(GridAtPolar(3.5L, deg)) << deg;
    EXPECT_FALSE(GridAtPolar(3.5L, 0)); // no ray at 0 degrees with both axes
    EXPECT_FALSE(GridAtPolar(3.5L, 15));
    EXPECT_FALSE(GridNear(3, 3)); // no rectangular grid

    settings.axisKind = kAxisYOnly;
    settings.tickInterval.x = 0.5L;
    Draw();
    EXPECT_TRUE(GridAtPolar(3.5L, 0));
    // Blank in the first drawing; with an interval of 0.5 a circle now runs through 2.5.
    EXPECT_TRUE(GridAtPolar(2.5L, 45)); // circles follow the x interval
}

// The origin lies outside the box, so only parts of circles and rays cross it. At 45 degrees the
// circles of radius 2 and 3 pass through about (1.41, 1.41) and (2.12, 2.12), both inside.
TEST_F(GridPainterTest, PolarSectorsOfABoxBesideTheOrigin) {
    view.cornerMode = true;
    view.viewBox = {1, 3, 1, 3};
    Resize(401, 401);
    settings.gridFlags = kGridPolar + 15;
    Draw();
    EXPECT_TRUE(GridAtPolar(2.5L, 30));
    EXPECT_TRUE(GridAtPolar(2.5L, 60));
    EXPECT_FALSE(GridAtPolar(2.25L, 45));
    EXPECT_TRUE(GridAtPolar(2, 45));
    EXPECT_TRUE(GridAtPolar(3, 45));
}

TEST_F(GridPainterTest, RectangularGridInTheFirstQuadrantStartsAtTheAxes) {
    settings.gridFlags = kGridRectangular + kGridQuadrant1;
    Draw();
    EXPECT_TRUE(GridNear(2.5L, 2));
    // The mirror image of the point above: the line y = 2 ends at the y axis.
    EXPECT_FALSE(GridNear(-2.5L, 2));
    EXPECT_TRUE(GridNear(2, 2.5L));
    EXPECT_FALSE(GridNear(2, -2.5L));
    EXPECT_FALSE(GridNear(2.5L, -2));
}

TEST_F(GridPainterTest, PrintedGridIsWideAtLabelledLines) {
    settings.gridFlags = kGridRectangular + 15;
    settings.labelFrequency.y = 2;
    painter.output.printing = true;
    Draw();
    // A column between two vertical grid lines, so the counts below meet horizontal lines only.
    // With a label at every second line, y = 2 is labelled and y = 1 is not.
    const int x = view.XToPixel(-2.5L);
    EXPECT_EQ(GridPixelsInColumn(x, view.YToPixel(2) - 3, view.YToPixel(2) + 3), 2);
    EXPECT_EQ(GridPixelsInColumn(x, view.YToPixel(1) - 3, view.YToPixel(1) + 3), 1);
    painter.output.printing = false;
    // Without the white fill the wide printed line would still be there and be counted again.
    canvas.dc.FillRect({0, 0, canvas.width, canvas.height}, TBrush(kWhite));
    Draw();
    EXPECT_EQ(GridPixelsInColumn(x, view.YToPixel(2) - 3, view.YToPixel(2) + 3), 1);
}

TEST_F(GridPainterTest, DottedFlagAloneDrawsNoLines) {
    settings.gridFlags = kGridDotted;
    Draw();
    EXPECT_TRUE(canvas.Drawn().empty());
}

// The raster needs no grid flag. Its crosses reach two pixels from the centre along both axes, so
// the third pixel and the diagonal neighbour stay white.
TEST_F(GridPainterTest, RasterCrossesAtLatticePoints) {
    settings.gridFlags = 0;
    settings.rasterShown = true;
    Draw();
    const int c = view.XToPixel(1), r = view.YToPixel(1);
    for (int d = -2; d <= 2; ++d) {
        EXPECT_EQ(At(c + d, r), kGrid) << d;
        EXPECT_EQ(At(c, r + d), kGrid) << d;
    }
    EXPECT_EQ(At(c + 3, r), kWhite);
    EXPECT_EQ(At(c + 1, r + 1), kWhite);
}

} // namespace
