/*
 * Checks how a parse token is reset and how a row of tokens is edited in place, by deleting a
 * range or opening a gap. Row makes one token per character and Codes reads the codes back, so
 * rows can be compared as short strings. The editing functions take the index of the last token in
 * use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/ParseToken.h"

namespace {

std::vector<ParseToken> Row(const std::string& codes) {
    std::vector<ParseToken> row(codes.size());
    // The cast keeps bytes above 127 from turning negative.
    for (std::size_t i = 0; i < codes.size(); ++i)
        row[i].Init(static_cast<unsigned char>(codes[i]));
    return row;
}

// last is inclusive, so the row must hold at least last + 1 tokens.
std::string Codes(const std::vector<ParseToken>& row, int last) {
    std::string s;
    for (int i = 0; i <= last; ++i)
        s += static_cast<char>(row[i].code);
    return s;
}

} // namespace

TEST(ParseToken, InitKeepsArgCountAndNode) {
    ParseToken t;
    t.value = {1, 2};
    t.argCount = 3;
    t.Init('+');
    EXPECT_EQ(t.code, '+');
    EXPECT_EQ(t.value, Complex{});
    // Init clears the value but leaves argCount alone; a caller that reuses a token must reset it
    // itself.
    EXPECT_EQ(t.argCount, 3);
}

// The range runs from a up to but not including b.
TEST(ParseToken, ShiftTokensDeletesARange) {
    struct Case {
        int a, b;
        const char* expected; // first last - (b - a) + 1 tokens afterwards
        int newLast;
    } cases[] = {
        {1, 3, "adef", 3},                                              // deletes b, c
        {0, 1, "bcdef", 4},   {2, 5, "abf", 2},    {2, 2, "abcdef", 5}, // empty range: nothing
        {3, 2, "abcdef", 5},  {2, 6, "abcdef", 5},                      // b beyond last: nothing
        {-1, 2, "abcdef", 5},                                           // outside the row: nothing
    };
    for (const auto& c : cases) {
        auto row = Row("abcdef");
        ShiftTokens(row, c.a, c.b, 5);
        EXPECT_EQ(Codes(row, c.newLast), c.expected) << c.a << "," << c.b;
    }
}

TEST(ParseToken, OpenTokenGapMovesUpAndGrowsTheRow) {
    auto row = Row("abcd");
    // Tokens 1 to 3 move up by two to 3 to 5, so the row needs six places. The two gap tokens are
    // not checked.
    OpenTokenGap(row, 1, 2, 3);
    ASSERT_GE(row.size(), 6u);
    EXPECT_EQ(row[0].code, 'a');
    EXPECT_EQ(Codes(row, 5).substr(3), "bcd");

    auto same = Row("abcd");
    OpenTokenGap(same, 1, 0, 3);
    EXPECT_EQ(Codes(same, 3), "abcd");

    auto end = Row("ab");
    OpenTokenGap(end, 2, 1, 1); // gap behind the last token
    EXPECT_EQ(Codes(end, 1), "ab");
    // Nothing has to move here, yet the row still grows by the one gap token.
    EXPECT_EQ(end.size(), 3u);
}
