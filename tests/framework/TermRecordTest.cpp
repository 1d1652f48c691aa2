// The term slot of a term text: its fresh state, copying between slots, and its bytes on file.
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "framework/textanno/TermRecord.h"

namespace {

// Builds an equal record on every call, so a test can compare a copy with a fresh one.
TermRecord Filled() {
    TermRecord r;
    r.Init();
    r.strings = {"a*x", "-b", "", "Name"};
    r.flags = {1, 0, 1, 1, 0};
    r.shownCount = 7; // stale on purpose: copies recount it
    r.hyphenCode = 150;
    r.decimals = {2, 15, 0};
    r.reserved[0] = 5;
    r.reserved[9] = -1;
    return r;
}

TEST(TermRecordTest, InitShowsTermOneAsZeroWithThreeDecimals) {
    TermRecord r;
    r.Init();
    EXPECT_EQ(r.strings, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(r.flags, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(r.decimals, (std::array<std::int32_t, 3>{3, 3, 3}));
    EXPECT_EQ(r.shownCount, 0);
    EXPECT_EQ(r.hyphenCode, 0);
    // Free empties the strings: the "0" set by Init is gone afterwards.
    r.Free();
    EXPECT_EQ(r.strings[0], "");
}

TEST(TermRecordTest, CopyTakesSettingsRecountsAndKeepsOwnStrings) {
    TermRecord target;
    target.Init();
    target.strings[0] = "own";
    target.CopyFrom(Filled());
    EXPECT_EQ(target.strings[0], "own");
    EXPECT_EQ(target.flags, Filled().flags);
    EXPECT_EQ(target.decimals, Filled().decimals);
    EXPECT_EQ(target.hyphenCode, 150);
    EXPECT_EQ(target.reserved, Filled().reserved);
    // The stale 7 is not copied. The flags are 1, 0, 1, 1, 0, and the count of 2 fits the first
    // three only; all five would give 3.
    EXPECT_EQ(target.shownCount, 2);
}

TEST(TermRecordTest, ImageIs81BytesWithZeroLinksAndRoundTrips) {
    const TermRecord source = Filled();
    ByteWriter out;
    source.WriteImage(out);
    source.WriteStrings(out);
    // The image is followed by four strings of 256 bytes each, whatever their length: 81 + 1024 =
    // 1105 bytes.
    ASSERT_EQ(out.Size(), 81u + 4 * 256);
    const auto& b = out.Bytes();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(b[i], 0) << i;
    // The five flags take bytes 16 to 20, one byte each. The decimals start at 29 with four bytes
    // each, so the reserved words begin at 29 + 12 = 41 and their ten words end at 81.
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(b[18], 1);
    EXPECT_EQ(b[25], 150); // hyphen code, little-endian
    EXPECT_EQ(b[29], 2);   // decimals of term 1
    EXPECT_EQ(b[41], 5);   // first reserved word
    EXPECT_EQ(b[81], 'a'); // term 1
    // The second string starts a full 256 bytes after the first, although "a*x" fills only three.
    EXPECT_EQ(b[81 + 256], '-');

    ByteReader in(b);
    TermRecord back;
    back.ReadImage(in);
    back.ReadStrings(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back.strings, source.strings);
    EXPECT_EQ(back.flags, source.flags);
    EXPECT_EQ(back.decimals, source.decimals);
    EXPECT_EQ(back.reserved, source.reserved);
    // Reading takes the stored count as it stands, unlike CopyFrom, which counts again.
    EXPECT_EQ(back.shownCount, 7);
}

} // namespace
