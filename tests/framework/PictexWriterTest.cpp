/*
 * Checks the PiCTeX commands a PictexWriter produces, mostly by comparing its output byte for byte
 * with the expected text. The fixture connects the writer to a string stream and sets the number
 * format; a test calls the Pictex methods, and Take hands over what they wrote and empties the
 * stream, so an expectation covers only the calls since the previous Take. Curves and gathered
 * dots span several calls (begin, points, end), and their text is held back until the end call.
 * Number widths and the \r\n line ends are part of what is checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "framework/pictex/PictexWriter.h"

namespace {

// gtest builds a new fixture for each test, so no dash style or open curve carries over from one
// test to the next.
class PictexWriterTest : public ::testing::Test {
protected:
    PictexWriterTest() {
        view.SetupView({0, 0, 501, 501});
        writer.SetOutput(&out);
        // Width 1 is less than any number with two decimals needs, so nothing is padded: 0 comes
        // out as 0.00, with single blanks between numbers.
        format.fieldWidth = 1;
        format.decimals = 2;
        writer.SetNumberFormat(format);
    }
    std::string Take() {
        std::string s = out.str();
        out.str("");
        return s;
    }
    NumberFormatSettings format;
    ViewFrame view;
    PictexWriter writer;
    std::ostringstream out;
};

TEST_F(PictexWriterTest, InitialState) {
    // A writer of its own, because the fixture's has already been given an output and a number
    // format.
    const PictexWriter w;
    EXPECT_EQ(w.escape, '\\');
    EXPECT_EQ(w.curveOpen, "\\plot\r\n");
    EXPECT_EQ(w.curveClose, "/\r\n");
    EXPECT_FALSE(w.running);
    EXPECT_EQ(w.curvePoints, 0);
}

TEST_F(PictexWriterTest, RulesOnlyInsideTheView) {
    writer.PictexLine(view, {0, -2}, {0, 2});
    EXPECT_EQ(Take(), "\\putrule from 0.00 -2.00 to 0.00 2.00\r\n");
    // The rule is dropped whole, not cut at the edge: y = -2 was accepted just before, but the
    // other end, y = 6, lies outside the view.
    writer.PictexLine(view, {0, -2}, {0, 6});
    EXPECT_EQ(Take(), "");
}

TEST_F(PictexWriterTest, DashStylesMarkersAndTexts) {
    // Style 0 writes nothing, which leaves the current pattern in force. The last row passes style
    // 1 again, now with reset: \setsolid comes out instead of \setdots, so the same call also ends
    // a pattern.
    const struct {
        int style;
        bool reset;
        const char* line;
    } styles[] = {{0, false, ""},
                  {1, false, "\\setdots<2pt>\r\n"},
                  {2, false, "\\setdashes\r\n"},
                  {3, false, "\\setdashpattern<10pt,2pt,3pt,2pt>\r\n"},
                  {4, false, "\\setdashpattern<10pt,2pt,3pt,2pt,3pt,2pt>\r\n"},
                  {7, false, "\\setsolid\r\n"},
                  {1, true, "\\setsolid\r\n"}};
    for (const auto& s : styles) {
        writer.PictexDashStyle(s.style, s.reset);
        EXPECT_EQ(Take(), s.line);
    }
    writer.PictexMarkerAt({1, 2}, 0, false);
    EXPECT_EQ(Take(), "\\put {\\fiverm .} at 1.00 2.00\r\n");
    writer.PictexMarkerAt({1, 2}, 2, true);
    EXPECT_EQ(Take(), "\\put {$\\scriptscriptstyle\\circ$} at 1.00 2.00\r\n");
    writer.PictexMarkerAt({1, 2}, 6, false);
    EXPECT_EQ(Take(), "\\put {$\\bullet$} at 1.00 2.00\r\n");
    // The last argument selects math mode: x is wrapped in dollar signs, the O below is not.
    writer.PictexText("x", "[t]", {4.5L, 0.25L}, true);
    EXPECT_EQ(Take(), "\\put {$x$} [t] at 4.50 0.25\r\n");
    writer.PictexText("O", "[r]", {-1, 0}, false);
    EXPECT_EQ(Take(), "\\put {O} [r] at -1.00 0.00\r\n");
}

TEST_F(PictexWriterTest, ShadeGridDensities) {
    // The span does not follow the density steadily: 24 gives 1.32 but 25 is back at the 1.76 of
    // density 2, so these two rows stand on either side of a step.
    const struct {
        int density;
        const char* span;
    } cases[] = {
        {0, "0.2"}, {2, "1.7600000"}, {24, "1.3200000"}, {25, "1.7600000"}, {-3, "1.0000000"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(writer.PictexShadeGrid(c.density));
        EXPECT_EQ(Take(), std::string("\\setshadegrid span <") + c.span + "pt>\r\n");
    }
    // A refused density must write nothing, or half a shading command would remain in the picture.
    EXPECT_FALSE(writer.PictexShadeGrid(1));
    EXPECT_EQ(Take(), "");
}

TEST_F(PictexWriterTest, ShadesMonotoneTriangle) {
    const std::array<Point2, 3> triangle{Point2{0, 0}, Point2{2, 0}, Point2{1, 1}};
    ASSERT_TRUE(writer.PictexShade(triangle, true, 0));
    // Each row is x, lower y, upper y at a corner. At x = 1 the upper value is the apex and the
    // lower one, 0, is interpolated on the base from (0,0) to (2,0), which has no corner there.
    // Shading uses six decimals whatever the number format says.
    EXPECT_EQ(Take(), "\\setshadegrid span <0.2pt>\r\n"
                      "\\vshade 0.000000 0.000000 0.000000\r\n"
                      " 1.000000 0.000000 1.000000\r\n"
                      " 2.000000 0.000000 0.000000\r\n"
                      " /\r\n");
    // Two points enclose no area.
    const std::array<Point2, 2> two{Point2{0, 0}, Point2{1, 1}};
    EXPECT_FALSE(writer.PictexShade(two, true, 0));
    // All three points have x = 1, which leaves a vertical sweep no width to cross.
    const std::array<Point2, 3> flat{Point2{1, 0}, Point2{1, 1}, Point2{1, 2}};
    EXPECT_FALSE(writer.PictexShade(flat, true, 0));
    // Here x runs 0, 2, 1, 2 and back to 0. A vertical line at x = 1.5 cuts four edges, which one
    // lower and one upper value per x cannot describe.
    const std::array<Point2, 4> notMonotone{Point2{0, 0}, Point2{2, 0}, Point2{1, 1}, Point2{2, 2}};
    EXPECT_FALSE(writer.PictexShade(notMonotone, true, 0));
}

// A filled head pointing right has its back edge vertical at the smallest x: the vertical sweep
// fails on it and the head is shaded across, as an hshade.
TEST_F(PictexWriterTest, ArrowWithFilledHead) {
    writer.PictexArrow(view, {0.14L, 0}, {5, 0}, 0.14L, false, 1);
    // The arrow starts at 5 - 0.14 = 4.86 and is written with five decimals, not the two of the
    // fixture's format.
    EXPECT_EQ(Take(),
              "\\arrow <0.112cm> [0.500,1.000] from 4.86000 0.00000 to 5.00000 0.00000\r\n");
    writer.PictexArrow(view, {0.14L, 0}, {5, 0}, 0.14L, true, 1);
    const std::string text = Take();
    EXPECT_NE(text.find("\\arrow <"), std::string::npos);
    // Also shows that the failed vertical sweep leaves no partial command in the output.
    EXPECT_EQ(text.find("\\vshade"), std::string::npos);
    EXPECT_NE(text.find("\\hshade"), std::string::npos);
}

// Solid segments along an axis are rules, kept only in view; slanted and dotted ones are plot
// lines wherever they lie; one shorter than a fifth of a pixel writes nothing, not even its dots.
TEST_F(PictexWriterTest, Segments) {
    // Taken from the view, so that the segment stays at a tenth of a pixel, under the limit, if
    // the view's scale changes.
    const Real tiny = view.pixelSize.x / 10;
    const struct {
        Point2 a, b;
        int dots;
        const char* text;
    } cases[] = {
        {{0, 0}, {0, 2}, 0, "\\putrule from 0.00 0.00 to 0.00 2.00\r\n"},
        {{0, 0}, {0, 7}, 0, ""},
        {{0, 0}, {9, 7}, 0, "\\plot 0.00 0.00 9.00 7.00 /\r\n"},
        {{1, 1}, {2, 3}, 3, "\\setdots <3pt>\r\n\\plot 1.00 1.00 2.00 3.00 /\r\n\\setsolid\r\n"},
        {{1, 1}, {1 + tiny, 1}, 3, ""},
        // A rule would come out solid: a dotted line along an axis is a plot line.
        {{0, 0}, {0, 2}, 2, "\\setdots <2pt>\r\n\\plot 0.00 0.00 0.00 2.00 /\r\n\\setsolid\r\n"},
    };
    for (const auto& c : cases) {
        writer.PictexSegment(view, c.a, c.b, c.dots);
        EXPECT_EQ(Take(), c.text) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    }
}

TEST_F(PictexWriterTest, CurvesOfTwoPointsOrMore) {
    writer.PictexBeginCurve();
    writer.PictexCurvePoint({1, 2});
    writer.PictexEndCurve();
    // A single point makes no curve. This works only because nothing is written before the end
    // call; text already sent could not be withdrawn.
    EXPECT_EQ(Take(), "");
    writer.PictexBeginCurve();
    writer.PictexCurvePoint({1, 2});
    writer.PictexCurvePoint({3, -4});
    EXPECT_EQ(Take(), "");
    writer.PictexEndCurve();
    // The opening has a blank before the line end that the initial curveOpen checked above lacks.
    EXPECT_EQ(Take(), "\\plot \r\n1.00 2.00\r\n3.00 -4.00\r\n/\r\n");
    // Back at zero, so that the next curve does not count these points.
    EXPECT_EQ(writer.curvePoints, 0);
}

TEST_F(PictexWriterTest, PointListsPhantomsAndShadeSymbol) {
    writer.PictexDots();
    writer.PictexPoint({1, -2});
    writer.PictexPhantom({-5, 4});
    writer.PictexShadeSymbol();
    // PictexDots and PictexPoint write at once, and no closing slash appears here, unlike the
    // gathered dots below.
    EXPECT_EQ(Take(), "\\multiput {.} at\r\n"
                      "1.00 -2.00\r\n"
                      "\\put {\\phantom{.}} at -5.00 4.00\r\n"
                      "\\setshadesymbol <z,z,z,z> ({\\fiverm .})\r\n");
}

TEST_F(PictexWriterTest, GatheredDotsCloseAsOneListOfAtLeastTwoPoints) {
    writer.PictexBeginDots();
    writer.PictexEndDots({9, 9});
    EXPECT_EQ(Take(), "") << "no points, no list";
    writer.PictexBeginDots();
    writer.PictexCurvePoint({1, 2});
    // The argument only fills a list up to two points: with one point gathered it is added, even
    // though it equals that point, and (1,2) appears twice.
    writer.PictexEndDots({1, 2});
    EXPECT_EQ(Take(), "\\multiput {.} at\r\n1.00 2.00\r\n1.00 2.00\r\n/\r\n");
    writer.PictexBeginDots();
    writer.PictexCurvePoint({1, 2});
    writer.PictexCurvePoint({3, -4});
    // Two points are already there, so (3,-4) is not added a second time.
    writer.PictexEndDots({3, -4});
    EXPECT_EQ(Take(), "\\multiput {.} at\r\n1.00 2.00\r\n3.00 -4.00\r\n/\r\n");
    EXPECT_EQ(writer.curvePoints, 0);
}

TEST_F(PictexWriterTest, HeadAndTailOfEachMode) {
    // The brace closes the \vbox opened in the standalone heads; the other two modes open no box
    // and so must not write it.
    const std::string standaloneTail = "\\endpicture}\r\n";
    const struct {
        int mode;
        const char* head;
        std::string tail;
    } modes[] = {
        {kPictexTexStandalone,
         "\\font\\fiverm = cmr5\r\n\\input pictex\r\n\\setbox7=\\vbox{\r\n\\beginpicture\r\n",
         standaloneTail},
        {kPictexLatexStandalone,
         "\\font\\fiverm = cmr5\r\n\\input prepictex\r\n\\input pictex\r\n"
         "\\input postpictex\r\n\\setbox7=\\vbox{\r\n\\beginpicture\r\n",
         standaloneTail},
        {kPictexTexCompilable, "\\input pictex\r\n\\beginpicture\r\n", "\\endpicture\r\n"},
        {kPictexTexInsertable, "\\beginpicture\r\n", "\\endpicture\r\n"},
    };
    for (const auto& m : modes) {
        // 7 is the box number and shows up as \setbox7 in the standalone heads only.
        writer.PictexHead(m.mode, 7);
        EXPECT_EQ(Take(), m.head) << "mode " << m.mode;
        writer.PictexTail(m.mode);
        EXPECT_EQ(Take(), m.tail) << "mode " << m.mode;
    }
}

} // namespace
