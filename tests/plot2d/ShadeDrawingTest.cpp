// Shadings as the 2-D graph pass draws them: which pixels a fill or a hatch covers, fills of
// crossing graphs, fills that combine by XOR, and the PiCTeX column shading of an export.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "tests/plot2d/CurveWindow.h"

namespace {

// Draws shadings from hand-made records into a canvas and checks the pixels against the area given
// by a formula. A test sets up graphs, fill mode and Shadings, calls DrawShadeRecords or the whole
// PaintGraphs pass, and then counts mismatching pixels or samples single points. A record holds
// the first graph, the second graph or a side, the pattern, the interval switch, its two bounds
// and the colour. The last test sends the same drawing to a text stream and reads the numbers
// back.
constexpr std::int16_t kShadeColour = 9;
// Pixels this close to an edge may go either way: the fill joins points four columns apart.
constexpr int kNear = 3;
// 7 * 7 = 49 pixels, the count at which a neighbourhood lies wholly on one side.
constexpr int kBox = (2 * kNear + 1) * (2 * kNear + 1);

// Graphs supplies the curves that the records name by index, World turns pixels back into plane
// points, and Mismatches compares a finished canvas with an area function.
class ShadeDrawingTest : public CurveWindowTest {
protected:
    // Explicit entries 0, 1, ... of the formulas.
    void Graphs(std::initializer_list<const char*> formulas) {
        int i = 0;
        for (const char* f : formulas)
            Curve(i++, 201, {"", f}, -5, 5);
    }
    Point2 World(int px, int py) const { return {w_->PixelToX(px), w_->PixelToY(py)}; }

    // Pixels whose neighbours within kNear pixels all lie inside the area must show
    // `inside(px, py)`, those whose neighbours all lie outside the background; returns the
    // number of pixels that do not.
    int Mismatches(const PlotCanvas& c, const std::function<int(const Point2&)>& where,
                   const std::function<COLORREF(int, int)>& inside) const {
        int wrong = 0;
        for (int py = 0; py < kCanvasHeight; ++py)
            for (int px = 0; px < kCanvasWidth; ++px) {
                // Neighbours beyond the canvas edge are counted as well, since World needs no
                // painted pixel. A mixed count, say 30 in and 19 out, means an edge is near, and
                // the pixel is not judged.
                int in = 0, out = 0;
                for (int dy = -kNear; dy <= kNear; ++dy)
                    for (int dx = -kNear; dx <= kNear; ++dx)
                        (where(World(px + dx, py + dy)) > 0 ? in : out) += 1;
                const COLORREF shown = c.dc.GetPixel(px, py);
                wrong +=
                    (in == kBox && shown != inside(px, py)) || (out == kBox && shown != kWhite);
            }
        return wrong;
    }
};

// 1 between x^2 and 2 - x^2 inside [lo, hi], else -1.
std::function<int(const Point2&)> BetweenParabolas(Real lo, Real hi) {
    // Only the sign matters to Mismatches, so the edges themselves may count as outside.
    return [lo, hi](const Point2& p) {
        return p.x > lo && p.x < hi && p.y > p.x * p.x && p.y < 2 - p.x * p.x ? 1 : -1;
    };
}

TEST_F(ShadeDrawingTest, AShadingBetweenTwoGraphsCoversExactlyTheirAreaInItsInterval) {
    Graphs({"x^2", "2-x^2"});
    const COLORREF colour = w_->GetColour(kShadeColour);
    struct Case {
        const char* what;
        bool fill;
        std::int16_t pattern;
    };
    // In the last case 5 + 9 * 24 = 221 leaves hatch 5 as the remainder by 9. Its letter part
    // names no parameter, so the bounds in the record must stay in force.
    const Case cases[] = {{"fill", true, 0},
                          {"hatch 0", false, 0},
                          {"hatch 1", false, 1},
                          {"hatch 5 with letters of no parameter", false, 5 + 9 * 24}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w_->ColourFill = k.fill;
        w_->Shadings = {{0, 1, k.pattern, 1, -0.5L, 0.75L, kShadeColour}};
        PlotCanvas c;
        w_->DrawShadeRecords(c.dc);
        const HatchPhase phase = HatchPhaseOf(k.pattern % 9);
        const auto inside = [&](int px, int py) {
            // A hatch paints one pixel in each 3 by 3 cell; the phase says which column and row.
            const bool dot = px % 3 == phase.column && py % 3 == phase.row;
            return k.fill || dot ? colour : kWhite;
        };
        EXPECT_EQ(Mismatches(c, BetweenParabolas(-0.5L, 0.75L), inside), 0);
        // The drawing must leave the device in copy mode, or later output would mix with the
        // pixels under it.
        EXPECT_EQ(c.dc.GetROP2(), R2_COPYPEN);
    }
}

TEST_F(ShadeDrawingTest, ConsecutiveHatchesKeepSeparateDots) {
    // A 3 by 3 cell has nine places and there are nine hatches, so no two may share one. From 9 on
    // they repeat.
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < a; ++b) {
            const HatchPhase p = HatchPhaseOf(a), q = HatchPhaseOf(b);
            EXPECT_FALSE(p.column == q.column && p.row == q.row) << a << " " << b;
        }
    EXPECT_EQ(HatchPhaseOf(9).column, HatchPhaseOf(0).column);
    EXPECT_EQ(HatchPhaseOf(1).column, 2);
    EXPECT_EQ(HatchPhaseOf(1).row, 1);
}

