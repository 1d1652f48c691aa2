// Scanning routines over formula texts and the parameter placeholder.
#include "formula/FormulaText.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

TEST(FormulaText, LetterRunsAndNames) {
    const LetterRun run = NextLetterRun("2*ABC+D", 0);
    EXPECT_EQ(run.start, 2u);
    EXPECT_EQ(run.length, 3u);
    EXPECT_EQ(NextLetterRun("2*ABC+D", 5).start, 6u);
    // A length of 0 means that no run was found.
    EXPECT_EQ(NextLetterRun("12+3", 0).length, 0u);
    EXPECT_EQ(NextLetterRun("a@B", 0).start, 1u); // lower case is no letter code

    // Names match whole letter runs: the F inside XF at index 1 is passed over.
    EXPECT_EQ(FindNameRun("XF(2)+F(3)", "F").start, 6u);
    EXPECT_EQ(FindNameRun("XF(2)", "F").length, 0u);
}

TEST(FormulaText, Brackets) {
    EXPECT_EQ(FindClosingBracket("F((X),Y)+1", 1), 7u);
    // 0 can stand for not found, since a match lies after the opening bracket whose index is
    // given.
    EXPECT_EQ(FindClosingBracket("F((X)", 1), 0u);
    EXPECT_EQ(FindTopLevelComma("F((X),Y)", 1), 5u);
    EXPECT_EQ(FindTopLevelComma("F(G(X,Y))", 1), 0u);
    EXPECT_EQ(FindTopLevelComma("F(,Y)", 1), 0u);
    EXPECT_EQ(FindTopLevelComma("F(X)+(1,2)", 1), 0u);
    EXPECT_EQ(NetClosingCount("(()))"), 1);
    EXPECT_EQ(NetClosingCount("(("), -2);
}

TEST(FormulaText, MarkParamLetter) {
    FormulaEngine w;
    BuildKeywordTable(w);
    struct Case {
        const char* text;
        int p;
        // p counts letters from a = 1, so 20 is t. Letters inside keywords such as tan stay, and
        // for that the keyword table must be built first.
        const char* marked;
    } cases[] = {
        {"a*x+sin(a)", 1, "\x01*x+sin(\x01)"},
        {"tan(t)+at", 1, "tan(t)+\x01t"},
        {"tan(t)+at", 20, "tan(\x01)+a\x01"},
        {"abs(b)+ba", 2,
         "abs(\x01)+\x01"
         "a"},
        {"pi+p", 16, "pi+\x01"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        MarkParamLetter(w, text, c.p);
        EXPECT_EQ(text, c.marked) << c.text;
    }
}

TEST(FormulaText, ReplacePlaceholder) {
    std::string text = "\x01*x+sin(\x01)";
    ReplacePlaceholder(text, "(2.5)", 255);
    EXPECT_EQ(text, "(2.5)*x+sin((2.5))");
    text = "\x01+\x01";
    ReplacePlaceholder(text, "123", 5);
    // The text is cut at 5 characters: the second 123 keeps just its first digit.
    EXPECT_EQ(text, "123+1");
}

} // namespace
