#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "framework/pictex/PictexWriter.h"

namespace {

class PictexWriterTest : public ::testing::Test {
protected:
    PictexWriterTest() {
        view.SetupView({0, 0, 501, 501});
        writer.SetOutput(&out);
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
    writer.PictexLine(view, {0, -2}, {0, 6});
    EXPECT_EQ(Take(), "");
}

TEST_F(PictexWriterTest, DashStylesMarkersAndTexts) {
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
    writer.PictexText("x", "[t]", {4.5L, 0.25L}, true);
    EXPECT_EQ(Take(), "\\put {$x$} [t] at 4.50 0.25\r\n");
    writer.PictexText("O", "[r]", {-1, 0}, false);
    EXPECT_EQ(Take(), "\\put {O} [r] at -1.00 0.00\r\n");
}

TEST_F(PictexWriterTest, ShadeGridDensities) {
    const struct {
        int density;
        const char* span;
    } cases[] = {
        {0, "0.2"}, {2, "1.7600000"}, {24, "1.3200000"}, {25, "1.7600000"}, {-3, "1.0000000"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(writer.PictexShadeGrid(c.density));
        EXPECT_EQ(Take(), std::string("\\setshadegrid span <") + c.span + "pt>\r\n");
    }
    EXPECT_FALSE(writer.PictexShadeGrid(1));
    EXPECT_EQ(Take(), "");
}

TEST_F(PictexWriterTest, ShadesMonotoneTriangle) {
    const std::array<Point2, 3> triangle{Point2{0, 0}, Point2{2, 0}, Point2{1, 1}};
    ASSERT_TRUE(writer.PictexShade(triangle, true, 0));
    EXPECT_EQ(Take(), "\\setshadegrid span <0.2pt>\r\n"
                      "\\vshade 0.000000 0.000000 0.000000\r\n"
                      " 1.000000 0.000000 1.000000\r\n"
                      " 2.000000 0.000000 0.000000\r\n"
                      " /\r\n");
    const std::array<Point2, 2> two{Point2{0, 0}, Point2{1, 1}};
    EXPECT_FALSE(writer.PictexShade(two, true, 0));
    const std::array<Point2, 3> flat{Point2{1, 0}, Point2{1, 1}, Point2{1, 2}};
    EXPECT_FALSE(writer.PictexShade(flat, true, 0));
    const std::array<Point2, 4> notMonotone{Point2{0, 0}, Point2{2, 0}, Point2{1, 1}, Point2{2, 2}};
    EXPECT_FALSE(writer.PictexShade(notMonotone, true, 0));
}

// A filled head pointing right has its back edge vertical at the smallest x: the vertical sweep
// fails on it and the head is shaded across, as an hshade.
TEST_F(PictexWriterTest, ArrowWithFilledHead) {
    writer.PictexArrow(view, {0.14L, 0}, {5, 0}, 0.14L, false, 1);
    EXPECT_EQ(Take(),
              "\\arrow <0.112cm> [0.500,1.000] from 4.86000 0.00000 to 5.00000 0.00000\r\n");
    writer.PictexArrow(view, {0.14L, 0}, {5, 0}, 0.14L, true, 1);
    const std::string text = Take();
    EXPECT_NE(text.find("\\arrow <"), std::string::npos);
    EXPECT_EQ(text.find("\\vshade"), std::string::npos);
    EXPECT_NE(text.find("\\hshade"), std::string::npos);
}

} // namespace