TEST_F(ShadeDrawingTest, CrossingGraphsAreFilledOnBothSidesAndMeetAtTheCrossing) {
    Graphs({"x^2", "2-x^2"});
    w_->ColourFill = 1;
    // Unbounded, the crossings at -1 and 1 fall on fill columns; the interval moves them off.
    for (const Real lo : {-5.0L, -4.97L}) {
        SCOPED_TRACE(static_cast<double>(lo));
        w_->Shadings = {{0, 1, 0, 1, lo, 5, kShadeColour}};
        PlotCanvas c;
        w_->DrawShadeRecords(c.dc);
        // The graphs change places at -1 and 1: at x = 0 the area runs from 0 to 2, at x = 2 from
        // -2 to 4. Hence min and max instead of a fixed upper graph.
        const auto between = [lo](const Point2& p) {
            const Real a = p.x * p.x, b = 2 - p.x * p.x;
            return p.x > lo && p.y > std::min(a, b) && p.y < std::max(a, b) ? 1 : -1;
        };
        const COLORREF colour = w_->GetColour(kShadeColour);
        EXPECT_EQ(Mismatches(c, between, [&](int, int) { return colour; }), 0);
        // At the crossing's column only the meeting point is painted.
        for (const Real x : {-1.0L, 1.0L}) {
            const TPoint meet = Pixel(x, 1);
            EXPECT_TRUE(c.PaintedNear(meet.x, meet.y, 1));
            for (int py = 0; py < kCanvasHeight; ++py) {
                if (std::abs(py - meet.y) > 2) {
                    EXPECT_FALSE(c.Painted(meet.x, py)) << py;
                }
            }
        }
    }
}

