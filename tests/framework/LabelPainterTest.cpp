/*
 * Paints labels, axis names and arrowheads through the fixture's painter and reads single pixels
 * back from its canvas. The label tests call MeasureLabel and DrawLabelBox directly; the axis
 * tests switch settings and run a whole Draw(). World point 0,0 lies at pixel 250,200, so the
 * fixed rows and columns in the checks are offsets from there.
 */
#include <gtest/gtest.h>

#include "FramePainterFixture.h"
#include "tests/support/TestColours.h"

namespace {

class LabelPainterTest : public FramePainterTest {
protected:
    // Draws "88" on a red canvas and tells whether its box was filled with the background.
    bool BoxFilled() {
        // Red differs from the white box colour, and refilling here wipes the box of the call
        // before, so one test can call this repeatedly.
        canvas.dc.FillRect({0, 0, canvas.width, canvas.height}, TBrush(kRed));
        canvas.dc.SelectObject(TFont(painter.output.scaleFont));
        std::string text = "88";
        PixelRect rect;
        Point2 at{0, 0};
        // MeasureLabel fills in rect, which DrawLabelBox then needs.
        painter.MeasureLabel(canvas.dc, text, at, kLabelStart, kLabelTop, rect);
        painter.DrawLabelBox(canvas.dc, text, rect, kWhite, kLabel);
        // The right and bottom edges are exclusive, hence the - 1 for the last pixel inside.
        return At(rect.left, rect.top) == kWhite && At(rect.right - 1, rect.bottom - 1) == kWhite;
    }
};

TEST_F(LabelPainterTest, OpaqueBoxOnlyWhereTheOutputWantsIt) {
    EXPECT_TRUE(BoxFilled());
    settings.opaqueLabels = false;
    EXPECT_FALSE(BoxFilled());
    settings.opaqueLabels = true;
    painter.output.scaledOutput = true;
    // Scaled output drops the box although opaqueLabels is on; copyWithBackground brings it back.
    EXPECT_FALSE(BoxFilled());
    painter.output.copyWithBackground = true;
    EXPECT_TRUE(BoxFilled());
}

TEST_F(LabelPainterTest, LabelStartingLeftOfTheAreaIsDropped) {
    std::string text = "88";
    // One box starts left of the area and the next above it, so each edge is tested alone.
    painter.DrawLabelBox(canvas.dc, text, {-1, 10, 20, 25}, kWhite, kLabel);
    painter.DrawLabelBox(canvas.dc, text, {10, -1, 30, 14}, kWhite, kLabel);
    EXPECT_TRUE(canvas.Drawn().empty());
    painter.DrawLabelBox(canvas.dc, text, {490, 10, 510, 25}, kWhite,
                         kLabel); // past the right edge
    EXPECT_FALSE(canvas.Drawn().empty());
}

TEST_F(LabelPainterTest, MeasureLabelPlacesAndReplacesHyphens) {
    canvas.dc.SelectObject(TFont(painter.output.scaleFont));
    settings.longHyphen = true;
    std::string text = "-2";
    Point2 at{0, 0};
    PixelRect rect;
    painter.MeasureLabel(canvas.dc, text, at, kLabelEnd, kLabelTop, rect);
    // The literal is split because the hex escape would otherwise take the 2 as a further digit.
    EXPECT_EQ(text, "\x96"
                    "2");
    // Measured after the replacement, since the dash may be wider than the hyphen.
    const TSize size = canvas.dc.GetTextExtent(text);
    // kLabelEnd ends the box at column 250: a text 14 pixels wide would span 236 to 250.
    EXPECT_EQ(rect, (PixelRect{250 - size.cx, 200, 250, 200 + size.cy}));
    EXPECT_EQ(at, view.PixelToWorld({rect.left, rect.top}));
}

TEST_F(LabelPainterTest, AxisNamesAtTheAxisEnds) {
    settings.namesShown = true;
    settings.gridFlags = 0;
    settings.scaleFlags = 0;
    settings.axisNames[0] = "x";
    Draw();
    // The x name ends four pixels inside the right edge, below the axis.
    canvas.dc.SelectObject(TFont(painter.output.nameFont));
    const TSize size = canvas.dc.GetTextExtent("x");
    const int right = view.XToPixel(view.viewBox.xMax - 4 * view.pixelSize.x);
    int ink = 0;
    // Starting five rows below the axis at row 200 keeps the axis line out of the count.
    for (int y = 205; y < 205 + size.cy + 4; ++y)
        for (int x = right - size.cx; x < right; ++x)
            ink += At(x, y) != kWhite;
    EXPECT_GT(ink, 0);
    for (int y = 205; y < 205 + size.cy + 4; ++y)
        EXPECT_EQ(At(right, y), kWhite);
}

TEST_F(LabelPainterTest, ArrowheadsOpenAndFilled) {
    settings.arrowsShown = true;
    settings.gridFlags = 0;
    settings.scaleFlags = 0;
    Draw();
    // Open head at the right end of the x axis: two sides, empty between them.
    const int tip = view.XToPixel(view.viewBox.xMax - 0.002L * view.halfWidth - view.pixelSize.x);
    // Six pixels behind the tip, row 197 is a side of the head and row 198 lies inside it.
    EXPECT_EQ(At(tip - 6, 197), kAxis);
    EXPECT_EQ(At(tip - 6, 198), kWhite);
    settings.filledArrows = true;
    Draw();
    EXPECT_EQ(At(tip - 6, 198), kAxis);
}

} // namespace
