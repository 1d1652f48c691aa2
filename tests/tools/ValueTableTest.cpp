// The value table as a user sees it: the rows of curves in the table's number format, cut
// fields and undefined rows, long tables shown section by section and saved whole, F2 through
// the entries and their start values, and the table's range dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "platform/Menu.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tools/Plot111Win.h"
#include "tools/TableWin.h"
#include "tools/TableWinText.h"

namespace {

using testseam::ChooseMenuItem;

class TTableTestWin : public TPlot111Win {
public:
    TTableTestWin() : TPlot111Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

class ValueTable : public DrawingWindowTest<TTableTestWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        // Open reaches the table through the menu, so the window needs one that holds kCmTable.
        auto menu = std::make_unique<TMenu>();
        menu->AppendPopup("&Zwei").AppendItem("Tabellen ...", kCmTable);
        w_->SetMenu(std::move(menu));
    }
    // Entry i (the last) of the type with the texts and the domain low..high in `steps` steps.
    PlotItem& Entry(int i, std::uint16_t type, const std::vector<std::string>& texts, Real low,
                    Real high, int steps) {
        // LastIndex is the index of the last entry, not a count. A test with several entries
        // therefore fills them in rising order.
        w_->Inventory.LastIndex = std::int16_t(i);
        PlotItem& e = w_->Inventory[i];
        e.Init(std::int16_t(type), 4, std::uint16_t(steps));
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(int(k), texts[k]);
        e.rangeMin1 = low;
        e.rangeMax1 = high;
        w_->CompileEntry(i);
        // The last text doubles as the display text, which the table's caption shows in brackets:
        // {"", "x^2"} gives "[x^2]".
        e.SetText(kDisplayText, texts.empty() ? "" : texts.back());
        return e;
    }
    // The table of entry 0 through the menu, in a number format of d decimals (width d + 5).
    TTableWin& Open(int decimals) {
        // The format is set before the command because the rows are written with it: one decimal
        // gives fields of 6 characters, such as "  -5.0".
        w_->NumberFormat.decimals = std::int16_t(decimals);
        EXPECT_TRUE(ChooseMenuItem(*w_, kCmTable));
        EXPECT_NE(w_->TableWindow, nullptr);
        return *w_->TableWindow;
    }
    // The window texts are in code page 1252 and the expected literals in UTF-8; without the
    // conversion an umlaut would never match.
    static std::string Shown(TTableWin& t) { return Cp1252ToUtf8(t.Edit->GetText()); }
    static std::string Caption(TTableWin& t) { return Cp1252ToUtf8(t.GetCaption()); }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        // Text after the last "\r\n" is dropped, so a table that ends with a line break yields no
        // empty last line, and its line count is the header plus the rows.
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
             at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }
};

TEST(ValueTableText, CellsAreFittedToTheFieldWidth) {
    struct Case {
        const char* what;
        int width;
        int decimals;
        bool tabs;
        Real first;
        std::vector<Real> values;
        bool defined;
        const char* row;
    };
    // In the first row 123456.12346 loses its last two digits at width 10. In the last one -12.25
    // is cut right after the decimal point at width 4, so the result does not depend on how the
    // tie is rounded.
    const Case cases[] = {
        {"too wide: cut to its first ten",
         10,
         5,
         false,
         1,
         {123456.123456L},
         true,
         "   1.00000123456.123\r\n"},
        {"undefined: cut to the width", 10, 5, false, -1, {}, false, "  -1.00000nicht defi\r\n"},
        {"tabs: first column fitted, the others follow the separator",
         10,
         2,
         true,
         0.5L,
         {2, -3},
         true,
         "      0.50\t2.00\t-3.00\r\n"},
        {"narrow field", 4, 1, false, 2, {-12.25L}, true, " 2.0-12.\r\n"},
    };
    for (const Case& k : cases) {
        // The table starts with a line of its own to show that the row is appended and leaves
        // earlier text alone.
        std::string table = "head\r\n";
        AppendCurveRow(table, k.first,
                       k.defined ? std::optional<std::span<const Real>>(k.values) : std::nullopt,
                       {.width = k.width, .decimals = k.decimals, .tabs = k.tabs},
                       "nicht definiert");
        EXPECT_EQ(table, std::string("head\r\n") + k.row) << k.what;
    }
}

