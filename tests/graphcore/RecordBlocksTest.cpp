// Blocks of attached items, marked points and shadings in a graph document: round trips,
// term texts, and short or malformed blocks refused without changing the list.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/PlotSubRec.h"
#include "graphcore/RecordBlock.h"
#include "graphcore/ShadeRecord.h"
#include "tests/support/ByteWords.h"

namespace {

// Kind 210 carries no term texts, so such an item is written as its fixed image alone. The serial
// and x vary with the caller, which makes records that change places show up in a comparison.
PlotSubRec InitialValue(std::int16_t serial, Real x) {
    PlotSubRec item(210, -1, -1, -1, 0, 0, 1);
    item.start = {x, -x, 0};
    item.serial = serial;
    item.step = 0.01L;
    item.pen = {3, 2, 1};
    return item;
}

// Sets the term texts whatever the kind is, so a test can also show a kind whose texts are present
// in memory but left out of the block.
PlotSubRec TermItem(std::int16_t kind) {
    PlotSubRec item(static_cast<std::uint16_t>(kind), 0, 1, 2, 0, 0, 1);
    // The texts run from "a*t^0" to "a*t^3"; being all different, they reveal a wrong order.
    for (int k = 0; k < kTermTextCount; ++k)
        item.SetText(k, "a*t^" + std::to_string(k));
    return item;
}

// Checks the writer before taking its bytes, so a refused write is reported here and not as a
// puzzling size or read error later.
template <class List, class Write>
Bytes BlockOf(const List& list, Write write) {
    ByteWriter out;
    write(out, list);
    EXPECT_TRUE(out.Ok());
    return out.TakeBytes();
}

TEST(RecordBlocksTest, AttachedItemsKeepOrderSerialsAndTermTexts) {
    // The serials stand in the order 2, then 1, then 0, so a reader or writer that sorted by
    // serial would fail. The term item lies between plain ones, so the reader must step over its
    // texts to find the next image.
    const std::vector<PlotSubRec> items = {InitialValue(2, 3), TermItem(1001), InitialValue(1, 2),
                                           InitialValue(0, 1)};
    // The first 2 bytes are the record count. With images of 95 bytes the block has 2 + 380 + 32 =
    // 414 bytes.
    const Bytes block = BlockOf(items, WriteAttachedItems);
    // Each of the four term texts "a*t^k": u16 length 6, five characters and the terminator.
    EXPECT_EQ(block.size(), 2 + 4 * kSubRecImageBytes + 4 * 8);

    ByteReader in(block);
    std::vector<PlotSubRec> read;
    ASSERT_TRUE(ReadAttachedItems(in, read));
    EXPECT_TRUE(in.AtEnd());
    // Must stop the test on failure, because the loop below uses the indices of the list read to
    // reach into the items written.
    ASSERT_EQ(read.size(), 4u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].serial, items[i].serial) << i;
        EXPECT_EQ(read[i].start, items[i].start) << i;
        EXPECT_EQ(read[i].pen, items[i].pen) << i;
        EXPECT_EQ(read[i].texts, items[i].texts) << i;
    }
    // The comparison in the loop would also hold if the texts were absent on both sides; the
    // literal text rules that out.
    EXPECT_EQ((*read[1].texts)[3], "a*t^3");
}

// Kinds 1001 and 1002 carry term texts, 1000 does not: its four texts are set in memory, yet the
// block is just the count and one image.
TEST(RecordBlocksTest, KindThousandIsNoTermItem) {
    const std::vector<PlotSubRec> items = {TermItem(1000)};
    const Bytes block = BlockOf(items, WriteAttachedItems);
    EXPECT_EQ(block.size(), 2 + kSubRecImageBytes);
    ByteReader in(block);
    std::vector<PlotSubRec> read;
    ASSERT_TRUE(ReadAttachedItems(in, read));
    EXPECT_FALSE(read[0].texts.has_value());
}

