// The two drawing targets: the same primitive calls drawn on a device context and written as
// PiCTeX commands.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "../platform/Canvas.h"
#include "framework/frame2d/DeviceTarget.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/LabelPlacement.h"
#include "framework/pictex/PictexTarget.h"

namespace {

// Both targets are built on the same device context and view, so a test can check the text written
// to the stream and the pixels of the canvas side by side. The canvas, view and writer have to be
// declared before the targets, because members are constructed in declaration order.
class DrawTargetTest : public ::testing::Test {
protected:
    DrawTargetTest()
        : canvas(101, 101), device(canvas.dc, view, {}), pictex(canvas.dc, view, writer) {
        // The origin is at pixel 50 and one world unit takes 10 pixels, so the view spans -5 to 5
        // in both directions.
        view.SetupView({0, 0, 101, 101});
        writer.SetOutput(&out);
        format.fieldWidth = 1;
        format.decimals = 1;
        writer.SetNumberFormat(format);
    }
    // Returns the text and empties the stream, so that each check sees only what was written since
    // the previous one.
    std::string Written() {
        std::string text = out.str();
        out.str("");
        return text;
    }

    Canvas canvas;
    ViewFrame view;
    NumberFormatSettings format;
    std::ostringstream out;
    PictexWriter writer;
    DeviceTarget device;
    PictexTarget pictex;
};

// Horizontal and vertical segments become rules, slanting ones plots. An unclipped rule is dropped
// if an end lies outside, while an unclipped plot keeps its coordinates. Clipping stops one pixel
// inside the border: pixel 99 is (99 - 50) / 10 = 4.9.
TEST_F(DrawTargetTest, SegmentsInTheExport) {
    const struct {
        Point2 a, b;
        bool clip;
        const char* text;
    } cases[] = {
        {{0, 0}, {0, 2}, false, "\\putrule from 0.0 0.0 to 0.0 2.0\r\n"},
        {{0, 0}, {0, 6}, false, ""}, // a rule with an end outside the view
        {{0, 0}, {1, 2}, false, "\\plot 0.0 0.0 1.0 2.0 /\r\n"},
        {{4, 4}, {8, 6}, false, "\\plot 4.0 4.0 8.0 6.0 /\r\n"},
        {{4, 4}, {8, 4}, true, "\\putrule from 4.0 4.0 to 4.9 4.0\r\n"},
        {{0, 0}, {0.001L, 0.001L}, false, ""}, // shorter than a fifth of a pixel
        {{6, 6}, {9, 7}, true, ""},
    };
    for (const auto& c : cases) {
        pictex.Segment(c.a, c.b, c.clip);
        EXPECT_EQ(Written(), c.text) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    }
    EXPECT_TRUE(canvas.Drawn().empty());
}

TEST_F(DrawTargetTest, CurvesAreWrittenFromTwoPointsOn) {
    const std::array<Point2, 3> points{Point2{0, 0}, Point2{1, 1}, Point2{2, 0}};
    pictex.Polyline(std::span(points).first(1));
    EXPECT_EQ(Written(), "");
    pictex.Polyline(points);
    EXPECT_EQ(Written(), "\\plot \r\n0.0 0.0\r\n1.0 1.0\r\n2.0 0.0\r\n/\r\n");
    // On the device the same curve is the chain of its segments.
    device.Polyline(points);
    Canvas segments(101, 101);
    DrawSegment(segments.dc, view, points[0], points[1], false);
    DrawSegment(segments.dc, view, points[1], points[2], false);
    // Two blank canvases would also compare equal, so something must have been drawn first.
    EXPECT_FALSE(canvas.Drawn().empty());
    EXPECT_TRUE(canvas.SameAs(segments));
}

TEST_F(DrawTargetTest, MarkersFillsAndTexts) {
    pictex.Marker({1, 2}, {0, 2, 2, true});
    pictex.Cross({1, 1}, 2, 2);
    const std::array<Point2, 3> triangle{Point2{0, 0}, Point2{2, 0}, Point2{1, 1}};
    // Each shading row holds x, lower y and upper y, in ascending x whatever the order of the
    // corners: the apex (1, 1) comes last here but gives the middle row, 0 to 1 at x = 1.
    pictex.Fill(triangle, 0);
    std::string text = "-1";
    pictex.Label(text, {1, 0}, {kLabelCentre, kLabelTop, "[t]"});
    EXPECT_EQ(Written(), "\\put {$\\scriptscriptstyle\\circ$} at 1.0 2.0\r\n"
                         "\\put {\\fiverm .} at 1.0 1.0\r\n"
                         "\\setshadegrid span <0.2pt>\r\n"
                         "\\vshade 0.000000 0.000000 0.000000\r\n"
                         " 1.000000 0.000000 1.000000\r\n"
                         " 2.000000 0.000000 0.000000\r\n /\r\n"
                         "\\put {$-1$} [t] at 1.0 0.0\r\n");
    EXPECT_TRUE(canvas.Drawn().empty());
    // A marker outside the plot area is not drawn on the device; inside it is.
    device.Marker({6, 0}, {0, 2, 0, false});
    EXPECT_TRUE(canvas.Drawn().empty());
    device.Marker({0, 0}, {0, 2, 0, false});
    // Centre pixel 50 with 2 pixels to each side covers 48 to 52; the right and bottom bounds are
    // exclusive.
    EXPECT_EQ(canvas.Bounds(), TRect(48, 48, 53, 53));
}

} // namespace
