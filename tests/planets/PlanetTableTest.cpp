// The value table of a planet system: a block per body and one for the centre of mass with the
// values the entry holds, then the system's four settings.
#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "base/NumberHelpers.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/planets/PlanetsWindow.h"
#include "tools/TableWin.h"
#include "tools/TableWinText.h"

namespace {

using namespace planet;

// Opens the value table through the menu and compares its text line by line with the rows and
// settings of the entry behind the window. The edit text is converted to UTF-8 and split here at
// CR LF; whatever follows the last CR LF is dropped, so a table line counts only when it is
// terminated. Expected cells are formatted with the window's own number format, so the test checks
// labels, order and values rather than the formatting.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

TEST_F(PlanetsWindowTest, TheTableListsEveryBodyAndTheCentreOfMass) {
    PlotItem& e = System();
    PlanetSystem s(e);
    PlotCanvas canvas;
    // Drawing comes before the table, since it moves the bodies on and sets the number of
    // positions that the table then reports.
    Draw(canvas);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTable));
    ASSERT_NE(w_->TableWindow, nullptr);
    const std::vector<std::string> lines = Lines(Cp1252ToUtf8(w_->TableWindow->Edit->GetText()));
    // Four blocks of 12 lines and four settings make 52; the assertion also protects the fixed
    // indices up to 51 below.
    ASSERT_EQ(lines.size(), 4 * 12u + 4);
    const auto cell = [&](Real v) { return FittedCell(w_->FormatValue(v), 18); };
    const char* titles[] = {"Körper 0", "Körper 1", "Körper 2", "Schwerpunkt "};
    for (int k = 0; k <= 3; ++k) {
        const std::vector<std::string> block(lines.begin() + 12 * k, lines.begin() + 12 * k + 12);
        EXPECT_EQ(block[0], titles[k]);
        EXPECT_EQ(block[1], "");
        EXPECT_EQ(block[2], "x0  " + cell(s.Row(kStartPosition, k).x)) << k;
        EXPECT_EQ(block[5], "y0' " + cell(s.Row(kStartVelocity, k).y)) << k;
        EXPECT_EQ(block[6], "x   " + cell(s.Row(kPosition, k).x)) << k;
        EXPECT_EQ(block[9], "y'  " + cell(s.Row(kVelocity, k).y)) << k;
        // The centre of mass carries the sum of the three unit masses.
        EXPECT_EQ(block[10], "Masse" + cell(k < 3 ? 1 : 3)) << k;
        EXPECT_EQ(block[11], "---------------------------");
    }
    EXPECT_EQ(lines[48], "Gravitationskonstante " + cell(1));
    EXPECT_EQ(lines[49], "Dauer " + cell(0.002L));
    EXPECT_EQ(lines[50], "Punkte " + std::to_string(RoundToInt(Positions(e))));
    EXPECT_EQ(lines[51], "Berechnungen 100");
    EXPECT_EQ(Cp1252ToUtf8(w_->TableWindow->GetCaption()), "Wertetabelle [Planetensystem]");
}

} // namespace
