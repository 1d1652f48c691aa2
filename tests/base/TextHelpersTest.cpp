/*
 * Checks the small string helpers: joining, padding, trimming, file names, comma lists, the
 * command line and comparison without regard to case. Most edit the string they are given in
 * place; those for extensions, file names, lists and the command line return a new value. The
 * cases dwell on the borders: empty text, widths of zero or less, missing separators and length
 * limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextHelpers.h"

namespace {

TEST(StrCat8, AppendsEveryPieceInOrder) {
    std::string s = "ab";
    StrCat8(s, "c", "", "d");
    EXPECT_EQ(s, "abcd");
    StrCat8(s, "1", "2", "3", "4", "5", "6", "7", "8");
    EXPECT_EQ(s, "abcd12345678");
}

struct PadCase {
    int width;
    const char* text;
    char fill;
    const char* left;
    const char* right;
};

TEST(Padding, FillsOrCutsToExactlyTheWidth) {
    // Text that is too long loses its end on both sides, so even PadLeft turns "123" into "12". A
    // width of zero or less leaves nothing.
    const PadCase cases[] = {
        {2, "7", '0', "07", "70"},  {2, "123", '0', "12", "12"}, {5, "ab", ' ', "   ab", "ab   "},
        {2, "ab", '*', "ab", "ab"}, {0, "ab", ' ', "", ""},      {-3, "ab", ' ', "", ""},
    };
    for (const PadCase& c : cases) {
        std::string left = c.text, right = c.text;
        PadLeft(c.width, left, c.fill);
        PadRight(c.width, right, c.fill);
        EXPECT_EQ(left, c.left) << c.text << " " << c.width;
        EXPECT_EQ(right, c.right) << c.text << " " << c.width;
    }
}

TEST(TextEdits, BackslashHyphensBlanksAndLineBreaks) {
    // Empty text stays empty and a backslash already at the end is not doubled.
    for (auto [in, out] : {std::pair{"", ""}, {"a\\", "a\\"}, {"C:\\x", "C:\\x\\"}}) {
        std::string s = in;
        AddBackslash(s);
        EXPECT_EQ(s, out);
    }
    std::string s = "-1-2";
    ReplaceHyphens(s, '~');
    EXPECT_EQ(s, "~1~2");
    s = " a b ";
    RemoveBlanks(s);
    EXPECT_EQ(s, "ab");
    s = "  a b ";
    TrimLeadingBlanks(s);
    EXPECT_EQ(s, "a b ");
    s = "   ";
    TrimLeadingBlanks(s);
    EXPECT_EQ(s, "");
    // Both characters go in either order, so no pairing of CR with LF is needed.
    s = "a\r\nb\n\rc";
    RemoveLineBreaks(s);
    EXPECT_EQ(s, "abc");
    AppendChar(s, '\xB0');
    EXPECT_EQ(s, "abc\xB0");
}

TEST(ReplaceExtension, LastDotAfterTheFirstCharacter) {
    EXPECT_EQ(ReplaceExtension("doc.qv2", ".txt"), "doc.txt");
    // The new ending replaces the last dot as well, so it must bring its own: "a.b" + "1.bmp". A
    // dot in first place starts a name, not an extension.
    EXPECT_EQ(ReplaceExtension("a.b.c", "1.bmp"), "a.b1.bmp");
    EXPECT_EQ(ReplaceExtension(".profile", ".txt"), ".profile");
    EXPECT_EQ(ReplaceExtension("noext", ".qv2"), "noext");
}

TEST(FileNameOfPath, AcceptsBothSeparatorsAndDrives) {
    // A drive's colon also ends the path part, and a path that ends in a separator has an empty
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Daten\\kurve.qv2", "kurve.qv2"},
        {"/home/u/kurve.qv2", "kurve.qv2"},
        {"a/b\\c.txt", "c.txt"},
        {"a\\b/c.txt", "c.txt"},
        {"C:k.qv2", "k.qv2"},
        {"name", "name"},
        {"dir/", ""},
        {"", ""},
    };
    for (auto [path, name] : cases)
        EXPECT_EQ(FileNameOfPath(path), name) << path;
}

TEST(SplitCommaList, PiecesUpToEachComma) {
    using V = std::vector<std::string>;
    // The count fixes the size of the result: missing pieces come back empty and surplus ones are
    // dropped. Text after the last comma still counts as a piece. At most six pieces are returned,
    // even when nine are asked for, and a negative count gives none.
    EXPECT_EQ(SplitCommaList("1,2,3,", 3), (V{"1", "2", "3"}));
    EXPECT_EQ(SplitCommaList("1,2,3,", 2), (V{"1", "2"}));
    EXPECT_EQ(SplitCommaList("a,b,", 4), (V{"a", "b", "", ""}));
    EXPECT_EQ(SplitCommaList("x", 2), (V{"x", ""}));
    EXPECT_EQ(SplitCommaList(",,", 2), (V{"", ""}));
    EXPECT_EQ(SplitCommaList("1,2,3,4,5,6,7,8,", 9).size(), 6u);
    EXPECT_TRUE(SplitCommaList("a,", -1).empty());
}

TEST(CommandLineFileName, JoinsArgumentsWithOneBlank) {
    const char* none[] = {"quorvil"};
    EXPECT_EQ(CommandLineFileName(1, none), "");
    // With a count of 0 the null array must not be read.
    EXPECT_EQ(CommandLineFileName(0, nullptr), "");
    const char* one[] = {"quorvil", "/tmp/k.qv2"};
    EXPECT_EQ(CommandLineFileName(2, one), "/tmp/k.qv2");
    // The program's own name is skipped; a path with blanks that arrived in pieces is put together
    // again.
    const char* three[] = {"quorvil", "C:\\Meine", "eigenen", "Dateien\\k.qv2"};
    EXPECT_EQ(CommandLineFileName(4, three), "C:\\Meine eigenen Dateien\\k.qv2");
}

TEST(CommandLineFileName, KeepsAtMost255Characters) {
    const std::string part(200, 'x');
    const char* args[] = {"quorvil", part.c_str(), part.c_str(), part.c_str()};
    const std::string name = CommandLineFileName(4, args);
    EXPECT_EQ(name.size(), kMaxCommandLineName);
    // 200 characters, one blank and 54 more make 255; the third part no longer fits at all.
    EXPECT_EQ(name, part + " " + std::string(54, 'x'));
}

} // namespace

// Only ASCII letters fold: the Windows-1252 letters stay as they are.
TEST(SameName, IgnoresAsciiCaseOnly) {
    // The last two pairs differ by 0x20, just as an ASCII capital differs from its small letter,
    // so folding that bit without checking for a letter would make them equal.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"PLOTMENU", "plotMenu", true},
        {"RichEdit", "RICHEDIT", true},
        {"", "", true},
        {"OKMBOX", "OKMBOX ", false},
        {"A_1", "a_1", true},
        {"\xE4", "\xC4", false},
        {"[", "{", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
}