TEST_F(ShadeDrawingTest, XorFillsShowTheXorOfTheirColoursAndThePassDrawsInCopyModeAfter) {
    Graphs({"1", "-1", "0"});
    w_->ColourFill = 1;
    w_->XorMode = 893; // "XODER"
    // The first record fills the band from -1 to 1, the second everything above y = 0, so they
    // overlap for y between 0 and 1.
    w_->Shadings = {{0, 1, 0, 0, 0, 0, 5}, {2, kShadeAbove, 1, 0, 0, 0, kShadeColour}};
    PlotCanvas c;
    EXPECT_EQ(w_->PaintGraphs(c.dc), 0);
    const COLORREF a = w_->GetColour(5), b = w_->GetColour(kShadeColour);
    const auto at = [&](Real x, Real y) {
        const TPoint p = Pixel(x, y);
        return c.dc.GetPixel(p.x, p.y);
    };
    // XOR acts on the white background too, so a single fill shows white ^ colour and not the
    // colour itself.
    EXPECT_EQ(at(2, 0.5L), kWhite ^ a ^ b); // both
    EXPECT_EQ(at(2, -0.5L), kWhite ^ a);    // the band alone
    EXPECT_EQ(at(2, 2), kWhite ^ b);        // above y = 0 alone
    EXPECT_EQ(at(2, -2), kWhite);           // neither
    // A shape drawn after the pass covers what is there.
    EXPECT_EQ(c.dc.GetROP2(), R2_COPYPEN);
    // The square is black, and XOR with black changes nothing. If the pass left XOR mode on, the
    // old colour would stay and the last check would fail.
    c.dc.SelectObject(c.brush);
    c.dc.SelectObject(c.pen);
    const TPoint p = Pixel(2, 0.5L);
    const TPoint square[] = {
        {p.x - 3, p.y - 3}, {p.x + 3, p.y - 3}, {p.x + 3, p.y + 3}, {p.x - 3, p.y + 3}};
    c.dc.Polygon(square, 4);
    EXPECT_EQ(at(2, 0.5L), RGB(0, 0, 0));
}

TEST_F(ShadeDrawingTest, EmptyShadingsDrawNothing) {
    Graphs({"x^2+10", "x", "x+1"});
    struct Case {
        const char* what;
        std::vector<ShadeRecord> shades;
        bool intersection;
    };
    // The view spans -5 to 5 and -3.75 to 3.75, so x^2 + 10 lies above it and the interval from -9
    // to -6 left of it. Graph 7 does not exist, as the entries end at 2.
    const Case cases[] = {
        {"above a graph above the view", {{0, kShadeAbove, 0, 0, 0, 0, kShadeColour}}, false},
        {"an interval left of the view", {{1, 2, 0, 1, -9, -6, kShadeColour}}, false},
        {"the intersection of disjoint intervals",
         {{1, 2, 0, 1, -2, -1, kShadeColour}, {1, 2, 1, 1, 1, 2, kShadeColour}},
         true},
        {"a shading of a deleted graph", {{7, kShadeBelow, 0, 0, 0, 0, kShadeColour}}, false},
    };
    // Fill and hatch are both tried, so neither way of drawing may leave a stray pixel.
    for (const bool fill : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            w_->ColourFill = fill;
            w_->ShadeOption = k.intersection;
            w_->Shadings = k.shades;
            PlotCanvas c;
            w_->DrawShadeRecords(c.dc);
            EXPECT_EQ(c.PaintedCount(), 0) << fill;
        }
}

TEST_F(ShadeDrawingTest, TheIntersectionCoversOnlyWhatAllShadingsCover) {
    Graphs({"x^2", "2-x^2", "1"});
    w_->ShadeOption = 1;
    const COLORREF colour = w_->GetColour(5);
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(fill);
        w_->ColourFill = fill;
        // Between the parabolas and below y = 1, from 0 on; the oldest shading's colour.
        w_->Shadings = {{2, kShadeBelow, 0, 1, 0, 5, kShadeColour}, {0, 1, 3, 0, 0, 0, 5}};
        PlotCanvas c;
        w_->DrawShadeRecords(c.dc);
        const auto both = [](const Point2& p) {
            const Real a = p.x * p.x, b = 2 - p.x * p.x;
            // At x = 0.5 the common area runs from 0.25 to 1, at x = 2 from -2 to 1. min<Real> is
            // spelled out because a Real and an int give no common template type.
            return p.x > 0 && p.y > std::min(a, b) && p.y < std::min<Real>(std::max(a, b), 1) ? 1
                                                                                              : -1;
        };
        // The common area has the dots of hatch 8, although the two records carry hatches 0 and 3.
        const HatchPhase phase = HatchPhaseOf(8);
        const auto inside = [&](int px, int py) {
            return fill || (px % 3 == phase.column && py % 3 == phase.row) ? colour : kWhite;
        };
        EXPECT_EQ(Mismatches(c, both, inside), 0);
    }
}