// The block is put together by hand, so the long text goes in without passing through the item's
// SetText.
TEST(RecordBlocksTest, LongTermTextIsCutAndTheReaderStaysInStep) {
    ByteWriter out;
    out.WriteU16(2);
    WriteSubRecImage(out, TermItem(1002));
    // The item keeps 255 characters of this text. A reader that also moved on by only 255 would
    // take the rest for the next text.
    out.WriteCountedString(std::string(300, 'x'));
    // Starts at 1 because the long text above is number 0; the reader expects all the texts before
    // the next image.
    for (int k = 1; k < kTermTextCount; ++k)
        out.WriteCountedString("t");
    // A plain item after the texts is the probe: its serial 7 comes back only if the reader stands
    // at the exact start of this image.
    WriteSubRecImage(out, InitialValue(7, 1));

    ByteReader in(out.Bytes());
    std::vector<PlotSubRec> read;
    ASSERT_TRUE(ReadAttachedItems(in, read));
    EXPECT_EQ((*read[0].texts)[0], std::string(255, 'x'));
    EXPECT_EQ((*read[0].texts)[1], "t");
    EXPECT_EQ(read[1].serial, 7);
}

TEST(RecordBlocksTest, MarkedPointsAndShadingsRoundTrip) {
    std::vector<MarkedPoint> marks;
    AddMarkedPoint(marks, 1, {0.5L, 0, 0, 0}, 1, "Nullstelle");
    AddMarkedPoint(marks, 2, {1, 2, 0, 0}, 2, "Extremum");
    const Bytes markBlock = BlockOf(marks, WriteMarkedPoints);
    EXPECT_EQ(markBlock.size(), 2 + 2 * kMarkedPointBytes);
    ByteReader markIn(markBlock);
    std::vector<MarkedPoint> marksRead;
    ASSERT_TRUE(ReadMarkedPoints(markIn, marksRead));
    EXPECT_EQ(marksRead, marks);
    // The point added second stands first in the list, and the block keeps that order.
    EXPECT_EQ(marksRead[0].label, "Extremum");

    // The first pattern is 23, made of hatch 5 plus 9 times 2, so that the two ways of reading it
    // below give different results.
    const std::vector<ShadeRecord> shades = {{0, 1, 5 + 9 * 2, 1, -1, 2, 7},
                                             {2, kShadeBelow, 3, 0, 0, 0, 0}};
    const auto writeShades = [](ByteWriter& out, const std::vector<ShadeRecord>& list) {
        WriteShadeBlock(out, list);
    };
    const Bytes shadeBlock = BlockOf(shades, writeShades);
    EXPECT_EQ(shadeBlock.size(), 2 + 2 * kShadeRecordBytes);
    std::vector<ShadeRecord> shadesRead;
    ByteReader shadeIn(shadeBlock);
    ASSERT_TRUE(ReadShadeBlock(shadeIn, kShadeLettersVersion, shadesRead));
    EXPECT_EQ(shadesRead, shades);

    // Older documents stored the hatch alone.
    ByteReader oldIn(shadeBlock);
    // The same bytes read one version lower give 5 instead of 23. The list still holds the records
    // of the previous read, so this also shows that a successful read replaces them.
    ASSERT_TRUE(ReadShadeBlock(oldIn, kShadeLettersVersion - 1, shadesRead));
    EXPECT_EQ(shadesRead[0].pattern, 5);
}

// A reader of one kind of block into a list that already holds one record; it reports
// whether the read succeeded and whether the list kept that record unchanged.
bool SameRecord(const PlotSubRec& a, const PlotSubRec& b) {
    // Two fields are enough to recognise the kept item, which has serial 99 and start (5, -5, 0).
    return a.serial == b.serial && a.start == b.start;
}
// For PlotSubRec the plain overload above is preferred to this template, so only the other record
// types need an == here.
template <class Record>
bool SameRecord(const Record& a, const Record& b) {
    return a == b;
}

// The std::function hides the record type, so one loop can run all kinds of block. Its pair holds
// the result of the read, then whether the list is unchanged.
struct BlockCase {
    const char* name;
    Bytes block;
    std::function<std::pair<bool, bool>(ByteReader&)> read;
};

