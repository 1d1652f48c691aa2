/*
 * Checks the keyword table that BuildKeywordTable fills for an engine, and what else that set-up
 * leaves in the engine. Table tests build one engine in real and one in complex mode, so a lookup
 * can be compared between the two. A name leads to a code, a code leads back to an entry index,
 * and the code classes say which roles a code may play in a formula. The expected indices and
 * codes are fixed numbers, so reordering the table or renumbering a keyword breaks these tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"

namespace {

struct Windows {
    FormulaEngine real, complex;
    Windows() {
        complex.complexMode = true;
        BuildKeywordTable(real);
        BuildKeywordTable(complex);
    }
};

} // namespace

TEST(Keywords, TableOrderAndJoins) {
    Windows w;
    const auto& e = w.real.keywords.entries;
    EXPECT_STREQ(e[0].name, "!");
    EXPECT_EQ(e[0].code, 33);
    EXPECT_STREQ(e[15].name, "SIN");
    EXPECT_EQ(e[15].code, 142);
    EXPECT_STREQ(e[69].name, "ARGCSCH");
    EXPECT_EQ(e[69].code, 219);
    // '@' is the character before 'A', so n = 1 gives JOINA at index 70 with code 1001, and n = 26
    // gives JOINZ at index 95 with code 1026.
    for (int n = 1; n <= 26; ++n) {
        const std::string name = std::string("JOIN") + static_cast<char>('@' + n);
        EXPECT_EQ(e[69 + n].name, name);
        EXPECT_EQ(e[69 + n].code, 1000 + n);
    }
}

// Code 0 means "no keyword". Aliases share a code, as ATN and ARCTAN do with 128. The whole text
// must match in upper case, so SINX, SI and sin all fail. CIS, RE and IM exist in complex mode
// only, while ARG is found in both.
TEST(Keywords, LookupAliasesAndComplexModeRule) {
    Windows w;
    struct Case {
        const char* text;
        std::uint16_t real, complex;
    } cases[] = {
        {"ARCTAN", 128, 128},
        {"ATN", 128, 128},
        {"TAN", 129, 129},
        {"ARGTANH", 212, 212},
        {"POW", 158, 158},
        {"POWER", 158, 158},
        {"RAND", 163, 163},
        {"RND", 163, 163},
        {"RANDOM", 163, 163},
        {"SQR", 251, 251},
        {"SQRT", 251, 251},
        {"CONJ", 173, 173},
        {"CIS", 0, 170},
        {"RE", 0, 171},
        {"IM", 0, 172},
        {"ARG", 147, 147},
        {"LG", 215, 215},
        {"PI", 227, 227},
        {"JOINX", 1024, 1024},
        {"JOINA", 1001, 1001},
        {"JOINZ", 1026, 1026},
        {"SI", 0, 0},
        {"SINX", 0, 0},
        {"sin", 0, 0},
        {"", 0, 0},
        {"ARGTANHXYZW", 0, 0},
        {"JOIN", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindKeyword(w.real, c.text), c.real) << c.text;
        EXPECT_EQ(FindKeyword(w.complex, c.text), c.complex) << c.text;
    }
    // The result is an entry index, and 0 is the valid index of "!", so a code without an entry
    // gives -1.
    EXPECT_EQ(FindKeywordByCode(w.real, 128), 1);
    EXPECT_EQ(FindKeywordByCode(w.real, 163), 34);
    EXPECT_EQ(FindKeywordByCode(w.real, 1026), 95);
    EXPECT_EQ(FindKeywordByCode(w.real, 999), -1);
}

TEST(Keywords, SetupSwitchesSimplificationOnAndSetsIInComplexMode) {
    Windows w;
    EXPECT_TRUE(w.real.simplifyOn);
    EXPECT_TRUE(w.complex.simplifyOn);
    EXPECT_EQ(w.real.vars.values['I' - '@'], Complex{});
    EXPECT_EQ(w.complex.vars.values['I' - '@'], (Complex{0, 1}));
}

TEST(Keywords, EntrySetCutsLongNames) {
    KeywordEntry e;
    e.Set("ABCDEFGHIJKL", 5);
    // Nine of the twelve letters are kept, which leaves room for the closing zero.
    EXPECT_STREQ(e.name, "ABCDEFGHI");
    EXPECT_EQ(e.code, 5);
    e.Set("LN", 138);
    EXPECT_STREQ(e.name, "LN");
    // A shorter name must also clear the rest of the longer one before it: after "LN" the eight
    // bytes that held "CDEFGHI" and its end are zero.
    EXPECT_EQ(std::memcmp(e.name + 2, "\0\0\0\0\0\0\0\0", 8), 0);
}

TEST(Keywords, CodeClassMembership) {
    Windows w;
    const CodeClasses& k = w.real.keywords.classes;
    struct Case {
        const CodeClass& cls;
        const char* name;
        std::initializer_list<int> in, out;
    } cases[] = {
        {k.isLetter, "letter", {64, 65, 88, 90}, {63, 91, 35, 97}},
        {k.isLeaf,
         "leaf",
         {35, 64, 90, 132, 159, 163, 168, 169, 175, 176, 208, 209},
         {42, 142, 251}},
        {k.isChain,
         "chain",
         {129, 130, 131, 139, 142, 158, 170, 174, 253},
         {128, 137, 140, 251, 42}},
        {k.isTwoArgFunction, "two-arg", {151, 152, 158, 159, 166, 191, 215}, {153, 180, 142}},
        {k.isListFunction, "list", {153, 154, 180, 190, 193, 194, 208, 209}, {151, 139}},
        {k.isTwoOperand,
         "two-operand",
         {42, 43, 45, 47, 94, 124, 161, 162, 220, 221, 151, 180, 209},
         {40, 146, 142, 7}},
        {k.isOperatorOrOpening,
         "operator/opening",
         {7, 40, 146, 42, 124, 153, 215},
         {41, 35, 88, 142}},
        {k.isOneArgFunction,
         "one-arg",
         {128, 142, 146, 163, 177, 227, 251, 253, 255, 216},
         {161, 162, 220, 221, 151, 153, 180, 127, 88}},
        {k.isOperandStart, "operand start", {35, 40, 64, 88, 142, 146, 253}, {41, 42, 161, 180}},
        {k.isValidToken,
         "valid token",
         {64, 90, 33, 40, 41, 44, 46, 48, 57, 42, 124, 180, 142},
         {35, 7, 32, 58, 97, 92}},
    };
    for (const auto& c : cases) {
        for (int code : c.in)
            EXPECT_TRUE(c.cls[code]) << c.name << " " << code;
        for (int code : c.out)
            EXPECT_FALSE(c.cls[code]) << c.name << " " << code;
        // 1024 is the code of JOINX.
        EXPECT_FALSE(c.cls[1024]) << c.name; // codes beyond a byte are in no class
    }
}
