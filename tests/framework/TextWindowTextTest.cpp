/*
 * Checks the text functions behind text windows on plain strings and byte buffers, without
 * creating a window: search, hyphen codes, the length limit, help texts, notes blocks and the
 * division into printed pages. Printing shares one position between calls: the caller owns it,
 * TakePrintedPage moves it past what it returns, and TextHasPage tells from it whether text is
 * left. Notes blocks likewise follow one another in a single reader, so a read must use up its
 * whole block before the next can start.
 */
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "framework/graphbase/NotesBlock.h"
#include "framework/textwin/HelpText.h"
#include "framework/textwin/TextPrintLayout.h"
#include "framework/textwin/TextWindowText.h"

namespace {

TEST(TextWindowText, FindIgnoresCaseAndStartsWhereAsked) {
    EXPECT_EQ(FindNoCase("xxABCxx", "abc", 0), 2u);
    // The match starts at 2, so a search from 3 misses it: there is no wrap to the beginning.
    EXPECT_EQ(FindNoCase("xxABCxx", "abc", 3), std::nullopt);
    EXPECT_EQ(FindNoCase("aaaa", "aa", 1), 1u);
    EXPECT_EQ(FindNoCase("aaaa", "aa", 2), 2u);
    EXPECT_EQ(FindNoCase("aaaa", "aa", 3), std::nullopt);
    EXPECT_EQ(FindNoCase("abc", "ABC", 0), 0u);
    // An empty search text matches nowhere, and a start behind the end, as below, is simply not
    // found.
    EXPECT_EQ(FindNoCase("abc", "", 0), std::nullopt);
    EXPECT_EQ(FindNoCase("ab", "abc", 0), std::nullopt);
    EXPECT_EQ(FindNoCase("ab", "b", 9), std::nullopt);
    // The literal is split before "e", which would otherwise be taken as a further hexadecimal
    // digit of the escape.
    EXPECT_EQ(FindNoCase("Gr\xD6\xDF"
                         "e",
                         "gr\xF6\xDF", 0),
              0u);                                  // Größe / größ
    // D7 and F7 differ by 0x20 just like Ö and ö (D6 and F6), so letters can't be matched by that
    // bit alone. The pair below differs by 0x10 instead.
    EXPECT_FALSE(SameLetterNoCase('\xD7', '\xF7')); // multiplication and division signs
    EXPECT_TRUE(SameLetterNoCase('\x8A', '\x9A'));  // Š š
}

TEST(TextWindowText, HyphenReplacementChecksTheCode) {
    std::string text = "x-y";
    EXPECT_EQ(ReplaceHyphensByCode(text, "150"), kErrNone);
    EXPECT_EQ(text, "x\x96y");
    for (const char* entry : {"1", "256", "abc", "", "-5"}) {
        std::string unchanged = "a-b";
        EXPECT_EQ(ReplaceHyphensByCode(unchanged, entry), kErrNotUnderstood) << entry;
        EXPECT_EQ(unchanged, "a-b");
    }
}

TEST(TextWindowText, TextsAreLimitedTo64000Characters) {
    EXPECT_EQ(LimitWindowText(std::string(70000, 'q')).size(), kTextWindowLimit);
    // The length 5 is needed to get the zero byte into the string; the text ends there.
    EXPECT_EQ(LimitWindowText(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(TextFileBytes("ab"), (std::vector<unsigned char>{'a', 'b', 0}));
    // A window that lists data of any length takes the limit 0.
    EXPECT_EQ(LimitWindowText(std::string(70000, 'q'), 0).size(), 70000u);
    // Lifting the limit doesn't lift the cut at the zero byte.
    EXPECT_EQ(LimitWindowText(std::string("ab\0cd", 5), 0), "ab");
}

TEST(HelpText, CutAtTheMarkerAndTheLimit) {
    // The line break before the marker stays, the marker and the rest go.
    EXPECT_EQ(CutHelpText("Hilfe\r\nZeile 2\r\n???\r\nRest"), "Hilfe\r\nZeile 2\r\n");
    EXPECT_EQ(CutHelpText("ohne Marke"), "ohne Marke");
    EXPECT_EQ(CutHelpText("???"), "");
    // The marker lies behind the limit here, so the limit decides.
    const std::string longText = std::string(70000, 'h') + "???";
    EXPECT_EQ(CutHelpText(longText), std::string(64000, 'h'));
}

TEST(NotesBlockTest, RoundTripAndOverlongNotes) {
    ByteWriter out;
    WriteNotesBlock(out, "Notiz\r\nzwei");
    WriteNotesBlock(out, "");
    std::string overlong(65000, 'n');
    // 65000 still fits the 16-bit count but exceeds the 64000 kept. The reader must step over the
    // surplus 1000 bytes, or the number after the block would be read from the notes.
    out.WriteCountedString(overlong); // longer than a notes window holds
    out.WriteU16(4711);
    ByteReader in(out.Bytes());
    std::string notes;
    ASSERT_TRUE(ReadNotesBlock(in, notes));
    EXPECT_EQ(notes, "Notiz\r\nzwei");
    ASSERT_TRUE(ReadNotesBlock(in, notes));
    EXPECT_EQ(notes, "");
    ASSERT_TRUE(ReadNotesBlock(in, notes));
    EXPECT_EQ(notes.size(), kTextWindowLimit);
    EXPECT_EQ(in.ReadU16(), 4711); // still in step

    ByteWriter cut;
    // The count promises 50 bytes and 10 follow, which must be reported as a failure.
    cut.WriteU16(50);
    cut.WriteBytes(std::vector<std::uint8_t>(10, 'a'));
    ByteReader shortIn(cut.Bytes());
    EXPECT_FALSE(ReadNotesBlock(shortIn, notes));
}

TEST(TextPrintLayoutTest, LinesPerPageAndMargins) {
    // Both margins are taken off: (11 - 2) * 600 / 100 = 54 lines, and (8.5 - 2) * 600 / 100 = 39
    // below. A line height of 0 counts as 1, giving 5400.
    EXPECT_EQ(TextLinesPerPage(11.0L, 1.0L, 600, 100), 54);
    EXPECT_EQ(TextLinesPerPage(8.5L, 1.0L, 600, 100), 39);
    EXPECT_EQ(TextLinesPerPage(11.0L, 20.0L, 600, 100), 1); // always some room
    EXPECT_EQ(TextLinesPerPage(11.0L, 1.0L, 600, 0), 5400);
    // The printer's own offset is already part of the margin: 0.25 * 600 - 50 = 100.
    EXPECT_EQ(TextMarginPixels(0.25L, 600, 50), 100);
}

TEST(TextPrintLayoutTest, PagesEndAtFormFeedsAndFullPages) {
    // CR LF, a single CR and a single LF each end one line. With three lines a page, "vier" starts
    // the second page, which the form feed ends early.
    const std::string text = "eins\r\nzwei\rdrei\nvier\ffuenf\r\n";
    std::size_t position = 0;
    EXPECT_TRUE(TextHasPage(text, position, 0));
    EXPECT_FALSE(TextHasPage(text, position, -1));
    EXPECT_EQ(TakePrintedPage(text, position, 3),
              (std::vector<std::string>{"eins", "zwei", "drei"}));
    EXPECT_EQ(TakePrintedPage(text, position, 3), (std::vector<std::string>{"vier"}));
    ASSERT_TRUE(TextHasPage(text, position, 2));
    // The break at the end of the text leaves an empty last line on the page.
    EXPECT_EQ(TakePrintedPage(text, position, 3), (std::vector<std::string>{"fuenf", ""}));
    EXPECT_FALSE(TextHasPage(text, position, 3));

    const std::string longLine(600, 'w');
    position = 0;
    // Overlong lines go on in the next printed line, so 600 letters make two full pieces and a
    // rest.
    const auto lines = TakePrintedPage(longLine, position, 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), kPrintedLineMax);
    EXPECT_EQ(lines[2].size(), 600 - 2 * kPrintedLineMax);
    position = 0;
    // The 255 letters and the empty line after the break: the wrapping must not add a third.
    EXPECT_EQ(TakePrintedPage(std::string(255, 'z') + "\r\n", position, 10).size(), 2u);
}

} // namespace
