// Pixels drawn by device-context operations, with the window system's exact rules.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Canvas.h"
#include "tests/support/TestColours.h"

namespace {

TEST(Drawing, LineLeavesOutItsEndPixel) {
    // The count is the longer of the two distances: 10 for (2,5) to (12,5), 6 for the diagonal
    // from (3,3) to (9,9), and 0 where start and end are the same.
    struct Case {
        TPoint a, b;
        int count;
    } cases[] = {{{2, 5}, {12, 5}, 10},
                 {{5, 2}, {5, 9}, 7},
                 {{3, 3}, {9, 9}, 6},
                 {{12, 5}, {2, 5}, 10},
                 {{4, 4}, {4, 4}, 0}};
    for (const Case& c : cases) {
        Canvas cv;
        cv.dc.MoveTo(c.a);
        cv.dc.LineTo(c.b);
        EXPECT_EQ(static_cast<int>(cv.Drawn().size()), c.count);
        // A line of no length draws nothing, so its start, which is also its end, stays white and
        // is not checked for black.
        if (c.count > 0) {
            EXPECT_EQ(cv.dc.GetPixel(c.a.x, c.a.y), kBlack) << "start pixel drawn";
        }
        EXPECT_EQ(cv.dc.GetPixel(c.b.x, c.b.y), kWhite) << "end pixel left out";
        // The position moves to the end although that pixel was left out, so a following LineTo
        // starts there and draws it.
        EXPECT_EQ(cv.dc.GetCurrentPosition(), c.b);
    }
}

TEST(Drawing, ConnectedLinesCoverEachPixelOnceUnderXor) {
    Canvas cv;
    cv.dc.SetROP2(R2_XORPEN);
    cv.dc.SelectObject(TPen(RGB(255, 255, 255)));
    // The first point is repeated to close the outline. The sides draw 15 + 10 + 15 + 10 = 50
    // pixels, every corner belonging to the side that starts there; a corner drawn twice would
    // turn white again and be missing from the count.
    TPoint pts[] = {{5, 5}, {20, 5}, {20, 15}, {5, 15}, {5, 5}};
    cv.dc.Polyline(pts, 5);
    // White XOR white is black: every outline pixel inverted exactly once.
    EXPECT_EQ(cv.Drawn().size(), 50u);
    for (TPoint p : cv.Drawn())
        EXPECT_EQ(cv.dc.GetPixel(p.x, p.y), kBlack);
}

TEST(Drawing, RectangleCoversLeftTopToRightBottomMinusOne) {
    Canvas cv;
    cv.dc.SelectObject(TBrush(kRed));
    cv.dc.Rectangle(5, 6, 15, 12);
    // The right and bottom of the box are exclusive: the last column is 14 and the last row 11.
    // The outline takes one pixel on each side, so the fill runs from (6,7) to (13,10).
    EXPECT_EQ(cv.Bounds(), TRect(5, 6, 15, 12));
    EXPECT_EQ(cv.dc.GetPixel(5, 6), kBlack);
    EXPECT_EQ(cv.dc.GetPixel(14, 11), kBlack);
    EXPECT_EQ(cv.dc.GetPixel(6, 7), kRed);
    EXPECT_EQ(cv.dc.GetPixel(13, 10), kRed);

    Canvas nullPen;
    nullPen.dc.SelectStockObject(NULL_PEN);
    nullPen.dc.SelectObject(TBrush(kRed));
    nullPen.dc.Rectangle(5, 6, 15, 12);
    // Without an outline the fill covers columns 5 to 13 and rows 6 to 10, so code that fills
    // areas this way has to pass a box one larger.
    EXPECT_EQ(nullPen.Bounds(), TRect(5, 6, 14, 11)) << "one pixel less with a null pen";

    Canvas hollow;
    hollow.dc.SelectStockObject(NULL_BRUSH);
    hollow.dc.Rectangle(5, 6, 15, 12);
    // Two rows of 10, and two columns of the 4 rows between them: 28 pixels, the corners counted
    // once.
    EXPECT_EQ(hollow.Drawn().size(), 2u * 10 + 2u * 4);
}

TEST(Drawing, EllipseFitsItsBoxLikeRectangle) {
    struct Box {
        TRect r;
    } boxes[] = {{{4, 4, 24, 24}}, {{3, 7, 30, 18}}, {{10, 10, 13, 12}}};
    for (const Box& b : boxes) {
        Canvas cv;
        cv.dc.SelectObject(TBrush(kRed));
        cv.dc.Ellipse(b.r);
        EXPECT_EQ(cv.Bounds(), b.r);
        // The middle between the first and the last pixel, hence the -1: for 4 to 24 the last is
        // 23 and the middle 13.
        int cx = (b.r.left + b.r.right - 1) / 2;
        int cy = (b.r.top + b.r.bottom - 1) / 2;
        // The 3 by 2 box has no room for a fill or for empty corners, so its bounds alone are
        // checked.
        if (b.r.Width() > 4 && b.r.Height() > 4) {
            EXPECT_EQ(cv.dc.GetPixel(cx, cy), kRed);
            EXPECT_EQ(cv.dc.GetPixel(b.r.left, b.r.top), kWhite) << "corners stay outside";
        }
    }
}

TEST(Drawing, XorAndNotXorDrawnTwiceRestore) {
    for (int rop : {R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
        Canvas cv;
        // A picture with several colours lies beneath, so that restoring is tested on more than a
        // white ground.
        cv.dc.SelectObject(TBrush(RGB(10, 200, 30)));
        cv.dc.Ellipse(2, 2, 30, 20);
        cv.dc.MoveTo(0, 25);
        cv.dc.LineTo(39, 28);
        Canvas before;
        before.dc.BitBlt(0, 0, 40, 40, cv.dc, 0, 0, SRCCOPY);

        cv.dc.SetROP2(rop);
        cv.dc.SelectObject(TPen(RGB(200, 100, 50)));
        // Without a fill just the outlines are combined. The diagonal crosses the rectangle's
        // outline at (5,5), a pixel therefore changed twice in a pass; two passes make that an
        // even number too, and it comes back as well.
        cv.dc.SelectStockObject(NULL_BRUSH);
        for (int pass = 0; pass < 2; ++pass) {
            cv.dc.Rectangle(5, 5, 35, 33);
            cv.dc.MoveTo(0, 0);
            cv.dc.LineTo(39, 39);
            // After one pass the picture must differ, or an operation that draws nothing would
            // pass as one that restores.
            if (pass == 0) {
                EXPECT_FALSE(cv.SameAs(before)) << "rop " << rop;
            }
        }
        EXPECT_TRUE(cv.SameAs(before)) << "rop " << rop;
    }
}

TEST(Drawing, BinaryRasterOperationsCombinePenAndScreen) {
    // Worked out channel by channel for the pen F0 0F 33 on the ground CC: the mask ANDs them to
    // C0 0C 00, the merge ORs them to FC CF FF, and R2_NOT turns CC into 33 whatever the pen.
    struct Case {
        int rop;
        COLORREF expected;
    } cases[] = {{R2_COPYPEN, RGB(0xF0, 0x0F, 0x33)},
                 {R2_XORPEN, RGB(0xF0 ^ 0xCC, 0x0F ^ 0xCC, 0x33 ^ 0xCC)},
                 {R2_MASKPEN, RGB(0xC0, 0x0C, 0x00)},
                 {R2_MERGEPEN, RGB(0xFC, 0xCF, 0xFF)},
                 {R2_NOT, RGB(0x33, 0x33, 0x33)},
                 {R2_BLACK, kBlack},
                 {R2_WHITE, kWhite},
                 {R2_NOP, RGB(0xCC, 0xCC, 0xCC)},
                 {R2_NOTCOPYPEN, RGB(0x0F, 0xF0, 0xCC)}};
    for (const Case& c : cases) {
        Canvas cv;
        cv.dc.SetPixel(3, 3, RGB(0xCC, 0xCC, 0xCC));
        cv.dc.SetROP2(c.rop);
        cv.dc.SelectObject(TPen(RGB(0xF0, 0x0F, 0x33)));
        // With its end left out, this line draws the single pixel (3,3).
        cv.dc.MoveTo(3, 3);
        cv.dc.LineTo(4, 3);
        EXPECT_EQ(cv.dc.GetPixel(3, 3), c.expected) << "rop " << c.rop;
    }
}

TEST(Drawing, DottedPenGapsTakeBackgroundColourWhenOpaque) {
    Canvas opaque;
    opaque.dc.SelectObject(TPen(kBlack, 1, PS_DOT));
    opaque.dc.SetBkColor(kRed);
    opaque.dc.MoveTo(0, 5);
    opaque.dc.LineTo(30, 5);
    int black = 0, red = 0;
    for (int x = 0; x < 30; ++x) {
        COLORREF c = opaque.dc.GetPixel(x, 5);
        black += c == kBlack;
        red += c == kRed;
    }
    // Dots and gaps together must fill the whole line. How long they are is left open here, except
    // that the pattern starts with a dot at column 0.
    EXPECT_EQ(black + red, 30);
    EXPECT_GT(black, 0);
    EXPECT_GT(red, 0);
    EXPECT_EQ(opaque.dc.GetPixel(0, 5), kBlack);

    Canvas transparent;
    transparent.dc.SelectObject(TPen(kBlack, 1, PS_DOT));
    transparent.dc.SetBkColor(kRed);
    transparent.dc.SetBkMode(TRANSPARENT);
    transparent.dc.MoveTo(0, 5);
    transparent.dc.LineTo(30, 5);
    for (int x = 0; x < 30; ++x) {
        COLORREF o = opaque.dc.GetPixel(x, 5);
        // Compared with the opaque line pixel by pixel: the pattern is the same, but its gaps
        // leave the white ground untouched instead of painting it red.
        EXPECT_EQ(transparent.dc.GetPixel(x, 5), o == kRed ? kWhite : kBlack);
    }
}

TEST(Drawing, WidePenDrawsSolidAndThick) {
    Canvas cv;
    // A wide pen ignores the dotted style. Five pixels around row 20 reach from 18 to 22; the loop
    // checks the inner three and stays off the ends, so rounding at the rim does not matter, while
    // rows 16 and 24 must be clear.
    cv.dc.SelectObject(TPen(kRed, 5, PS_DOT));
    cv.dc.MoveTo(5, 20);
    cv.dc.LineTo(35, 20);
    for (int x = 6; x < 34; ++x)
        for (int y = 19; y <= 21; ++y)
            EXPECT_EQ(cv.dc.GetPixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(cv.dc.GetPixel(20, 16), kWhite);
    EXPECT_EQ(cv.dc.GetPixel(20, 24), kWhite);
}

TEST(Drawing, PolygonFillsInsideAndOutlines) {
    Canvas cv;
    cv.dc.SelectObject(TBrush(kRed));
    TPoint tri[] = {{5, 5}, {30, 5}, {5, 30}};
    cv.dc.Polygon(tri, 3);
    EXPECT_EQ(cv.dc.GetPixel(5, 5), kBlack);
    EXPECT_EQ(cv.dc.GetPixel(10, 10), kRed);
    EXPECT_EQ(cv.dc.GetPixel(25, 25), kWhite);
    // The corners of a polygon are drawn, unlike the right and bottom of a rectangle: a corner at
    // 30 makes the bounds end at 31. The slanted side runs along x + y = 35, so (10,10) lies
    // inside and (25,25) outside.
    EXPECT_EQ(cv.Bounds(), TRect(5, 5, 31, 31));
}

// Corners millions of pixels away (a surface patch seen from close by) are cut back near the
// bitmap: what shows of the polygon is what its exact edges enclose, and of a wide line what
// its stroke covers.
TEST(Drawing, PolygonReachingFarBeyondTheBitmapFillsWhatShowsOfIt) {
    constexpr int kFar = 4'000'000;
    struct Case {
        const char* what;
        std::vector<TPoint> corners;
        // Plain function pointers suffice, as the lambdas capture nothing. Pixels for which
        // neither function holds, row 20 or those at most one off the diagonal, lie on or by the
        // outline and are not checked in the loop.
        bool (*inside)(int x, int y);  // the pixel centre is well inside
        bool (*outside)(int x, int y); // well outside
    } cases[] = {
        {"below row 20",
         {{-kFar, 20}, {kFar, 20}, {kFar, kFar}, {-kFar, kFar}},
         [](int, int y) { return y > 20; },
         [](int, int y) { return y < 20; }},
        {"below the diagonal",
         {{-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}},
         [](int x, int y) { return y - x >= 2; },
         [](int x, int y) { return x - y >= 2; }},
    };
    for (const Case& c : cases) {
        Canvas cv;
        cv.dc.SelectObject(TBrush(kRed));
        cv.dc.Polygon(c.corners.data(), static_cast<int>(c.corners.size()));
        for (int y = 0; y < cv.height; ++y)
            for (int x = 0; x < cv.width; ++x) {
                if (c.inside(x, y)) {
                    EXPECT_EQ(cv.dc.GetPixel(x, y), kRed) << c.what << " " << x << "," << y;
                }
                if (c.outside(x, y)) {
                    EXPECT_EQ(cv.dc.GetPixel(x, y), kWhite) << c.what << " " << x << "," << y;
                }
            }
    }
    // The outline left out of the loop above: the polygon's top edge must run unbroken along row
    // 20, though both its corners are far outside.
    Canvas row;
    const TPoint below[] = {{-kFar, 20}, {kFar, 20}, {kFar, kFar}, {-kFar, kFar}};
    row.dc.Polygon(below, 4);
    for (int x = 0; x < row.width; ++x)
        EXPECT_EQ(row.dc.GetPixel(x, 20), kBlack) << "the outline along row 20 at " << x;

    // A wide pen's line between such points: its stroke across the bitmap, nothing beside it.
    Canvas line;
    // Width 3 covers rows 19 to 21. The two rows on either side are checked as well, so a stroke
    // that grew or shifted when cut back would be noticed.
    line.dc.SelectObject(TPen(kRed, 3, PS_SOLID));
    line.dc.MoveTo(-kFar, 20);
    line.dc.LineTo(kFar, 20);
    for (int x = 0; x < line.width; ++x)
        for (int y = 17; y <= 23; ++y)
            EXPECT_EQ(line.dc.GetPixel(x, y), std::abs(y - 20) <= 1 ? kRed : kWhite)
                << x << "," << y;
}

// The pixels a thin line from a to b covers, walked in full as the window system's rule has it,
// with the index of each along the line.
template <class F>
void WalkLine(TPoint a, TPoint b, F plot) {
    // Widened before subtracting, since two int coordinates can lie further apart than an int
    // holds; the doubled values in the error terms need the room too.
    const long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
    const long long dy = std::llabs(static_cast<long long>(b.y) - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    long long x = a.x, y = a.y;
    if (dx >= dy) {
        // The sign of err tells whether the line is past the middle between two rows. From (0,0)
        // to (4,2) err starts at 0 and the pixels are (0,0), (1,1), (2,1), (3,2), the end left
        // out. At err 0 the step is taken early just when going down, so a tie goes to the larger
        // y in either direction.
        long long err = 2 * dy - dx;
        for (long long i = 0; i < dx; ++i, x += sx, err += 2 * dy) {
            plot(x, y, i);
            if (err > 0 || (err == 0 && sy > 0))
                y += sy, err -= 2 * dx;
        }
    } else {
        // The same walk with x and y exchanged for steep lines; a tie goes to the larger x.
        long long err = 2 * dx - dy;
        for (long long i = 0; i < dy; ++i, y += sy, err += 2 * dx) {
            plot(x, y, i);
            if (err > 0 || (err == 0 && sx > 0))
                x += sx, err -= 2 * dy;
        }
    }
}

TEST(Drawing, LinesFromFarOffCrossTheBitmapOnTheirOwnPixels) {
    // The first four are two lines given in both directions. Reversing moves the start of the dash
    // pattern to the other end, so the two directions are not the same picture.
    const struct Case {
        TPoint a, b;
    } cases[] = {
        {{-1'000'000, 7}, {1'000'003, 33}},         {{1'000'003, 33}, {-1'000'000, 7}},
        {{13, -1'500'000}, {27, 1'500'001}},        {{27, 1'500'001}, {13, -1'500'000}},
        {{-700'000, -699'990}, {700'000, 700'013}}, {{-3, 17}, {2'000'000, 17}},
    };
    for (int style : {PS_SOLID, PS_DASHDOT}) {
        for (const Case& c : cases) {
            Canvas cv;
            // Opaque gaps are painted red, so the course of the line can be checked in the gaps as
            // well as in the dashes.
            cv.dc.SetBkMode(OPAQUE);
            cv.dc.SetBkColor(kRed); // the gaps of the pattern
            cv.dc.SelectObject(TPen(kBlack, 1, style));
            cv.dc.MoveTo(c.a.x, c.a.y);
            cv.dc.LineTo(c.b.x, c.b.y);
            std::vector<COLORREF> expected(static_cast<std::size_t>(cv.width * cv.height), kWhite);
            // The index counts from the line's real start, far outside the bitmap, so the pattern
            // must arrive in the right phase. It repeats every 24 pixels: 9 drawn, 6 gap, 3 drawn,
            // 6 gap; index 10 is a gap and index 16 is drawn.
            WalkLine(c.a, c.b, [&](long long x, long long y, long long i) {
                if (x >= 0 && x < cv.width && y >= 0 && y < cv.height)
                    expected[static_cast<std::size_t>(y * cv.width + x)] =
                        style == PS_SOLID || i % 24 < 9 || (i % 24 >= 15 && i % 24 < 18) ? kBlack
                                                                                         : kRed;
            });
            for (int y = 0; y < cv.height; ++y)
                for (int x = 0; x < cv.width; ++x)
                    ASSERT_EQ(cv.dc.GetPixel(x, y),
                              expected[static_cast<std::size_t>(y * cv.width + x)])
                        << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y << " style "
                        << style << " at " << x << "," << y;
        }
    }
    // Ends at the limits of the coordinates: one pixel in every column, on the line's course.
    Canvas edge;
    // The ends lie 4294967294 columns apart, more than an int can hold, so their distance has to
    // be taken in a wider type.
    edge.dc.MoveTo(INT_MAX, -5);
    edge.dc.LineTo(-INT_MAX, 44);
    // The line is far flatter than the diagonal, so it has one pixel to a column; two would mean a
    // doubled step and none a gap.
    for (int x = 0; x < edge.width; ++x) {
        int drawn = 0;
        for (int y = 0; y < edge.height; ++y)
            drawn += edge.dc.GetPixel(x, y) == kBlack;
        EXPECT_EQ(drawn, 1) << x;
        // y = 19.5 on the way across
        EXPECT_TRUE(edge.dc.GetPixel(x, 19) == kBlack || edge.dc.GetPixel(x, 20) == kBlack) << x;
    }
}

// Shapes whose boxes reach the limits of the coordinates (a document's marker of any size, a
// damaged picture) cost what shows of them and draw exactly that.
TEST(Drawing, ShapesReachingTheLimitsOfTheCoordinatesDrawWhatShows) {
    // Small enough that 20 + 2 * kR + 1, the lower end of the boxes below, still fits an int.
    // Twenty columns from its top such a circle has dropped by less than a millionth of a pixel.
    constexpr int kR = 1'000'000'000; // a circle this large looks straight across 40 pixels
    // Expects white above, the edge around row 20 and red below, over the whole width. With
    // edgeWidth 1 the edge is row 20 alone; with 5, half is 2, the edge is rows 18 to 22, and rows
    // 17 and 23 are passed over.
    const auto filledBelowRow20 = [](const Canvas& cv, COLORREF edge, int edgeWidth) {
        for (int y = 0; y < cv.height; ++y)
            for (int x = 0; x < cv.width; ++x) {
                const int half = edgeWidth / 2;
                const COLORREF want = y < 20 - half ? kWhite : y <= 20 + half ? edge : kRed;
                if (edgeWidth > 1 && std::abs(y - 20) == half + 1)
                    continue; // the wide stroke's rounding at its edges
                EXPECT_EQ(cv.dc.GetPixel(x, y), want) << x << "," << y;
            }
    };
    for (int penWidth : {1, 5}) {
        SCOPED_TRACE(penWidth);
        Canvas whole;
        whole.dc.SelectObject(TPen(kBlack, penWidth, PS_SOLID));
        whole.dc.SelectObject(TBrush(kRed));
        // Width and height of this box exceed an int. All outlines lie far outside and the bitmap
        // is near the middle of both shapes, so its 1600 pixels must show the fill and nothing
        // else.
        whole.dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        whole.dc.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        EXPECT_EQ(whole.Drawn().size(), 40u * 40u);
        for (TPoint p : whole.Drawn())
            ASSERT_EQ(whole.dc.GetPixel(p.x, p.y), kRed) << p.x << "," << p.y;

        Canvas rectangle;
        rectangle.dc.SelectObject(TPen(kBlack, penWidth, PS_SOLID));
        rectangle.dc.SelectObject(TBrush(kRed));
        rectangle.dc.Rectangle(INT_MIN, 20, INT_MAX, INT_MAX);
        filledBelowRow20(rectangle, kBlack, penWidth);

        Canvas circle; // its top at row 20
        circle.dc.SelectObject(TPen(kBlack, penWidth, PS_SOLID));
        circle.dc.SelectObject(TBrush(kRed));
        // The right and bottom are exclusive, so the + 1 makes the box 2 * kR + 1 pixels wide and
        // puts the circle's middle exactly in column 20.
        circle.dc.Ellipse(20 - kR, 20, 20 + kR + 1, 20 + 2 * kR + 1);
        filledBelowRow20(circle, kBlack, penWidth);

        Canvas arc; // from its right to its left end over the top
        arc.dc.SelectObject(TPen(kBlack, penWidth, PS_SOLID));
        // The last four numbers are the points that set start and end: right of the centre and
        // left of it, at its height. Counter-clockwise from right to left leads over the top, the
        // part that crosses the bitmap.
        arc.dc.Arc(20 - kR, 20, 20 + kR + 1, 20 + 2 * kR + 1, 20 + kR, 20 + kR, 20 - kR, 20 + kR);
        for (int x = 0; x < arc.width; ++x)
            EXPECT_EQ(arc.dc.GetPixel(x, 20), kBlack) << x;
        // An arc has no fill, so the inside of the circle stays white.
        EXPECT_EQ(arc.dc.GetPixel(20, 30), kWhite);
    }
}

TEST(Drawing, ArcRunsCounterClockwiseFromStartToEnd) {
    Canvas cv;
    // Upper half: from the ray to the right, counter-clockwise to the ray to the left.
    cv.dc.Arc(5, 5, 35, 35, 35, 20, 5, 20);
    // The centre of the box is at row 20, so a pixel below it would mean that the arc ran the
    // other way round.
    for (TPoint p : cv.Drawn())
        EXPECT_LE(p.y, 20) << p.x << "," << p.y;
    EXPECT_EQ(cv.dc.GetPixel(19, 5), kBlack);
    EXPECT_GE(cv.Drawn().size(), 40u);
}

TEST(Drawing, BitBltAndPatBltRasterCodes) {
    // One source, ground and brush colour for all codes: AA 0F F0 on 3C, with the brush 11 22 33.
    // SRCAND gives 28 0C 30 and SRCPAINT BE 3F FC; the pattern codes take the brush and leave the
    // source out.
    struct Case {
        DWORD rop;
        COLORREF expected;
    } cases[] = {{SRCCOPY, RGB(0xAA, 0x0F, 0xF0)},
                 {SRCINVERT, RGB(0xAA ^ 0x3C, 0x0F ^ 0x3C, 0xF0 ^ 0x3C)},
                 {SRCAND, RGB(0x28, 0x0C, 0x30)},
                 {SRCPAINT, RGB(0xBE, 0x3F, 0xFC)},
                 {NOTSRCCOPY, RGB(0x55, 0xF0, 0x0F)},
                 {DSTINVERT, RGB(0xC3, 0xC3, 0xC3)},
                 {PATCOPY, RGB(0x11, 0x22, 0x33)},
                 {BLACKNESS, kBlack},
                 {WHITENESS, kWhite},
                 {PATINVERT, RGB(0x11 ^ 0x3C, 0x22 ^ 0x3C, 0x33 ^ 0x3C)}};
    for (const Case& c : cases) {
        Canvas src(4, 4);
        src.dc.SetPixel(1, 1, RGB(0xAA, 0x0F, 0xF0));
        Canvas dst(8, 8);
        dst.dc.SetPixel(5, 6, RGB(0x3C, 0x3C, 0x3C));
        dst.dc.SelectObject(TBrush(RGB(0x11, 0x22, 0x33)));
        // The block goes from (0,0) to (4,5), so the source's coloured pixel (1,1) meets the
        // prepared pixel (5,6). Column 6 is the first beyond the block.
        dst.dc.BitBlt(4, 5, 2, 2, src.dc, 0, 0, c.rop);
        EXPECT_EQ(dst.dc.GetPixel(5, 6), c.expected) << std::hex << c.rop;
        EXPECT_EQ(dst.dc.GetPixel(6, 6), kWhite) << "outside the block";
    }
    Canvas pat(8, 8);
    pat.dc.SelectObject(TBrush(kRed));
    pat.dc.PatBlt(2, 2, 3, 3, PATCOPY);
    // PatBlt takes a width and a height and draws no outline: 3 from 2 on covers 2 to 4, the
    // bounds ending at 5.
    EXPECT_EQ(pat.Bounds(), TRect(2, 2, 5, 5));
    pat.dc.PatBlt(0, 0, 8, 8, DSTINVERT);
    pat.dc.PatBlt(0, 0, 8, 8, DSTINVERT);
    EXPECT_EQ(pat.Bounds(), TRect(2, 2, 5, 5)) << "inverted twice";
}

TEST(Drawing, ClipRectangleAndRegionLimitDrawing) {
    Canvas cv;
    cv.dc.IntersectClipRect({10, 10, 20, 20});
    cv.dc.SelectObject(TBrush(kRed));
    cv.dc.Rectangle(0, 0, 40, 40);
    // Reading is limited by the clip just as drawing is, which is why the clip is taken away
    // before Bounds looks at the whole bitmap.
    EXPECT_EQ(cv.dc.GetPixel(5, 5), CLR_INVALID) << "outside the clip";
    TRect box;
    EXPECT_EQ(cv.dc.GetClipBox(box), SIMPLEREGION);
    EXPECT_EQ(box, TRect(10, 10, 20, 20));
    cv.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(cv.Bounds(), TRect(10, 10, 20, 20));

    Canvas ring;
    TRegion outer(TRect(0, 0, 40, 40));
    TRegion hole(TRect(15, 15, 25, 25));
    TRegion clip;
    // A square with a hole cannot be described by one rectangle, hence COMPLEXREGION, where the
    // plain clip above gave SIMPLEREGION.
    EXPECT_EQ(clip.Combine(outer, hole, RGN_DIFF), COMPLEXREGION);
    ring.dc.SelectClipRgn(&clip);
    ring.dc.FillRect({0, 0, 40, 40}, TBrush(kRed));
    ring.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(ring.dc.GetPixel(20, 20), kWhite);
    // Column 14 is the last before the hole, so the fill must reach right up to its edge.
    EXPECT_EQ(ring.dc.GetPixel(14, 20), kRed);
}

TEST(Drawing, HatchedBrush) {
    Canvas cv(16, 16);
    cv.dc.FillRect({0, 0, 16, 16}, TBrush(kRed, HS_HORIZONTAL));
    int red = 0;
    for (int y = 0; y < 16; ++y)
        red += cv.dc.GetPixel(3, y) == kRed;
    // The hatch repeats every 8 rows, so a column of 16 crosses two of its lines. Which rows these
    // are is left open.
    EXPECT_EQ(red, 2);
}

TEST(Drawing, DeviceCapabilities) {
    TScreenDC dc;
    // The resolution is fixed at 96 to the inch, whereas the screen's width depends on the machine
    // and is merely checked to be positive.
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 0);
    // The palette bit must be clear, so that callers asking for it treat the screen as one with
    // direct colours.
    EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
}

} // namespace
