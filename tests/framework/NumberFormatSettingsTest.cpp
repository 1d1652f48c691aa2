/*
 * Checks the number format settings that a dialog entry is stored into, and the integer parser for
 * text fields. A mask of bits says which parts of the format are on offer: it selects the dialog
 * template, and StoreNumberFormat uses it to decide which parts of an entry count. An entry is
 * either accepted, with the width raised where the digits need it, or refused with the settings
 * left as they were.
 */
#include <gtest/gtest.h>

#include "framework/dialogs/IntegerText.h"
#include "framework/docwin/NumberFormatSettings.h"

namespace {

TEST(NumberFormatSettings, TemplateFollowsTheMask) {
    // Mask 7 has no template of its own and falls back to "DP", as does 0.
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {1, "DP"}, {2, "FW"},      {3, "FWDP"},     {5, "DPSN"},
        {7, "DP"}, {15, "FWDPSN"}, {19, "FWDPTAB"}, {0, "DP"}};
    for (const auto& [mask, name] : cases)
        EXPECT_EQ(NumberFormatTemplate(mask), name) << mask;
}

TEST(NumberFormatSettings, CloseCheckValidatesAndWidens) {
    struct Case {
        std::uint32_t mask;
        std::int16_t storedWidth;
        const char* decimals;
        const char* width;
        bool scientific;
        ErrorCode code;
        std::int16_t wantDecimals;
        std::int16_t wantWidth;
    };
    // An accepted width is at least decimals + 2, or decimals + 9 in scientific form: 4 decimals
    // raise a stored 3 to 6, and 2 scientific ones raise 7 to 11. A typed 6 for 5 decimals is
    // refused instead of raised. Refused rows expect the 5 and 7 held before. In the last row the
    // mask offers no decimals, so the empty text leaves the 5 alone, and the width stops at the
    // 16-bit maximum.
    const Case cases[] = {
        {3, 7, "15", "17", false, kErrNone, 15, 17},
        {3, 7, "16", "20", false, kErrOutOfRange, 5, 7},
        {3, 7, "-1", "20", false, kErrOutOfRange, 5, 7},
        {3, 7, "5", "6", false, kErrContradictory, 5, 7},
        {3, 7, "0", "2", false, kErrOutOfRange, 5, 7},
        {15, 7, "5", "7", true, kErrNone, 5, 14},
        {1, 3, "4", "", false, kErrNone, 4, 6},
        {5, 7, "2", "", true, kErrNone, 2, 11},
        {1, 7, "x", "", false, kErrNone, 0, 7},
        {2, 7, "", " 99999", false, kErrNone, 5, 32767},
    };
    for (const Case& c : cases) {
        NumberFormatSettings format;
        format.mask = c.mask;
        format.fieldWidth = c.storedWidth;
        const NumberFormatEntry entry{c.decimals, c.width, c.scientific, true, true};
        EXPECT_EQ(StoreNumberFormat(entry, format), c.code) << c.decimals << " " << c.width;
        EXPECT_EQ(format.decimals, c.wantDecimals) << c.decimals << " " << c.width;
        EXPECT_EQ(format.fieldWidth, c.wantWidth) << c.decimals << " " << c.width;
        // The flags change only when the mask offers them and the entry is accepted.
        EXPECT_EQ(format.scientific,
                  c.code == kErrNone && (c.mask & kFormatScientific) && c.scientific);
        EXPECT_EQ(format.powerOfTen, c.code == kErrNone && (c.mask & kFormatPowerOfTen));
        EXPECT_FALSE(format.tabs);
    }
}

TEST(NumberFormatSettings, TabFlagComesFromItsRadioButton) {
    NumberFormatSettings format;
    format.mask = 19;
    EXPECT_EQ(StoreNumberFormat({"3", "9", false, false, true}, format), kErrNone);
    EXPECT_TRUE(format.tabs);
}

TEST(IntegerText, LeadingIntegerOrZeroSaturating) {
    EXPECT_EQ(ParseLeadingInt("  -42abc"), -42);
    EXPECT_EQ(ParseLeadingInt("+7"), 7);
    EXPECT_EQ(ParseLeadingInt("abc"), 0);
    // A blank between sign and digits ends the number before it starts, while blanks before the
    // sign are skipped.
    EXPECT_EQ(ParseLeadingInt("- 5"), 0);
    EXPECT_EQ(ParseLeadingInt("99999999999999999999"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(ParseLeadingInt("-99999999999999999999"), -2147483647 - 1);
}

} // namespace
