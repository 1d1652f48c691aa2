// Text output: extents, alignment, background mode, fonts from logical-font records.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "Canvas.h"
#include "platform/LogFont.h"
#include "tests/support/TestColours.h"

namespace {

// Draws short texts on small canvases and checks which pixels changed and what the metrics report.
// Most tests select a font, draw with TextOut and then ask the canvas for the bounds or the list
// of drawn pixels; the others check the 60-byte font record and the rounding of MulDiv without
// drawing. Expected positions are derived from the measured extent and metrics, so they do not
// depend on which font the system puts in for Courier New.
TFont TestFont(int height = -16) {
    return TFont("Courier New", height, 0, 0, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN);
}

TEST(Text, AlignmentPlacesTheTextAroundTheReferencePoint) {
    Canvas probe(200, 60);
    probe.dc.SelectObject(TestFont());
    TSize ext = probe.dc.GetTextExtent("Hallo");
    TEXTMETRIC tm;
    probe.dc.GetTextMetrics(tm);
    ASSERT_GT(ext.cx, 20);
    EXPECT_EQ(ext.cy, tm.tmHeight);

    struct Case {
        UINT align;
        int left, top; // where the opaque text box must start for reference point (100, 40)
    } cases[] = {{TA_LEFT | TA_TOP, 100, 40},
                 {TA_RIGHT | TA_TOP, 100 - ext.cx, 40},
                 {TA_CENTER | TA_TOP, 100 - ext.cx / 2, 40},
                 {TA_LEFT | TA_BOTTOM, 100, 40 - tm.tmHeight},
                 {TA_LEFT | TA_BASELINE, 100, 40 - tm.tmAscent}};
    for (const Case& c : cases) {
        Canvas cv(200, 60);
        cv.dc.SelectObject(TestFont());
        // In the default opaque mode the whole text box is filled with this colour, so Bounds
        // measures the box and not just the ink of the letters.
        cv.dc.SetBkColor(kRed);
        cv.dc.SetTextAlign(c.align);
        cv.dc.TextOut(100, 40, "Hallo");
        TRect b = cv.Bounds();
        EXPECT_EQ(b.left, std::max(c.left, 0)) << c.align;
        EXPECT_EQ(b.top, std::max(c.top, 0)) << c.align;
        EXPECT_EQ(b.Width(), ext.cx) << c.align;
        EXPECT_EQ(cv.dc.GetCurrentPosition(), TPoint(0, 0)) << "no current-position update";
    }
}

TEST(Text, TransparentModeLeavesTheBackground) {
    Canvas cv(200, 60);
    cv.dc.SelectObject(TestFont());
    cv.dc.SetBkMode(TRANSPARENT);
    cv.dc.SetBkColor(kRed);
    cv.dc.TextOut(10, 10, "Hallo");
    int red = 0;
    // Counts box pixels left in the background colour. Zero alone would also hold for an empty
    // canvas, hence the second check that something was drawn.
    for (TPoint p : cv.Drawn())
        red += cv.dc.GetPixel(p.x, p.y) == kRed;
    EXPECT_EQ(red, 0);
    EXPECT_FALSE(cv.Drawn().empty());
}

TEST(Text, EscapementTurnsTheText) {
    Canvas flat(200, 200);
    flat.dc.SelectObject(TestFont());
    flat.dc.TextOut(100, 100, "Hallo Welt");
    Canvas up(200, 200);
    // Escapement and orientation are in tenths of a degree, so 900 is a quarter turn
    // counterclockwise. The flat text is the counterpart: wider than high, where this one is
    // higher than wide.
    up.dc.SelectObject(TFont("Courier New", -16, 0, 900, 900, FW_NORMAL, FIXED_PITCH | FF_MODERN));
    up.dc.TextOut(100, 100, "Hallo Welt");
    TRect f = flat.Bounds();
    TRect u = up.Bounds();
    EXPECT_GT(f.Width(), f.Height());
    EXPECT_GT(u.Height(), u.Width());
    EXPECT_LE(u.bottom, 101) << "90 degrees runs upwards from the reference point";
}

TEST(Text, FontHeightsFromTheRecord) {
    Canvas cv;
    cv.dc.SelectObject(TestFont(-20));
    TEXTMETRIC tm;
    cv.dc.GetTextMetrics(tm);
    EXPECT_GE(tm.tmHeight, 20);
    // The sign picks the meaning: -20 asks for letters of 20 pixels, whose cell can only be as
    // tall or taller, while 20 asks for the whole cell.
    cv.dc.SelectObject(TestFont(20));
    cv.dc.GetTextMetrics(tm);
    EXPECT_NEAR(tm.tmHeight, 20, 1) << "a positive height is the cell height";
}

TEST(Text, HeightsAndEscapementsFromDamagedFilesAreDrawnWithinBounds) {
    // The extremes a document, settings file or picture may hold: letters at most 2048 pixels
    // tall (their cell a little more), turned by the escapement's remainder of a full turn.
    for (const int height : {INT_MIN, -32767, 32767, INT_MAX}) {
        // INT_MIN has no positive counterpart in an int, so a plain change of sign would overflow.
        // The TextOut below has no check of its own; it only has to finish.
        Canvas cv(60, 40);
        cv.dc.SelectObject(
            TFont("Courier New", height, 0, INT_MIN, INT_MIN, FW_NORMAL, FIXED_PITCH | FF_MODERN));
        TEXTMETRIC tm;
        cv.dc.GetTextMetrics(tm);
        EXPECT_GE(tm.tmHeight, 2000) << height;
        EXPECT_LE(tm.tmHeight, 2600) << height;
        cv.dc.TextOut(0, 0, "W");
    }
}

TEST(Text, LogFontRecordIsSixtyBytesRoundTrip) {
    LOGFONT lf = TestFont(-17).GetObject();
    lf.lfEscapement = 450;
    lf.lfWeight = 700;
    lf.lfCharSet = SYMBOL_CHARSET;
    auto bytes = LogFontToBytes(lf);
    EXPECT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[0], 0xEF); // -17 little-endian
    EXPECT_EQ(bytes[3], 0xFF);
    // Five 4-byte numbers and three 1-byte flags come first, which puts the character set at 5 * 4
    // + 3 = 23. The face name starts at 28 and fills the last 32 bytes; comparing 12 takes in its
    // closing zero.
    EXPECT_EQ(bytes[23], SYMBOL_CHARSET);
    EXPECT_EQ(std::memcmp(&bytes[28], "Courier New", 12), 0);
    LOGFONT back = LogFontFromBytes(bytes);
    EXPECT_EQ(back.lfHeight, -17);
    EXPECT_EQ(back.lfEscapement, 450);
    EXPECT_EQ(back.lfWeight, 700);
    EXPECT_STREQ(back.lfFaceName, "Courier New");
}