TEST(ValueTableText, HeadersByTypeAndTabs) {
    // The padded layout sets the names right-aligned in 6 characters. The tabbed one ignores that
    // width in the header: each name has one leading blank and the separator stands between the
    // columns. Type 209 has no table, hence the empty header.
    const TableLayout padded{6, 2, false, "\t"};
    const TableLayout tabbed{6, 2, true, ";"};
    EXPECT_EQ(TableHeader(201, padded), "     x     y\r\n");
    EXPECT_EQ(TableHeader(202, padded), "     t     r     x     y\r\n");
    EXPECT_EQ(TableHeader(212, tabbed), " n; x; y\r\n");
    EXPECT_EQ(TableHeader(310, tabbed), " t; x; y; z\r\n");
    EXPECT_EQ(TableHeader(209, padded), "");
}

TEST(ValueTableText, SectionsEndAfterALineFeedAndOverlongLinesAreCut) {
    // With its line feed a line has 100 characters, so 30,000 falls exactly behind a line feed and
    // the section starts are round numbers.
    const std::string line(99, 'a');
    std::string text;
    for (int k = 0; k < 1000; ++k)
        text += line + "\n"; // 100,000 characters
    const std::vector<std::size_t> starts = TableSectionStarts(text);
    EXPECT_EQ(starts, (std::vector<std::size_t>{0, 30'000, 60'000, 90'000}));
    // Exactly 30,000 characters still fit in one section. Without any line feed, 70,000 characters
    // are cut at the limit itself, at 30,000 and 60,000.
    EXPECT_EQ(TableSectionStarts(std::string(30'000, 'b')), std::vector<std::size_t>{0});
    EXPECT_EQ(TableSectionStarts(std::string(70'000, 'b')),
              (std::vector<std::size_t>{0, 30'000, 60'000}));
}

TEST_F(ValueTable, FiftyStepsGiveAHeaderAndFiftyOneRows) {
    Entry(0, 201, {"", "x^2"}, -5, 5, 50);
    TTableWin& t = Open(1);
    const std::vector<std::string> lines = Lines(Shown(t));
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "     x     y");
    EXPECT_EQ(lines[1], "  -5.0  25.0");
    EXPECT_EQ(lines[2], "  -4.8  23.0");
    EXPECT_EQ(lines[26], "   0.0   0.0");
    EXPECT_EQ(lines[51], "   5.0  25.0");
    EXPECT_EQ(Caption(t), "Wertetabelle [x^2]");
    EXPECT_FALSE(t.GetMenu()->Items()[3].enabled) << "one section: Sektion greyed";
}

TEST_F(ValueTable, CurvesOfEachKindRowByRow) {
    struct Case {
        std::uint16_t type;
        std::vector<std::string> texts;
        Real low, high;
        int steps;
        const char* text;
    };
    // At width 6 "nicht definiert" shrinks to "nicht " with its blank. The polar curve r = 2t has
    // r = 2 at t = 1, so x = 2 cos 1 = 1.08 and y = 2 sin 1 = 1.68, shown as 1.1 and 1.7. Type 209
    // gets a message in place of a table.
    const Case cases[] = {
        {201, {"", "ln(x)"}, 0, 1, 1, "     x     y\r\n   0.0nicht \r\n   1.0   0.0\r\n"},
        {201,
         {"", "sqrt(x)"},
         -1,
         1,
         2,
         "     x     y\r\n  -1.0nicht \r\n   0.0   0.0\r\n   1.0   1.0\r\n"},
        {203,
         {"cos(t)", "sin(t)"},
         0,
         3.14159265358979L,
         2,
         "     t     x     y\r\n   0.0   1.0   0.0\r\n   1.6   0.0   1.0\r\n"
         "   3.1  -1.0   0.0\r\n"},
        {202,
         {"", "", "2*t"},
         0,
         1,
         1,
         "     t     r     x     y\r\n   0.0   0.0   0.0   0.0\r\n   1.0   2.0   1.1   1.7\r\n"},
        {209, {"1", "2"}, 0, 1, 1, "keine Tabelle für diesen Eintrag"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.texts.back());
        // Entry 0 is overwritten for each case, and the menu command must then show the new
        // contents.
        Entry(0, k.type, k.texts, k.low, k.high, k.steps);
        EXPECT_EQ(Shown(Open(1)), k.text);
    }
}

TEST_F(ValueTable, ALongTableIsShownInSectionsAndSavedWhole) {
    Entry(0, 201, {"", "x/2"}, 0, 1, 4600); // a header and 4601 rows of 22 characters
    TTableWin& t = Open(5);
    // The 4602 lines of 22 characters make 101,244. Whole lines up to the limit of 30,000 come to
    // 1363 lines or 29,986 characters, so the text needs four sections, numbered 0 to 3 inside and
    // 1 to 4 in the caption.
    ASSERT_GE(t.TableText.size(), 100'000u);
    EXPECT_EQ(t.LastSection(), 3);
    EXPECT_EQ(Caption(t), "Wertetabelle [x/2] [section 1/4]");
    EXPECT_TRUE(t.GetMenu()->Items()[3].enabled);
    EXPECT_LE(t.Edit->GetText().size(), 30'000u);
    EXPECT_EQ(t.Edit->GetText(), t.TableText.substr(0, t.SectionStarts[1]));
    EXPECT_FALSE(testseam::MenuItem(t, kCmSectionBack).enabled);

    ASSERT_TRUE(ChooseMenuItem(t, kCmSectionForward));
    EXPECT_EQ(Caption(t), "Wertetabelle [x/2] [section 2/4]");
    EXPECT_EQ(t.Edit->GetText(),
              t.TableText.substr(t.SectionStarts[1], t.SectionStarts[2] - t.SectionStarts[1]));
    ASSERT_TRUE(ChooseMenuItem(t, kCmSectionBack));
    EXPECT_EQ(t.CurrentSection, 0);

    // "Springen": 0, 5 and a word change nothing, 4 shows the last section.
    for (const auto& [answer, section] :
         std::vector<std::pair<std::string, int>>{{"0", 0}, {"5", 0}, {"abc", 0}, {"4", 3}}) {
        // The script has to be waiting before the menu command opens the dialog. It holds its own
        // copy of the answer.
        testseam::ScriptNextDialog([text = answer](TDialog& d) {
            testseam::TypeText(d, kIde1, text);
            testseam::Click(d, IDOK);
        });
        ASSERT_TRUE(ChooseMenuItem(t, kCmSectionJump));
        EXPECT_EQ(t.CurrentSection, section) << answer;
    }
    EXPECT_FALSE(testseam::MenuItem(t, kCmSectionForward).enabled);
    EXPECT_EQ(Lines(t.Edit->GetText()).back(), "   1.00000   0.50000");

    const std::string path = Path("tabelle.txt");
    // The chooser's answer is set up ahead of the command that asks for it.
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(ChooseMenuItem(t, kCmSaveAs));
    std::vector<std::uint8_t> whole(t.TableText.begin(), t.TableText.end());
    // The file ends with a zero byte after the text, and it holds the whole table although the
    // last section is on screen.
    whole.push_back(0);
    EXPECT_EQ(ReadFileBytes(PathFromText(path)), whole);
}

TEST_F(ValueTable, NextEntryRunsThroughStartValuesAndWraps) {
    Entry(0, 212, {"X+1", "Y"}, 0, 1, 1);
    // The start values are added with y = 1, 2, 3, so the newest has y = 3, and the first row
    // tells which one is shown.
    for (const Real y : {1, 2, 3})
        w_->AddSequenceStart(0, {0, y, 0}, 4, 1, 2);
    Entry(1, 201, {"", "x"}, 0, 1, 1);
    w_->Inventory.LastIndex = 1;
    TTableWin& t = Open(1);
    // The newest start value first, then the older ones, then the curve, then back.
    const std::vector<std::string> firstRows = {"     0   0.0   3.0", "     0   0.0   2.0",
                                                "     0   0.0   1.0", "   0.0   0.0"};
    for (const std::string& row : firstRows) {
        const std::vector<std::string> lines = Lines(Shown(t));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], row);
        // The command follows the check, so the fourth pass steps on from the curve and wraps to
        // entry 0 with its newest start value; the checks after the loop rely on that.
        ASSERT_TRUE(ChooseMenuItem(t, kCmNextDataEntry));
    }
    EXPECT_EQ(t.TableEntry, 0);
    EXPECT_EQ(Lines(Shown(t))[0], "     n     x     y");
    EXPECT_EQ(Lines(Shown(t)).size(), 4u) << "three terms of the newest start value";
}

TEST_F(ValueTable, AnInitialValueDialogOpensTheTableOfItsChosenStartValue) {
    Entry(0, 212, {"X+1", "Y"}, 0, 1, 1);
    for (const Real y : {1, 2, 3})
        w_->AddSequenceStart(0, {0, y, 0}, 4, 1, 2);
    w_->NumberFormat.decimals = 1;
    // Start values are counted from the newest, from 0: index 1 is y = 2, and with three of them
    // index 3 is past the end.
    w_->OpenIvpTable(0, 1); // the second newest start value, as "Tabelle" asks for it
    ASSERT_NE(w_->TableWindow, nullptr);
    EXPECT_EQ(Lines(Shown(*w_->TableWindow))[1], "     0   0.0   2.0");
    w_->OpenIvpTable(0, 3); // past the list: the table stays as it was
    EXPECT_EQ(Lines(Shown(*w_->TableWindow))[1], "     0   0.0   2.0");
}

TEST_F(ValueTable, TheRangeDialogSetsTheEntrysDomainOrRefusesBadValues) {
    PlotItem& e = Entry(0, 201, {"", "x"}, -5, 5, 50);
    TTableWin& t = Open(1);
    const auto answer = [](const char* low, const char* high, const char* steps) {
        testseam::ScriptNextDialog([=](TDialog& d) {
            // The dialog must open with the old domain every time, which shows that a refused
            // answer was not kept from the round before.
            EXPECT_EQ(testseam::TextOf(d, kIde1), "-5.0");
            EXPECT_EQ(testseam::TextOf(d, kIde3), "50");
            testseam::TypeText(d, kIde1, low);
            testseam::TypeText(d, kIde2, high);
            testseam::TypeText(d, kIde3, steps);
            testseam::Click(d, IDOK);
        });
    };
    // These are an empty interval, zero steps, a step count that is no number and an unfinished
    // expression. After each of them the domain and the 52 lines must be unchanged.
    for (const auto& bad : std::vector<std::vector<const char*>>{
             {"1", "1", "4"}, {"0", "1", "0"}, {"0", "1", "x"}, {"0", "1+", "4"}}) {
        answer(bad[0], bad[1], bad[2]);
        ASSERT_TRUE(ChooseMenuItem(t, kCmTableParameters));
        EXPECT_EQ(e.rangeMin1, -5);
        EXPECT_EQ(e.initCount, 50);
        EXPECT_EQ(Lines(Shown(t)).size(), 52u);
    }
    // The first message belongs to the first bad answer, the interval from 1 to 1.
    EXPECT_EQ(Messages().at(0), "widersprüchliche Daten");
    // The limits are read as expressions, so "pi" is accepted. Four steps give five rows and the
    // header, and the last x is 3.14, shown as 3.1. The step count also becomes the window's
    // default.
    answer("0", "pi", "4");
    ASSERT_TRUE(ChooseMenuItem(t, kCmTableParameters));
    EXPECT_EQ(Lines(Shown(t)).size(), 6u);
    EXPECT_EQ(Lines(Shown(t)).back(), "   3.1   3.1");
    EXPECT_EQ(w_->DefaultStepCount, 4);
}

} // namespace
