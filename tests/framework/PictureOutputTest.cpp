/*
 * Checks the arithmetic that carries a picture from document measures to device pixels: the plot
 * area on a printed page, its frame, font heights for a printer and picture sizes in centimetres.
 * The cases do not depend on each other. Expected numbers follow from the resolution passed in,
 * 600 or 96 dots per inch.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "../platform/Canvas.h"
#include "framework/graphbase/PictureOutput.h"

namespace {

TEST(PictureOutput, PlotAreaOnThePage) {
    PrintAreaSpec area; // 3 inches wide, 1 inch margins
    const PageMetrics page{600, 600, 50, 50};
    const PixelArea screen{0, 0, 400, 300};
    const PixelArea printed = PrintedPlotArea(area, FramePrintWidth(area, 5), page, screen);
    // The 1 inch margin less the page's 50 dots gives 550; 3 inches give 1800 dots, and the 400 x
    // 300 screen shape makes the height 1800 * 300 / 400 = 1350.
    EXPECT_EQ(printed, (PixelArea{550, 550, 1800, 1350}));
    EXPECT_EQ(PrintedPlotArea(area, 0.1L, page, screen).width, 150); // at least 0.25 inch
    EXPECT_EQ(PrintedPlotArea(area, 3, page, {0, 0, 1, 1}).height, 1800);
    // An empty screen area has no aspect to divide by and is printed as a square.
    EXPECT_EQ(PrintedPlotArea(area, 3, page, {0, 0, 0, 0}).height, 1800);
}

TEST(PictureOutput, PrintWidthFromWidthOrUnit) {
    PrintAreaSpec area;
    EXPECT_DOUBLE_EQ(double(FramePrintWidth(area, 5)), 3.0);
    area.width = -3;
    area.xUnit = 0.5L;
    EXPECT_DOUBLE_EQ(double(FramePrintWidth(area, 5)), 5.0);
}

TEST(PictureOutput, FrameOnTheOutermostPixels) {
    Canvas cv(30, 30);
    DrawPictureFrame(cv.dc, {5, 6, 10, 8}, 0, false, 9);
    EXPECT_EQ(cv.Bounds(), TRect(5, 6, 15, 14));
    EXPECT_EQ(cv.Drawn().size(), 32u); // 10 + 8 + 10 + 8 minus the four corners counted twice
    EXPECT_EQ(cv.dc.GetPixel(7, 7), Canvas::kWhite);
}

TEST(PictureOutput, FontsScaledToTheDeviceAndBack) {
    FontSlots fonts;
    InitFonts(fonts, 96);
    const FontRecords screen = fonts.fonts;
    fonts.sizes[1] = 10;
    DeviceFontScaling scaling;
    scaling.Apply(fonts, true, 600);
    // 10 points at 600 dots per inch: 10 * 600 / 72 = 83.3, negative because lfHeight then means
    // the character height.
    EXPECT_EQ(fonts.fonts[1].lfHeight, -83);
    scaling.Apply(fonts, false, 0);
    EXPECT_EQ(fonts.fonts[1].lfHeight, screen[1].lfHeight);
    EXPECT_EQ(std::memcmp(&fonts.fonts, &screen, sizeof screen), 0);
    scaling.Apply(fonts, false, 0); // nothing to put back
    EXPECT_EQ(fonts.fonts[1].lfHeight, screen[1].lfHeight);
}

TEST(PictureOutput, PictureSizeInCentimetres) {
    // 10 / 2.54 * 96 = 377.95, rounded to the nearest pixel.
    EXPECT_EQ(PicturePixels(10, 96), 378);
    EXPECT_EQ(PicturePixels(5, 96), 189);
    EXPECT_EQ(PictureSizeText(378, 96), "10.0");
    EXPECT_EQ(PictureSizeText(189, 96), " 5.0");
    EXPECT_FALSE(PictureSizeAccepted(0.49L));
    EXPECT_TRUE(PictureSizeAccepted(0.5L));
    EXPECT_TRUE(PictureSizeAccepted(27));
    EXPECT_FALSE(PictureSizeAccepted(27.1L));
}

} // namespace