TEST(Text, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(12, 96, 72), 16);
    EXPECT_EQ(MulDiv(12, 120, 72), 20);
    // 6000 / 72 is 83.33 and rounds to 83. The halves further down, 1.5 and -1.5, go to 2 and -2,
    // and a zero divisor gives -1 instead of a crash.
    EXPECT_EQ(MulDiv(10, 600, 72), 83);
    EXPECT_EQ(MulDiv(-10, 600, 72), -83);
    EXPECT_EQ(MulDiv(1, 3, 2), 2);
    EXPECT_EQ(MulDiv(-1, 3, 2), -2);
    EXPECT_EQ(MulDiv(5, 5, 0), -1);
}

TEST(Text, SymbolFontShowsGreekLetters) {
    Canvas latin(100, 40);
    latin.dc.SelectObject(TFont("Times New Roman", -20));
    latin.dc.TextOut(5, 5, "p");
    Canvas greek(100, 40);
    // The same byte "p" is drawn in both fonts; only the symbol character set may make the
    // pictures differ. The check for drawn pixels rules out a blank picture passing as different.
    greek.dc.SelectObject(TFont("Symbol", -20, 0, 0, 0, FW_NORMAL, DEFAULT_PITCH, false, false,
                                false, SYMBOL_CHARSET));
    greek.dc.TextOut(5, 5, "p");
    EXPECT_FALSE(latin.SameAs(greek));
    EXPECT_FALSE(greek.Drawn().empty());
}

} // namespace
