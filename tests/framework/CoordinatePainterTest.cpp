#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "FramePainterFixture.h"
#include "base/FileIO.h"
#include "base/GeometryConstants.h"

namespace {

using geometry::kPi;

std::string DataFile(const std::string& name) {
    const auto bytes = ReadFileBytes(std::string(QV_TEST_DATA) + "/" + name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class FrameExportTest : public FramePainterTest {
protected:
    // Draws the coordinate system as a PiCTeX export in the default number format.
    std::string Export() {
        std::ostringstream out;
        pictex.SetOutput(&out);
        pictex.SetNumberFormat(format_);
        pictex.running = true;
        Draw();
        pictex.running = false;
        pictex.SetOutput(nullptr);
        return out.str();
    }

private:
    NumberFormatSettings format_;
};

// The ticks ask between them whether to stop (the window polls A there: a wide pen makes them
// slow); once stopped, the ticks left and the other axis's ticks are not drawn, and the next
// drawing starts afresh.
TEST_F(FramePainterTest, AStopRequestEndsTheTicksUntilTheNextDrawing) {
    int asked = 0;
    painter.stopRequested = [&] { return ++asked == 3; };
    Draw();
    EXPECT_EQ(asked, 3);
    const int c0 = view.XToPixel(0), r0 = view.YToPixel(0);
    const int c1 = view.XToPixel(1), r2 = view.YToPixel(2);
    EXPECT_NE(At(c1, r0 - 5), kAxis); // a tick of the x axis
    EXPECT_NE(At(c0 - 5, r2), kAxis); // a tick of the y axis
    painter.stopRequested = nullptr;
    Draw();
    EXPECT_EQ(At(c1, r0 - 5), kAxis);
    EXPECT_EQ(At(c0 - 5, r2), kAxis);
}

TEST_F(FramePainterTest, AxesTicksAndGridStandWhereTheMappingSays) {
    Draw();
    const int c0 = view.XToPixel(0), r0 = view.YToPixel(0);
    ASSERT_EQ(c0, 250);
    ASSERT_EQ(r0, 200);
    // Axis lines at the pixels of x = 0 and y = 0, between the lattice lines.
    for (int row : {30, 75, 130, 280, 370})
        EXPECT_EQ(At(c0, row), kAxis) << row;
    for (int col : {30, 125, 330, 470})
        EXPECT_EQ(At(col, r0), kAxis) << col;
    // A tick of 2 * 5 + 1 pixels across the x axis at x = 1 (its lowest pixel lies under the
    // number's opaque box), then the grid line continues.
    const int c1 = view.XToPixel(1);
    ASSERT_EQ(c1, 300);
    for (int row = r0 - 5; row < r0 + 5; ++row)
        EXPECT_EQ(At(c1, row), kAxis) << row;
    EXPECT_EQ(At(c1, r0 - 6), kGrid);
    // Ticks across the y axis at y = 2.
    const int r2 = view.YToPixel(2);
    for (int col = c0 - 5; col <= c0 + 5; ++col)
        EXPECT_EQ(At(col, r2), kAxis) << col;
    // Grid lines at the lattice away from the axes, none between them.
    EXPECT_EQ(At(view.XToPixel(-3), 40), kGrid);
    EXPECT_EQ(At(410, r2), kGrid);
    EXPECT_EQ(At(view.XToPixel(-3) + 3, 40), kWhite);
    EXPECT_EQ(At(410, r2 + 3), kWhite);
}

// On a high-density surface the axes lie between device pixels' blocks of the logical pixels
// (x = 0 is pixel 251.3, y = 0 pixel 201.3 here) and every tick crosses its axis in the middle:
// as many device pixels of it on one side of the axis's line as on the other.
TEST(CoordinateTicks, CrossTheirAxisInTheMiddleOnAHighDensitySurface) {
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        FramePainterScene scene(501, 401, ratio);
        scene.settings.gridFlags = 0;
        scene.settings.scaleFlags = 0;
        scene.view.viewCentre = {-0.026L, 0.026L};
        scene.Resize(501, 401);
        scene.Draw();
        const int width = static_cast<int>(std::floor(501 * ratio));
        const int height = static_cast<int>(std::floor(401 * ratio));
        Canvas device(width, height);
        device.dc.StretchBlt(0, 0, width, height, scene.canvas.dc, 0, 0, 501, 401, SRCCOPY);
        for (const bool xAxis : {true, false}) {
            SCOPED_TRACE(xAxis ? "x axis" : "y axis");
            // The device pixels of the axis's colour across the axis at `along`.
            const auto across = [&](int along) {
                std::vector<int> drawn;
                for (int k = 0; k < (xAxis ? height : width); ++k)
                    if (device.dc.GetPixel(xAxis ? along : k, xAxis ? k : along) ==
                        FramePainterScene::kAxis)
                        drawn.push_back(k);
                return drawn;
            };
            // Between world 0.5 and 3.5 from the origin along the axis, away from the other
            // axis and the arrowhead: the axis's own line is the fewest pixels across.
            const PixelPoint from = scene.view.WorldToDevicePixel(0.5L, -0.5L, ratio);
            const PixelPoint to = scene.view.WorldToDevicePixel(3.5L, -3.5L, ratio);
            std::vector<int> line;
            for (int a = xAxis ? from.x : from.y; a <= (xAxis ? to.x : to.y); ++a)
                if (const std::vector<int> d = across(a); line.empty() || d.size() < line.size())
                    line = d;
            ASSERT_FALSE(line.empty());
            int ticks = 0;
            for (int a = xAxis ? from.x : from.y; a <= (xAxis ? to.x : to.y); ++a) {
                const std::vector<int> d = across(a);
                if (d.size() <= line.size())
                    continue;
                ++ticks;
                EXPECT_EQ(line.front() - d.front(), d.back() - line.back()) << "at " << a;
            }
            EXPECT_GE(ticks, 3);
        }
    }
}

TEST_F(FramePainterTest, AxisAtPlotAreaOffset) {
    view.SetupView({100, 50, 301, 201});
    metrics = ComputeAxisMetrics(view, settings);
    settings.gridFlags = 0;
    settings.scaleFlags = 0;
    Draw();
    const int c0 = view.XToPixel(0);
    ASSERT_EQ(c0, 250);
    EXPECT_EQ(At(c0, 80), kAxis);
    EXPECT_EQ(At(c0 + 1, 80), kWhite);
    EXPECT_EQ(At(120, view.YToPixel(0)), kAxis);
}

// Scale numbers are text of the label colour, centred under their tick on an opaque box: the
// region of each number equals that text drawn alone with the same font.
TEST_F(FramePainterTest, PiLabelsAreDrawnAsText) {
    settings.piScale.x = true;
    settings.tickInterval.x = kPi / 2;
    settings.gridFlags = 0;
    Draw();
    const struct {
        Real v;
        const char* text;
    } labels[] = {{kPi / 2, "p/2"}, {kPi, "p"}, {3 * kPi / 2, "3p/2"}, {-kPi, "-p"}};
    for (const auto& l : labels) {
        Canvas reference(canvas.width, canvas.height);
        reference.dc.SelectObject(TFont(painter.output.scaleFont));
        reference.dc.SetTextColor(kLabel);
        const TSize size = reference.dc.GetTextExtent(l.text);
        const int left = view.XToPixel(l.v) - size.cx / 2;
        const int top = view.YToPixel(-metrics.halfTick.y);
        reference.dc.TextOut(left, top, l.text);
        int ink = 0;
        for (int y = top; y < top + size.cy; ++y) {
            for (int x = left; x < left + size.cx; ++x) {
                ASSERT_EQ(At(x, y), reference.dc.GetPixel(x, y))
                    << l.text << " at " << x << "," << y;
                ink += At(x, y) != kWhite;
            }
        }
        EXPECT_GT(ink, 0) << l.text;
    }
    // No number at the origin while both axes are shown.
    const int top = view.YToPixel(-metrics.halfTick.y) + 2;
    for (int x = 242; x <= 258; ++x) {
        if (x != view.XToPixel(0)) {
            EXPECT_EQ(At(x, top + 4), kWhite) << x;
        }
    }
}

TEST_F(FramePainterTest, PictexExportWritesInsteadOfDrawing) {
    std::ostringstream out;
    pictex.SetOutput(&out);
    NumberFormatSettings format;
    format.fieldWidth = 1;
    format.decimals = 2;
    pictex.SetNumberFormat(format);
    pictex.running = true;
    settings.gridFlags = 0;
    Draw();
    const std::string text = out.str();
    EXPECT_NE(text.find("\\putrule from -4.99 0.00 to 4.99 0.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("\\put {$1.0$} [t] at 1.00 -0.10\r\n"), std::string::npos);
    EXPECT_NE(text.find("} [r] at -0.10 2.00\r\n"), std::string::npos);
    EXPECT_EQ(canvas.Drawn().size(), 0u);
}

// Whole exports compared byte for byte with files written by earlier versions.
TEST_F(FrameExportTest, ExportsKeepTheirBytes) {
    const struct {
        const char* file;
        std::int16_t gridFlags;
        std::int16_t scaleFlags;
        bool raster, filledArrows, originLabel;
    } cases[] = {
        {"axes-dotted-raster.tex", kGridRectangular + kGridDotted + 15,
         kScaleNumbersX + kScaleNumbersY, true, true, true},
        {"axes-numbers-at-frame.tex", kGridRectangular + kGridQuadrant1, 7, false, false, false},
    };
    for (const auto& c : cases) {
        settings.gridFlags = c.gridFlags;
        settings.scaleFlags = c.scaleFlags;
        settings.rasterShown = c.raster;
        settings.arrowsShown = true;
        settings.filledArrows = c.filledArrows;
        settings.namesShown = true;
        settings.originLabel = c.originLabel;
        const std::string expected = DataFile(c.file);
        ASSERT_FALSE(expected.empty()) << c.file;
        EXPECT_EQ(Export(), expected) << c.file;
    }
}

// The export leaves on the device what has no PiCTeX form, the polar grid and the origin
// letter, and nothing else.
TEST_F(FrameExportTest, PolarGridAndOriginLetterStayOnTheDevice) {
    settings.gridFlags = kGridPolar + kGridRectangular + 15;
    settings.originLabel = true;
    settings.arrowsShown = true;
    const std::string text = Export();
    EXPECT_NE(text.find("\\arrow <"), std::string::npos);
    Canvas expected(canvas.width, canvas.height);
    painter.DrawPolarSectors(expected.dc, TPen(kGrid));
    expected.dc.SelectObject(TFont(painter.output.scaleFont));
    painter.DrawOriginLabel(expected.dc);
    EXPECT_FALSE(canvas.Drawn().empty());
    EXPECT_TRUE(canvas.SameAs(expected));
}

TEST_F(FramePainterTest, OnlyTheOriginTickOfASingleAxis) {
    settings.axisKind = kAxisXOnly;
    settings.gridFlags = 0;
    Draw();
    const int c0 = view.XToPixel(0), r0 = view.YToPixel(0);
    EXPECT_EQ(At(c0, r0 - 5), kAxis); // tick at the origin
    EXPECT_EQ(At(c0, 50), kWhite);    // no y axis
}

// Tick intervals that are zero, denormal or not finite, numbers beyond the int range, a plot
// area one pixel high or wide: the drawing ends and draws what it can.
TEST_F(FrameExportTest, NumericCornerCasesEnd) {
    settings.rasterShown = true;
    settings.gridFlags = kGridRectangular + kGridPolar + 15;
    settings.scaleFlags = kScaleNumbersX + kScaleNumbersY;
    const Real intervals[] = {0, std::numeric_limits<Real>::denorm_min(),
                              std::numeric_limits<Real>::infinity(),
                              std::numeric_limits<Real>::quiet_NaN(), -2};
    for (Real iv : intervals) {
        settings.tickInterval = {iv, iv};
        settings.ticksShown = true;
        Draw();
        EXPECT_EQ(At(250, 30), kAxis);
    }
    // Numbers far beyond the int range with 0 decimals: a number at every tick.
    view.halfWidth = 5e11L;
    Resize(501, 401);
    settings.tickInterval = {1e10L, 1e10L};
    settings.decimals = {0, 0};
    settings.ticksShown = true;
    Draw();
    EXPECT_EQ(At(250, 30), kAxis);
    const std::string text = Export();
    for (const char* at : {"[t] at 10000000000.00000 -10004990019.96008\r\n",
                           "[t] at -500000000000.00000 -10004990019.96008\r\n",
                           "[r] at -10000000000.00000 400000000000.00000\r\n"})
        EXPECT_NE(text.find(at), std::string::npos) << at;
    // Plot areas of one pixel: the axis covers the whole area.
    for (auto [w, h] : {std::pair{300, 1}, std::pair{1, 300}, std::pair{1, 1}}) {
        Canvas small(w, h);
        ViewFrame v;
        v.SetupView({0, 0, w, h});
        AxisSettings s = settings;
        s.tickInterval = {1, 1};
        AxisMetrics m = ComputeAxisMetrics(v, s);
        CoordinatePainter p(v, s, m, pictex);
        p.output.axisColour = kAxis;
        p.DrawAxes(small.dc);
        EXPECT_EQ(small.Drawn().size(), std::size_t(w * h)) << w << "x" << h;
        EXPECT_EQ(small.dc.GetPixel(w - 1, h - 1), kAxis) << w << "x" << h;
    }
    // A view far from the origin: the polar circle through the view is drawn as chords.
    view.halfWidth = 2;
    view.viewCentre = {1e6L, 3e5L};
    Resize(501, 401);
    settings.tickInterval = {1, 1};
    canvas.dc.FillRect({0, 0, canvas.width, canvas.height}, TBrush(kWhite));
    Draw();
    const Real distance = std::hypot(view.viewCentre.x, view.viewCentre.y);
    const Real r = std::ceil(distance);
    PixelPoint onCircle;
    ASSERT_TRUE(view.WorldToPixel(view.viewCentre.x * r / distance,
                                  view.viewCentre.y * r / distance, onCircle));
    int grid = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            grid += At(onCircle.x + dx, onCircle.y + dy) == kGrid;
    EXPECT_GT(grid, 0);
}

} // namespace