TEST_F(ShadeDrawingTest, BoundsTiedToParametersFollowThem) {
    Graphs({"x^2", "2-x^2"});
    w_->ColourFill = 1;
    w_->SetVar(1, -0.5L); // A
    w_->SetVar(2, 0.75L); // B
    // The pattern is hatch + 9 * lower letter + 225 * upper letter: 9 + 450 = 459 means hatch 0, A
    // and B. The bounds -4 and 4 are deliberately different from the parameters.
    w_->Shadings = {{0, 1, 9 * 1 + 225 * 2, 1, -4, 4, kShadeColour}};
    PlotCanvas c;
    w_->DrawShadeRecords(c.dc);
    // Drawing writes the parameters' values back into the record. The exact comparison works
    // because -0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(w_->Shadings[0].lowerBound, -0.5L);
    EXPECT_EQ(w_->Shadings[0].upperBound, 0.75L);
    const COLORREF colour = w_->GetColour(kShadeColour);
    EXPECT_EQ(Mismatches(c, BetweenParabolas(-0.5L, 0.75L), [&](int, int) { return colour; }), 0);
}

TEST_F(ShadeDrawingTest, PictexShadesEveryPieceBetweenCrossingsWhateverTheirNumber) {
    // sin(16x) crosses 0 51 times in the view: 52 pieces, each a block of whole lines.
    Graphs({"sin(16*x)", "0"});
    w_->Shadings = {{0, 1, 0, 0, 0, 0, kShadeColour}};
    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    // While this flag is set the shading goes to the stream, and the canvas has to stay empty.
    w_->Pictex.running = true;
    PlotCanvas c;
    w_->DrawShadeRecords(c.dc);
    w_->Pictex.running = false;
    EXPECT_EQ(c.PaintedCount(), 0);
    std::istringstream lines(tex.str());
    std::string line;
    int blocks = 0, columns = 0;
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty());
        // getline removes the line feed, so the carriage return of a CR LF ending is left as the
        // last character.
        EXPECT_EQ(line.back(), '\r');
        if (line.find("vshade") != std::string::npos)
            ++blocks;
        // A line with the keyword may carry its first column behind it, so reading starts after
        // its 6 letters; other lines are read from the beginning.
        std::istringstream fields(
            line.substr(line.find("vshade") == std::string::npos ? 0 : line.find("vshade") + 6));
        Real x = 0, lower = 0, upper = 0;
        // Lines without three leading numbers are not columns and are passed over.
        if (fields >> x >> lower >> upper) {
            ++columns;
            EXPECT_LE(lower, upper + 1e-6L);
            // The height over y = 0 is |sin(16x)|. Its slope reaches 16, so a rounding of 1e-6 in
            // the written x alone can shift it by 1.6e-5.
            EXPECT_NEAR(upper - lower, std::fabs(std::sin(16 * x)), 3e-5L) << line;
        }
    }
    EXPECT_EQ(blocks, 52);
    // At least 260 columns, an average of five per piece, so narrow pieces are not reduced to
    // their ends.
    EXPECT_GE(columns, 52 * 5);

    // Colour 1 writes no shading.
    w_->Shadings[0].colour = 1;
    // A fresh stream, so that the blocks written above are not found by the search.
    std::ostringstream none;
    w_->Pictex.SetOutput(&none);
    w_->Pictex.running = true;
    w_->DrawShadeRecords(c.dc);
    w_->Pictex.running = false;
    EXPECT_EQ(none.str().find("vshade"), std::string::npos);
}

} // namespace
