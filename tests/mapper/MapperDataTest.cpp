// The mapper's numbers: Jacobi data against the analytic derivatives, the table of the images
// of the grid's crossings and its size limit, the grid dialog's bounds, and the bounds on the
// grid and the range window's size that the settings file brings back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "framework/textwin/TextWin.h"
#include "mapper/CrossingTable.h"
#include "mapper/MapGrid.h"
#include "tests/mapper/MapperPair.h"

namespace {

using MapperData = MapperPairTest;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(MapperData, JacobiDataMatchTheAnalyticDerivatives) {
    struct Case {
        UINT plane;
        Point2 at;
        // The expected lines from the analytic derivatives, formatted by the window.
        std::function<std::vector<std::string>(TDom2Win&)> lines;
    };
    const Case cases[] = {
        {kCmMapXy,
         {1, 2},
         [](TDom2Win& w) {
             // NewMap without formulas gives F = 2x-y and G = x+y in this plane, so the
             // determinant is 2*1 - (-1)*1 = 3, at (1, 2) as at any other point.
             return std::vector<std::string>{
                 "DxF = " + w.FormatValue(2), "DyF = " + w.FormatValue(-1),
                 "DxG = " + w.FormatValue(1), "DyG = " + w.FormatValue(1),
                 "det = " + w.FormatValue(3)};
         }},
        {kCmMapZ,
         {1, 1},
         [](TDom2Win& w) {
             // For zz the derivative is 2z, at 1+i therefore 2+2i, with the absolute value
             // sqrt(4+4) = sqrt(8).
             return std::vector<std::string>{"F(z) = zz",
                                             "F'(z) = " + w.FormatCoordReadout(2, 2, '(', ')'),
                                             "|F'(z)| = " + w.FormatValue(std::sqrt(8.0L))};
         }},
    };
    for (const Case& c : cases) {
        const MapperPair pair = OpenByCommand(c.plane);
        ASSERT_NE(pair.domain, nullptr);
        pair.domain->JacobiData(c.at);
        EXPECT_EQ(pair.domain->JacobiWindow, nullptr) << "nothing without an active map";
        NewMap(*pair.domain);
        pair.domain->JacobiData(c.at);
        ASSERT_NE(pair.domain->JacobiWindow, nullptr);
        // The lines are looked for one by one, so the test fixes neither their order nor what else
        // the window writes between them.
        const std::string& text = pair.domain->JacobiWindow->TextBuffer;
        for (const std::string& line : c.lines(*pair.domain))
            EXPECT_TRUE(Contains(text, line)) << line << "\nin\n" << text;
        ClosePair(pair);
    }
}

TEST_F(MapperData, RightClickInCursorModeShowsTheJacobiWindow) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.domain, nullptr);
    NewMap(*pair.domain);
    // The mouse mode has to be chosen before the click is posted. The posted message is handled
    // only when the waiting messages are pumped, so the window is looked at after that.
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmMouseCursor));
    testseam::PostMouse(*pair.domain, WM_RBUTTONDOWN, PixelOf(*pair.domain, 1, 2), MK_RBUTTON);
    PumpWaitingMessages();
    ASSERT_NE(pair.domain->JacobiWindow, nullptr);
    EXPECT_TRUE(pair.domain->JacobiWindow->IsWindowVisible());
    // The caption is held in code page 1252, while the literal with its umlaut is UTF-8; they can
    // be compared only after the conversion.
    EXPECT_EQ(Cp1252ToUtf8(pair.domain->JacobiWindow->GetCaption()),
              "Jacobi-Daten für Abbildung1.ma2");
    EXPECT_TRUE(Contains(pair.domain->JacobiWindow->TextBuffer, "F(x,y) = 2x-y\r\nG(x,y) = x+y"));
}

