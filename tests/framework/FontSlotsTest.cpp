/*
 * Checks the default fonts of a window's slots and the byte record in which a LOGFONT is stored.
 * The defaults are set for two screen resolutions in turn, reusing the same slots, so the second
 * call must replace the first heights. The record is written, compared at chosen offsets and read
 * back from the same bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "framework/docwin/FontSlots.h"

namespace {

TEST(FontSlots, DefaultsFollowTheScreenResolution) {
    FontSlots slots;
    InitFonts(slots, 96);
    EXPECT_EQ(slots.fonts[0].lfHeight, -16);
    EXPECT_STREQ(slots.fonts[0].lfFaceName, "Courier New");
    EXPECT_EQ(slots.fonts[0].lfPitchAndFamily, 49);
    EXPECT_EQ(slots.fonts[0].lfWeight, 400);
    EXPECT_EQ(slots.fonts[1].lfCharSet, 2);
    EXPECT_STREQ(slots.fonts[1].lfFaceName, "Symbol");
    EXPECT_EQ(slots.fonts[3].lfHeight, FontHeight(8, 96));
    for (int slot : {4, 5}) {
        EXPECT_STREQ(slots.fonts[slot].lfFaceName, "Times New Roman");
        EXPECT_EQ(slots.fonts[slot].lfPitchAndFamily, 2);
        EXPECT_EQ(slots.fonts[slot].lfCharSet, 0);
    }
    EXPECT_EQ(slots.sizes[4], 12u);
    EXPECT_EQ(slots.sizes[9], 10u);
    InitFonts(slots, 120);
    // 12 points at 120 dots per inch are 12 * 120 / 72 = 20 pixels; at 96 they were 16.
    EXPECT_EQ(slots.fonts[0].lfHeight, -20);
    EXPECT_EQ(slots.fonts[5].lfHeight, FontHeight(10, 120));
}

TEST(FontSlots, RecordIsSixtyBytesFieldByField) {
    LOGFONT font{};
    font.lfHeight = -16;
    font.lfEscapement = 900;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 49;
    std::strcpy(font.lfFaceName, "Courier New");
    ByteWriter out;
    WriteLogFont(out, font);
    const std::vector<std::uint8_t>& bytes = out.Bytes();
    // Five 4-byte numbers, eight single bytes and a 32-byte face name make 60.
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[0], 0xF0); // -16 little-endian
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(bytes[8], 0x84); // 900
    EXPECT_EQ(bytes[9], 0x03);
    EXPECT_EQ(bytes[20], 1);
    EXPECT_EQ(bytes[27], 49);
    EXPECT_EQ(bytes[28], 'C');

    ByteReader in(bytes);
    const LOGFONT read = ReadLogFont(in);
    EXPECT_EQ(read.lfHeight, -16);
    EXPECT_EQ(read.lfEscapement, 900);
    EXPECT_STREQ(read.lfFaceName, "Courier New");

    // One byte short, the record must leave the reader in its failed state.
    ByteReader truncated(std::span<const std::uint8_t>(bytes).first(59));
    ReadLogFont(truncated);
    EXPECT_FALSE(truncated.Ok());
}

} // namespace