// The list holds `kept` before the read; the read must leave it so or replace it.
template <class Record, class Read>
std::function<std::pair<bool, bool>(ByteReader&)> ReaderInto(Record kept, Read read) {
    // Captures by copy, since the returned function outlives the arguments. Each call starts with
    // a new list, so one read cannot affect the next.
    return [kept, read](ByteReader& in) {
        std::vector<Record> list;
        list.push_back(kept);
        const bool ok = read(in, list);
        // The size is tested first: it catches records appended before a failure and keeps list[0]
        // from being reached in an empty list.
        return std::pair(ok, list.size() == 1 && SameRecord(list[0], kept));
    };
}

std::vector<BlockCase> BlockCases() {
    // Three records here and two in the attached block, so a count of 4 is too large for each of
    // the cases.
    std::vector<MarkedPoint> marks(3);
    std::vector<ShadeRecord> shades(3);
    return {
        {"attached items",
         BlockOf(std::vector<PlotSubRec>{TermItem(1001), InitialValue(0, 1)}, WriteAttachedItems),
         ReaderInto(InitialValue(99, 5), ReadAttachedItems)},
        {"marked points", BlockOf(marks, WriteMarkedPoints),
         ReaderInto(MarkedPoint{7, {1, 2, 3, 4}, "x", 1}, ReadMarkedPoints)},
        {"shadings",
         BlockOf(shades, [](ByteWriter& out, const auto& l) { WriteShadeBlock(out, l); }),
         ReaderInto(ShadeRecord{1, 2, 3, 1, 4, 5, 6},
                    [](ByteReader& in, std::vector<ShadeRecord>& list) {
                        return ReadShadeBlock(in, kShadeLettersVersion, list);
                    })},
    };
}

TEST(RecordBlocksTest, ShortBlocksAreRefusedAndChangeNothing) {
    for (const BlockCase& c : BlockCases()) {
        // Tries every length from nothing to one byte short. For the attached items, 2 + 190 + 32
        // = 224 bytes, the cuts fall inside the count, the images and the term texts.
        for (std::size_t size = 0; size < c.block.size(); ++size) {
            ByteReader in(std::span(c.block.data(), size));
            const auto [ok, unchanged] = c.read(in);
            EXPECT_FALSE(ok) << c.name << ", " << size << " bytes";
            EXPECT_FALSE(in.Ok()) << c.name << ", " << size << " bytes";
            EXPECT_TRUE(unchanged) << c.name << ", " << size << " bytes";
        }
        // The uncut block must read, which proves that the refusals above come from the missing
        // bytes and not from the block itself.
        ByteReader whole(c.block);
        EXPECT_TRUE(c.read(whole).first) << c.name;
    }
}

TEST(RecordBlocksTest, CountsBeyondTheDataOrNegativeAreRefused) {
    for (const BlockCase& c : BlockCases()) {
        // 4 is just more than the data holds, 0x7FFF is the largest positive 16-bit count, and
        // 0xFFFF is -1 when taken as signed.
        for (std::uint16_t count :
             {std::uint16_t{4}, std::uint16_t{0x7FFF}, std::uint16_t{0xFFFF}}) {
            Bytes block = c.block;
            // Overwrites the count in place, low byte first: 0x7FFF becomes FF 7F. The records
            // behind it stay as they were.
            block[0] = static_cast<std::uint8_t>(count);
            block[1] = static_cast<std::uint8_t>(count >> 8);
            ByteReader in(block);
            const auto [ok, unchanged] = c.read(in);
            EXPECT_FALSE(ok) << c.name << ", count " << count;
            EXPECT_TRUE(unchanged) << c.name << ", count " << count;
        }
    }
}

TEST(RecordBlocksTest, ListTooLongForTheCountFailsTheWriter) {
    ByteWriter out;
    // One record over the limit. The writer must refuse before it puts out the count, so the size
    // stays 0 and no partial block is left.
    WriteMarkedPoints(out, std::vector<MarkedPoint>(kMaxBlockRecords + 1));
    EXPECT_FALSE(out.Ok());
    EXPECT_EQ(out.Size(), 0u);
}

} // namespace
