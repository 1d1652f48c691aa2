/*
 * Checks the conversion between a print area, kept in inches, and the texts of its dialog, shown
 * in centimetres. FormatPrintArea produces the texts, and StorePrintArea takes an entry back,
 * either completely or not at all. The signs of width and x unit record which of the two was
 * chosen: the chosen one is positive, the other negative.
 */
#include <gtest/gtest.h>

#include "framework/docwin/PrintArea.h"

namespace {

// Stands for a dialog opened on this area and not yet edited; tests then change single fields of
// the entry.
PrintAreaEntry EntryOf(const PrintAreaSpec& area, bool widthChosen) {
    return {FormatPrintArea(area), widthChosen, area.drawFrame, area.colourPrinter};
}

TEST(PrintArea, DefaultsShowInCentimetres) {
    const PrintAreaTexts texts = FormatPrintArea(PrintAreaSpec{});
    EXPECT_EQ(texts[kAreaWidth], "7.62");
    EXPECT_EQ(texts[kAreaXUnit], "1.00");
    EXPECT_EQ(texts[kAreaLeft], "2.54");
    EXPECT_EQ(texts[kAreaTop], "2.54");
    EXPECT_EQ(PrintAreaTemplateName(2), "PRNSPX2");
}

TEST(PrintArea, ChoosingTheXUnitMakesTheWidthNegative) {
    PrintAreaSpec area;
    PrintAreaEntry entry = EntryOf(area, false);
    entry.drawFrame = true;
    ASSERT_EQ(StorePrintArea(entry, area), kErrNone);
    EXPECT_NEAR(static_cast<double>(area.width), -3.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(area.xUnit), 1 / 2.54, 1e-12);
    EXPECT_TRUE(area.drawFrame);
    // The texts show magnitudes, so the sign never reaches the user: 3 inches read 7.62 whether
    // chosen or not.
    EXPECT_EQ(FormatPrintArea(area), (PrintAreaTexts{"7.62", "1.00", "2.54", "2.54"}));

    ASSERT_EQ(StorePrintArea(EntryOf(area, true), area), kErrNone);
    EXPECT_GT(area.width, 0);
    EXPECT_LT(area.xUnit, 0);
}

TEST(PrintArea, ValuesBelowTheLimitsAreRefusedAndChangeNothing) {
    struct Case {
        PrintAreaField field;
        const char* text;
        ErrorCode code;
    };
    // The margin limit lies between 0.6 and 0.64 cm. Text without a number is refused, whereas
    // letters after a number are ignored.
    const Case cases[] = {
        {kAreaLeft, "0.6", kErrOutOfRange}, {kAreaLeft, "0.64", kErrNone},
        {kAreaTop, "abc", kErrOutOfRange},  {kAreaWidth, "-7", kErrOutOfRange},
        {kAreaXUnit, "0", kErrOutOfRange},  {kAreaXUnit, "0.0000001", kErrNone},
        {kAreaWidth, "10cm", kErrNone},
    };
    for (const Case& c : cases) {
        PrintAreaSpec area;
        area.colourPrinter = true;
        const PrintAreaSpec before = area;
        PrintAreaEntry entry = EntryOf(area, true);
        entry.texts[c.field] = c.text;
        // A second change beside the text: it must be dropped with a refused entry and stored with
        // a good one.
        entry.colourPrinter = false;
        EXPECT_EQ(StorePrintArea(entry, area), c.code) << c.text;
        if (c.code != kErrNone)
            EXPECT_EQ(area, before) << c.text;
        else
            EXPECT_FALSE(area.colourPrinter);
    }
}

} // namespace