TEST_F(MapperData, TableListsTheImagesOfTheCrossings) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.domain, nullptr);
    NewMap(*pair.domain);
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmMapTables));
    ASSERT_NE(pair.domain->MapTableWindow, nullptr);
    const std::string& text = pair.domain->MapTableWindow->TextBuffer;
    std::vector<std::string> lines;
    // Only text that ends in a line break becomes a line; a rest after the last "\r\n" would not
    // be counted.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // The fresh grid runs from -5 to 5 in 10 divisions, which makes 11 crossings each way. Row 7
    // below the header is therefore x = -5 + 6 = 1, and the column of index 7 is y = -5 + 7 = 2;
    // the map gives (2*1-2, 1+2) = (0, 3).
    ASSERT_EQ(lines.size(), 12u) << "the header and 11 rows";
    TDom2Win& w = *pair.domain;
    const std::size_t width = static_cast<std::size_t>(w.NumberFormat.fieldWidth);
    // Row x = 1 (the seventh), column y = 2: the image (0, 3).
    const std::string cell = "(" + RightAligned(w.FormatValue(0), width + 1) + "," +
                             RightAligned(w.FormatValue(3), width + 1) + ")";
    // A row starts with its x value in width + 1 characters. Each column takes two characters in
    // front and a cell of 2 * width + 5: two numbers of width + 1, the brackets and the comma.
    // With a width of 10 the column starts at 11 + 7 * 27 = 200 and its cell at 202.
    const std::size_t column = (width + 1) + 7 * (2 * width + 7);
    EXPECT_EQ(lines[7].substr(0, width + 1), RightAligned(w.FormatValue(1), width + 1));
    EXPECT_EQ(lines[7].substr(column + 2, cell.size()), cell);
    EXPECT_EQ(Cp1252ToUtf8(pair.domain->MapTableWindow->GetCaption()), "Karten Wertetabelle");
}

// Types the fields of the grid dialog and presses OK.
void ScriptGrid(const std::string& xMax, const std::string& xCells, const std::string& yCells) {
    // The script runs only when the next dialog opens, after this function has returned, so it
    // holds copies of the texts. It must be set before the command that opens the dialog. The
    // fields not typed here, such as the lower bound of x, keep what the dialog shows.
    testseam::ScriptNextDialog([=](TDialog& d) {
        testseam::TypeText(d, kIde2, xMax);
        testseam::TypeText(d, kIde3, xCells);
        testseam::TypeText(d, kIde6, yCells);
        testseam::Click(d, IDOK);
    });
}

TEST_F(MapperData, GridDialogRefusesCountsOutOfBounds) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.domain, nullptr);
    TDom2Win& w = *pair.domain;
    struct Case {
        const char* xCells;
        const char* yCells;
        bool accepted;
    };
    // The counts lie just below and just above the bounds, are no number at all, or sit on the
    // upper bound of 200. The accepted case comes last because the refused ones expect the grid
    // still untouched.
    for (const Case& c : {Case{"0", "10", false}, Case{"10", "201", false},
                          Case{"abc", "10", false}, Case{"200", "3", true}}) {
        SCOPED_TRACE(std::string(c.xCells) + " by " + c.yCells);
        // Boxes of the case before would otherwise be counted with those of this one.
        testseam::ClearMessageBoxes();
        ScriptGrid("pi", c.xCells, c.yCells);
        // A refused entry keeps the dialog open; with no script left it is cancelled.
        ASSERT_TRUE(testseam::ChooseMenuItem(w, kCmMapGrid));
        const std::vector<std::string> said = Messages();
        if (c.accepted) {
            EXPECT_TRUE(said.empty());
            EXPECT_EQ(w.CurrentGrid().xDivisions, 200);
            EXPECT_EQ(w.CurrentGrid().yDivisions, 3);
            EXPECT_NEAR(double(w.CurrentGrid().xMax), std::numbers::pi, 1e-15);
        } else {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], "jenseits der Grenzen");
            // A refused entry changes nothing, not even the upper bound pi, which was valid by
            // itself.
            EXPECT_EQ(w.CurrentGrid(), GridSpec{});
        }
    }
    // Reopened, the dialog shows pi in the window's number format.
    std::string shown;
    // Capturing by reference is enough here: the dialog opens and closes within the ChooseMenuItem
    // below, while the string still exists.
    testseam::ScriptNextDialog([&](TDialog& d) {
        shown = testseam::TextOf(d, kIde2);
        testseam::Click(d, IDCANCEL);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(w, kCmMapGrid));
    EXPECT_EQ(shown, w.FormatValue(std::numbers::pi_v<Real>));
}

