#include <gtest/gtest.h>

#include "framework/PrintArea.h"

namespace {

PrintAreaEntry EntryOf(const PrintAreaSpec& spec, bool widthChosen) {
    return {FormatPrintArea(spec), widthChosen, spec.drawFrame, spec.colourPrinter};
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
    PrintAreaSpec spec;
    PrintAreaEntry entry = EntryOf(spec, false);
    entry.drawFrame = true;
    ASSERT_EQ(StorePrintArea(entry, spec), kErrNone);
    EXPECT_NEAR(static_cast<double>(spec.width), -3.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(spec.xUnit), 1 / 2.54, 1e-12);
    EXPECT_TRUE(spec.drawFrame);
    EXPECT_EQ(FormatPrintArea(spec), (PrintAreaTexts{"7.62", "1.00", "2.54", "2.54"}));

    ASSERT_EQ(StorePrintArea(EntryOf(spec, true), spec), kErrNone);
    EXPECT_GT(spec.width, 0);
    EXPECT_LT(spec.xUnit, 0);
}

TEST(PrintArea, ValuesBelowTheLimitsAreRefusedAndChangeNothing) {
    struct Case {
        PrintAreaField field;
        const char* text;
        ErrorCode code;
    };
    const Case cases[] = {
        {kAreaLeft, "0.6", kErrOutOfRange}, {kAreaLeft, "0.64", kErrNone},
        {kAreaTop, "abc", kErrOutOfRange},  {kAreaWidth, "-7", kErrOutOfRange},
        {kAreaXUnit, "0", kErrOutOfRange},  {kAreaXUnit, "0.0000001", kErrNone},
        {kAreaWidth, "10cm", kErrNone},
    };
    for (const Case& c : cases) {
        PrintAreaSpec spec;
        spec.colourPrinter = true;
        const PrintAreaSpec before = spec;
        PrintAreaEntry entry = EntryOf(spec, true);
        entry.texts[c.field] = c.text;
        entry.colourPrinter = false;
        EXPECT_EQ(StorePrintArea(entry, spec), c.code) << c.text;
        if (c.code != kErrNone)
            EXPECT_EQ(spec, before) << c.text;
        else
            EXPECT_FALSE(spec.colourPrinter);
    }
}

}  // namespace
