/*
 * Pins down the binary settings file: the byte offset of its values, what a round trip keeps, and
 * what reading does with foreign, short or damaged input. A file starts with a shared header,
 * which documents carry too, followed by the defaults block and the path of the last document.
 * SampleContent supplies values that differ from field to field, so a value in the wrong place
 * shows. Input that cannot be used must leave the target untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileIO.h"
#include "framework/graphbase/ColourOutput.h"
#include "framework/graphbase/SettingsFile.h"
#include "tests/support/ByteWords.h"

namespace {

// Overwrites one 32-bit word, low byte first, as the file stores it. The four bytes must already
// exist; nothing is appended.
void PutWord(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

SettingsFileContent SampleContent() {
    SettingsFileContent c;
    SharedSettings& s = c.shared;
    s.kind = kKind2D;
    s.version = 23;
    SetWindowPlacement(s.placement, 10, 20, 640, 480, true);
    s.coloursInDocument = false;
    // Whole hundredths, because the file keeps no finer value and the round trip compares for
    // equality. The struct's order is not the file's: the last number, 2.0, is the x unit and is
    // written before the width.
    s.printArea = {-4.5L, 1.25L, 0.75L, 2.0L, true, true};
    for (int i = 0; i < kSettingsFontCount; ++i) {
        s.fontSizes[i] = 8 + i;
        s.fonts[i].fill(static_cast<std::uint8_t>(i + 1));
        s.fontColours[i] = MakeColour(i, 2 * i, 3 * i);
    }
    // Steps of 4 end at 56 for slot 14, within the palette's 61 entries; a larger index would be
    // replaced on reading and spoil the round trip.
    for (int i = 0; i < kColourSlotCount; ++i)
        s.colourSlots[i] = static_cast<std::int16_t>(i * 4);
    s.palette = DefaultPaletteColours();
    s.palette[7] = MakeColour(1, 2, 3);
    StoreBaseDefaults(c.defaults, 250, kDefaultGraphColours);
    // Index 20 is the last element, so a table written one entry short or shifted is noticed.
    c.defaults.u2[20] = 0xDEADBEEF;
    c.defaults.u3[3] = 7;
    // 0.1 has no exact binary form, so getting it back unchanged shows that the full precision of
    // the long double is stored.
    c.defaults.r1[0] = 0.1L;
    c.defaults.r2[5] = -1e300L;
    c.defaults.r3[20] = 3.25L;
    c.defaults.b1[2] = 1;
    c.defaults.b3[20] = 255;
    c.lastDocument = "/home/lehrer/kurven/parabel.qv2";
    return c;
}

// Offsets are written as plain numbers on purpose: files already on disk depend on them, so a
// failure here means that the format has changed, not that the test needs new numbers.
TEST(SettingsFileTest, FileHasTheLayoutOfTheFormat) {
    const SettingsFileContent c = SampleContent();
    const Bytes bytes = SettingsFileBytes(c);
    ASSERT_EQ(bytes.size(), kSettingsFileBytes);
    EXPECT_EQ(WordAt(bytes, 0), 841u);
    EXPECT_EQ(WordAt(bytes, 4), 23u);
    EXPECT_EQ(WordAt(bytes, 8), 10u);
    EXPECT_EQ(WordAt(bytes, 20), 480u);
    EXPECT_EQ(WordAt(bytes, 24), 1u); // maximised
    EXPECT_EQ(WordAt(bytes, 28), 0u);
    // The counts stand ahead of the tables they describe: 61 palette entries here, 10 fonts at 60
    // and 15 colour slots at 64.
    EXPECT_EQ(WordAt(bytes, 32), 61u);
    EXPECT_EQ(static_cast<std::int32_t>(WordAt(bytes, 36)), 200);  // x unit
    EXPECT_EQ(static_cast<std::int32_t>(WordAt(bytes, 40)), -450); // width
    EXPECT_EQ(WordAt(bytes, 44), 125u);
    EXPECT_EQ(WordAt(bytes, 48), 75u);
    EXPECT_EQ(WordAt(bytes, 52), 1u);
    EXPECT_EQ(WordAt(bytes, 56), 1u);
    EXPECT_EQ(WordAt(bytes, 60), 10u);
    EXPECT_EQ(WordAt(bytes, 64), 15u);
    EXPECT_EQ(WordAt(bytes, 68), 19451947u);
    EXPECT_EQ(WordAt(bytes, 72), 19471945u);
    EXPECT_EQ(WordAt(bytes, 76), 0u);
    EXPECT_EQ(WordAt(bytes, 80), 8u);                   // font sizes
    // Ten sizes of 4 bytes end at 120, and ten font records of 60 bytes end at 720, where the font
    // colours begin.
    EXPECT_EQ(bytes[120], 1);                           // font 0
    EXPECT_EQ(bytes[719], 10);                          // last byte of font 9
    EXPECT_EQ(WordAt(bytes, 724), MakeColour(1, 2, 3)); // colour of font 1
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 760, bytes.begin() + 828, [](auto b) { return b == 0; }));
    EXPECT_EQ(bytes[828 + 2 * 14], 56); // colour slot 14
    // The 15 slots of 2 bytes end at 858, and the 61 palette words after them end at 1102, where
    // the defaults block begins.
    EXPECT_EQ(WordAt(bytes, 858 + 4 * 7), MakeColour(1, 2, 3));
    EXPECT_EQ(WordAt(bytes, 1102), 250u); // delay
    EXPECT_EQ(WordAt(bytes, 1106), 10u);
    EXPECT_EQ(WordAt(bytes, 1110), 24u); // first graph colour
    EXPECT_EQ(WordAt(bytes, 1186 + 80), 0xDEADBEEFu);
    EXPECT_EQ(bytes[2026 + 20], 255);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[2047])), c.lastDocument);
    // The path has a fixed field of 256 bytes from 2047 on, and its last byte stays zero.
    EXPECT_EQ(bytes[2302], 0);
}

TEST(SettingsFileTest, ReadingBackRestoresEveryValue) {
    const SettingsFileContent written = SampleContent();
    SettingsFileContent read;
    ASSERT_EQ(ReadSettingsFileBytes(SettingsFileBytes(written), kKind2D, read), SettingsRead::Read);
    // The print values pass through hundredths of an inch.
    EXPECT_EQ(read, written);

    std::uint32_t delay = 0;
    GraphColours colours{};
    // The delay and the graph colours have no fields of their own; StoreBaseDefaults packs them
    // into the defaults block and this call unpacks them.
    TakeBaseDefaults(read.defaults, delay, colours);
    EXPECT_EQ(delay, 250u);
    EXPECT_EQ(colours, kDefaultGraphColours);
}

TEST(SettingsFileTest, PrintValuesInHundredths) {
    SettingsFileContent c = SampleContent();
    // -1 / 2.54 is -0.3937, stored as -39 and read back as -0.39, so the default does not survive
    // a round trip exactly.
    c.shared.printArea.xUnit = -1 / 2.54L; // the default: width chosen
    Bytes bytes = SettingsFileBytes(c);
    EXPECT_EQ(static_cast<std::int32_t>(WordAt(bytes, 36)), -39);
    SettingsFileContent read;
    ASSERT_EQ(ReadSettingsFileBytes(bytes, kKind2D, read), SettingsRead::Read);
    EXPECT_EQ(read.shared.printArea.xUnit, -0.39L);

    // A zero x unit would be no measure at all, so reading puts the default in its place.
    PutWord(bytes, 36, 0);
    ASSERT_EQ(ReadSettingsFileBytes(bytes, kKind2D, read), SettingsRead::Read);
    EXPECT_EQ(read.shared.printArea.xUnit, -1 / 2.54L);
}

// The two marker words vouch for the palette alone. If one is wrong, the palette already in the
// target is kept while the rest of the header is taken over, and the file still counts as read.
TEST(SettingsFileTest, WrongMarkersLeaveOnlyThePaletteAlone) {
    SettingsFileContent c = SampleContent();
    Bytes bytes = SettingsFileBytes(c);
    PutWord(bytes, 68, 12345);
    SettingsFileContent read;
    read.shared.palette = DefaultPaletteColours();
    ASSERT_EQ(ReadSettingsFileBytes(bytes, kKind2D, read), SettingsRead::Read);
    EXPECT_EQ(read.shared.palette, DefaultPaletteColours());
    EXPECT_EQ(read.shared.fonts, c.shared.fonts);
    EXPECT_EQ(read.shared.colourSlots, c.shared.colourSlots);
    EXPECT_EQ(read.shared.printArea, c.shared.printArea);
}

TEST(SettingsFileTest, DocumentHeaderOfAnotherKindAppliesNothing) {
    SettingsFileContent c = SampleContent();
    c.shared.kind = kKind3D;
    ByteWriter out;
    // A kind argument of 0 means that the kind in the settings is written; any other value
    // replaces it, as the planets case below shows.
    WriteSettingsHeader(out, c.shared, 0);
    out.WriteU32(77); // the body goes on
    ASSERT_EQ(out.Size(), kSharedBlocksEnd + 4);

    SharedSettings mine;
    mine.kind = kKind2D;
    const SharedSettings before = mine;
    ByteReader in(out.Bytes());
    // The result is the version of the header, and 0 says that nothing was applied.
    EXPECT_EQ(ReadSettingsHeader(in, kKind2D, mine), 0u);
    EXPECT_EQ(mine, before);

    ByteReader again(out.Bytes());
    mine.kind = kKind3D;
    EXPECT_EQ(ReadSettingsHeader(again, kKind3D, mine), 23u);
    // After a successful read the reader stands exactly behind the header, so the caller can go on
    // with the document's body.
    EXPECT_EQ(again.Position(), kSharedBlocksEnd);
    EXPECT_EQ(again.ReadU32(), 77u);
}

TEST(SettingsFileTest, KindArgumentOverridesTheKindWord) {
    SharedSettings s = SampleContent().shared;
    ByteWriter out;
    WriteSettingsHeader(out, s, kKindPlanets);
    EXPECT_EQ(WordAt(out.Bytes(), 0), 842u);
}

// Tables longer than the program's own must be read to their end, with the surplus thrown away.
// Stopping at 10 fonts, 15 slots or 61 colours would shift whatever follows.
TEST(SettingsFileTest, CountsBeyondTheTablesAreReadPast) {
    // A header from a writer with 12 fonts, 16 colour slots and 62 palette entries.
    SharedSettings s = SampleContent().shared;
    ByteWriter out;
    const std::uint32_t words[20] = {841,
                                     23,
                                     1,
                                     2,
                                     300,
                                     200,
                                     0,
                                     1,
                                     62,
                                     0,
                                     300,
                                     100,
                                     100,
                                     0,
                                     0,
                                     12,
                                     16,
                                     kSettingsMarker1,
                                     kSettingsMarker2,
                                     0};
    for (std::uint32_t w : words)
        out.WriteU32(w);
    for (int i = 0; i < 12; ++i)
        out.WriteU32(20 + i);
    for (int i = 0; i < 12; ++i)
        out.WriteBytes(FontRecordBytes{});
    for (int i = 0; i < 12; ++i)
        out.WriteU32(5);
    out.WriteZeros(kReservedSharedBytes);
    for (int i = 0; i < 16; ++i)
        out.WriteU16(static_cast<std::uint16_t>(i));
    for (int i = 0; i < 62; ++i)
        out.WriteU32(MakeColour(i, i, i));
    // Marks the end of the header; it comes out right only if the surplus of each table was
    // skipped.
    out.WriteU32(99);
    ByteReader in(out.Bytes());
    ASSERT_EQ(ReadSettingsHeader(in, kKind2D, s), 23u);
    EXPECT_EQ(s.fontSizes[9], 29u);
    EXPECT_EQ(s.colourSlots[14], 14);
    EXPECT_EQ(s.palette[60], MakeColour(60, 60, 60));
    EXPECT_EQ(in.ReadU32(), 99u);
}

TEST(SettingsFileTest, FewerGraphColoursChangeOnlyTheirShare) {
    DefaultsBlock block;
    StoreBaseDefaults(block, 0, GraphColours{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The second word of the block is the number of graph colours it holds. With 4, the first four
    // are taken and the other six keep what the caller passed in.
    block.u1[1] = 4;
    GraphColours colours = kDefaultGraphColours;
    std::uint32_t delay = 1;
    TakeBaseDefaults(block, delay, colours);
    EXPECT_EQ(delay, 0u);
    EXPECT_EQ(colours, (GraphColours{1, 2, 3, 4, 10, 8, 13, 2, 14, 17}));
}

// Damaged files kept beside the tests.
class DamagedSettingsTest : public ::testing::Test {
protected:
    // A missing fixture is reported here by name, and the empty result lets the test go on to its
    // own checks.
    static Bytes Fixture(const char* name) {
        const auto bytes = ReadFileBytes(std::string(QV_TEST_DATA) + "/" + name);
        EXPECT_TRUE(bytes.has_value()) << name;
        return bytes.value_or(Bytes{});
    }
};

TEST_F(DamagedSettingsTest, ShortCorruptAndForeignFilesLeaveTheDefaults) {
    struct Case {
        const char* file;
        SettingsRead result;
    };
    for (const Case& c : {Case{"qv2-short.ini", SettingsRead::Unreadable},
                          Case{"qv2-huge-font-count.ini", SettingsRead::Unreadable},
                          Case{"qv2-of-3d-window.ini", SettingsRead::OtherKind}}) {
        // The target starts with sample values instead of an empty object, so a partial write
        // before the error was found would show.
        SettingsFileContent content = SampleContent();
        const SettingsFileContent before = content;
        EXPECT_EQ(ReadSettingsFileBytes(Fixture(c.file), kKind2D, content), c.result) << c.file;
        EXPECT_EQ(content, before) << c.file;
    }
    // The file refused above is sound in itself: asked for with its own kind, it is read.
    SettingsFileContent content;
    EXPECT_EQ(ReadSettingsFileBytes(Fixture("qv2-of-3d-window.ini"), kKind3D, content),
              SettingsRead::Read);
    EXPECT_EQ(content.shared.placement, (WindowPlacement{10, 20, 600, 500, 0}));
    EXPECT_EQ(content.lastDocument, "/tmp/daten/kurve.qv2");
    for (std::size_t cut = 0; cut < kSettingsFileBytes; cut += 97) {
        // Held in a variable because the span below only points into it. The fixture has to be at
        // least as long as the cut, since taking more than a span holds is undefined.
        const Bytes whole = Fixture("qv2-of-3d-window.ini");
        EXPECT_EQ(ReadSettingsFileBytes(std::span(whole).first(cut), kKind3D, content),
                  SettingsRead::Unreadable)
            << cut;
    }
}

// Damage in single values does not reject the file. A path field without a terminator is cut to
// 255 characters, and an index outside the palette becomes 0, while 60, the last valid one, is
// kept.
TEST_F(DamagedSettingsTest, UnterminatedTextsAndBadIndexesAreCut) {
    SettingsFileContent content;
    ASSERT_EQ(ReadSettingsFileBytes(Fixture("qv2-unterminated.ini"), kKind2D, content),
              SettingsRead::Read);
    EXPECT_EQ(content.lastDocument, std::string(255, 'x'));
    EXPECT_EQ(content.shared.colourSlots[0], 0); // 99 is no palette index
    EXPECT_EQ(content.shared.colourSlots[1], 60);
    std::uint32_t delay = 0;
    GraphColours colours = kDefaultGraphColours;
    TakeBaseDefaults(content.defaults, delay, colours);
    EXPECT_EQ(colours, (GraphColours{0, 5, 0, 0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