TEST_F(MapperData, ATableBeyondTheTextLimitIsRefused) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.domain, nullptr);
    NewMap(*pair.domain);
    // 200 divisions each way give 201 * 201 = 40401 crossings, each with a pair of numbers to
    // write. The grid dialog accepts these counts; it is the table that is refused, with a message
    // and without a window left behind.
    ScriptGrid("5", "200", "200");
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmMapGrid));
    testseam::ClearMessageBoxes();
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmMapTables));
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Platz mehr"});
    EXPECT_EQ(pair.domain->MapTableWindow, nullptr);
}

TEST_F(MapperData, StoredGridAndRangeSizeAreBounded) {
    struct Case {
        const char* name;
        std::function<void(const MapperPair&)> change;
        GridSpec grid;
        // The width the range window is expected to get in the next pair; a value of 0 or less
        // leaves it unchecked.
        int rangeWidth;
    };
    // The fields not set here keep the defaults of GridSpec, as the script of the first case
    // leaves the bounds of y alone.
    GridSpec fourBySix;
    fourBySix.xMin = -5;
    fourBySix.xMax = 5;
    fourBySix.xDivisions = 4;
    fourBySix.yDivisions = 6;
    const Case cases[] = {
        {"a grid of the dialog",
         [](const MapperPair& p) {
             ScriptGrid("5", "4", "6");
             testseam::ChooseMenuItem(*p.domain, kCmMapGrid);
             p.range->MoveWindow(0, 0, 500, 400);
         },
         fourBySix, 500},
        {"no cells and a huge range window",
         [](const MapperPair& p) {
             // Written straight into the inventory, past the dialog that would refuse a count of
             // 0. One bad value brings back the whole default grid, and the width of 1000 comes
             // back as 300, whereas the 500 of the first case is kept.
             p.domain->Inventory[kLinesX].familySteps = 0;
             p.range->MoveWindow(0, 0, 1000, 400);
         },
         GridSpec{}, 300},
        {"an empty rectangle",
         [](const MapperPair& p) {
             // With the upper bound equal to the lower one the grid has no extent in x, and the
             // default grid is expected again.
             p.domain->Inventory[kLinesX].familyMax = p.domain->Inventory[kLinesX].familyMin;
         },
         GridSpec{}, -1},
    };
    frame_->Settings.useStandardSettings = false; // new windows read their settings files
    // Each case changes one pair and closes it, then opens another, which can know of the change
    // only through the stored settings. The settings outlast a case: the second one starts from
    // the 4 by 6 grid of the first, so finding the default grid there shows that the stored one
    // was really replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapperPair first = OpenByCommand(kCmMapXy);
        ASSERT_NE(first.domain, nullptr);
        c.change(first);
        // Lets the windows handle what the move has posted before they are closed.
        PumpWaitingMessages();
        ClosePair(first);
        const MapperPair second = OpenByCommand(kCmMapXy);
        ASSERT_NE(second.domain, nullptr);
        EXPECT_EQ(second.domain->CurrentGrid(), c.grid);
        if (c.rangeWidth > 0) {
            EXPECT_NEAR(second.domain->RangePlacement.width, c.rangeWidth, 1);
        }
        ClosePair(second);
    }
}

} // namespace
