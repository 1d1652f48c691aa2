// The text block of a graph-window document: the 179-byte image of a record, the renumbering
// and flags a reader gives, the list operations, and a window's texts through saving and
// reading a document, where a block cut short changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "tests/framework/TestTextWindow.h"

namespace {

// Number 7, kind 1003 and shown 0 differ from what the reader later puts in their place, so a test
// can tell a stored value from a replaced one.
TextRecord Sample() {
    TextRecord r;
    r.number = 7;
    r.transparent = 1;
    r.text = "y = x^2";
    r.colour = RGB(1, 2, 3);
    r.x = -1.5L;
    r.right = 2;
    r.bottom = -0.25L;
    r.y = 4;
    r.font = TFont("DejaVu Sans", -16, 0, 450).GetObject();
    r.pointSize = 12;
    r.anchor = kAnchorView;
    r.shown = 0;
    r.kind = 1003;
    return r;
}

// Also serves to compare whole records: two records count as equal when their images match byte
// for byte.
std::vector<std::uint8_t> ImageOf(const TextRecord& r) {
    ByteWriter out;
    r.Write(out);
    return out.TakeBytes();
}

// The low byte comes first, and the cast brings back the sign. The escapement 450 is 0x01C2,
// stored as C2 01, and 0xC2 | 0x01 << 8 gives 450 again.
std::int16_t I16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

TEST(TextBlock, RecordImageHoldsEachFieldAtItsPlace) {
    const TextRecord r = Sample();
    const auto b = ImageOf(r);
    ASSERT_EQ(b.size(), 179u);
    EXPECT_EQ(I16At(b, 0), 7);
    EXPECT_EQ(b[2], 1);
    // Reads up to the first zero byte, so this also needs a terminator behind the text within its
    // field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[3])), r.text);
    EXPECT_EQ(b[64], 1);
    EXPECT_EQ(b[66], 3);
    // Decodes ten bytes as a real. The four reals stand at 68, 78, 88 and 98 in the order x,
    // right, bottom, y. The font follows at 108, with its escapement behind the four-byte height
    // and width, at 116.
    const auto real = [&](std::size_t at) {
        ByteReader in{std::span(b).subspan(at, 10)};
        return in.ReadReal();
    };
    // The sample's reals are sums of powers of two, so the comparisons may be exact.
    EXPECT_EQ(real(68), r.x);
    EXPECT_EQ(real(78), r.right);
    EXPECT_EQ(real(88), r.bottom);
    EXPECT_EQ(real(98), r.y);
    EXPECT_EQ(I16At(b, 116), 450); // the font's escapement
    EXPECT_EQ(I16At(b, 168), 12);
    for (std::size_t k = 170; k < 174; ++k)
        EXPECT_EQ(b[k], 0) << k;
    EXPECT_EQ(I16At(b, 174), kAnchorView);
    EXPECT_EQ(b[176], 0);
    EXPECT_EQ(I16At(b, 177), 1003);
}

TEST(TextBlock, ReaderRenumbersMakesPlainTextsAndShowsThemUnlessKept) {
    TextList list{Sample(), Sample()};
    ByteWriter out;
    WriteTexts(out, list);
    // A two-byte count stands before the records: 2 + 2 * 179 = 360 bytes.
    ASSERT_EQ(out.Size(), 2u + 2 * 179);
    // The flag decides on the shown state alone: the stored 0 stays with true and becomes 1 with
    // false. Number and kind are replaced either way.
    for (bool keep : {false, true}) {
        ByteReader in(out.Bytes());
        TextList read;
        ASSERT_TRUE(ReadTexts(in, keep, read));
        EXPECT_TRUE(in.AtEnd());
        ASSERT_EQ(read.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(read[k].number, k);
            EXPECT_EQ(read[k].kind, kPlainText);
            EXPECT_EQ(read[k].shown, keep ? 0 : 1);
            EXPECT_EQ(read[k].text, list[k].text);
            EXPECT_EQ(read[k].font.lfEscapement, 450);
        }
    }
}

TEST(TextBlock, CutShortOrEmptyBlocks) {
    ByteWriter out;
    WriteTexts(out, {Sample(), Sample()});
    const std::vector<std::uint8_t>& full = out.Bytes();
    TextList read{Sample()};
    // One byte cuts the count itself, 181 bytes hold the first of two records, and 359 lack the
    // last byte. The list must keep its old record each time, even where a whole record could be
    // read.
    for (std::size_t size : {std::size_t{1}, std::size_t{2 + 179}, full.size() - 1}) {
        ByteReader in{std::span(full).first(size)};
        EXPECT_FALSE(ReadTexts(in, false, read)) << size;
        EXPECT_EQ(read.size(), 1u);
    }
    // A count of zero or below is a valid empty block, not an error: the read succeeds and clears
    // the list.
    for (std::int16_t count : {0, -3}) {
        ByteWriter empty;
        empty.WriteI16(count);
        ByteReader in(empty.Bytes());
        EXPECT_TRUE(ReadTexts(in, false, read));
        EXPECT_TRUE(read.empty());
    }
}

TEST(TextBlock, RemoveAndToggle) {
    TextList list(4, Sample());
    RenumberTexts(list);
    list[1].shown = 1;
    // The record behind the removed one moves from index 2 + 1 to 2 and must take that number.
    RemoveText(list, 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].number, 2);
    list[0].shown = 0;
    // The flags 0, 1, 0 become 1, 1, 1, so a toggle doesn't flip them one by one. The next toggle,
    // with the whole list shown, hides the texts.
    ToggleTexts(list);
    for (const TextRecord& r : list)
        EXPECT_EQ(r.shown, 1);
    ToggleTexts(list);
    EXPECT_EQ(list[1].shown, 0);
}

class TextsInDocument : public TextWindowTest {};

TEST_F(TextsInDocument, TextsSurviveSavingAndReading) {
    w_->Texts = {Sample(), Sample()};
    w_->Texts[1].text = "zweite";
    // Gives the numbers 0 and 1 that the reader will assign, without which the images compared
    // below would differ.
    RenumberTexts(w_->Texts);
    const std::string path = Path("texte.qv2");
    w_->FileData.FileName = path;
    ASSERT_TRUE(w_->WriteBody());

    TTestTextWin other;
    ASSERT_TRUE(other.Create());
    other.FileData.FileName = path;
    ASSERT_EQ(other.ReadDocument(), kErrNone);
    ASSERT_EQ(other.Texts.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        // Takes over the two changes the reader makes to the stored kind 1003 and shown 0. The
        // remaining bytes must come back as they were.
        TextRecord expected = w_->Texts[k];
        expected.kind = kPlainText;
        expected.shown = 1;
        EXPECT_EQ(ImageOf(other.Texts[k]), ImageOf(expected)) << k;
    }

    // The text block ends the file: without its last byte the read fails and changes nothing.
    auto bytes = ReadFileBytes(PathFromText(path)).value();
    bytes.pop_back();
    ASSERT_TRUE(WriteFileReplacing(PathFromText(path), bytes));
    // With one record left, the list differs from the two in the file, so a read that replaced it
    // before failing would be noticed.
    other.Texts.resize(1);
    EXPECT_EQ(other.ReadDocument(), kErrCannotOpen);
    ASSERT_EQ(other.Texts.size(), 1u);
    EXPECT_EQ(other.Texts[0].text, "y = x^2");
}

} // namespace
