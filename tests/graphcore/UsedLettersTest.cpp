// What the used-letter table marks for trees and for the settings of entries.
#include <gtest/gtest.h>

#include <string>

#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "graphcore/PlotItem.h"
#include "graphcore/UsedLetters.h"

namespace {

// The marked letters '@' to 'Z' as a text.
std::string Letters(const UsedLetterTable& table) {
    std::string letters;
    for (int code = kVarAt; code <= kVarZ; ++code)
        if (table[code])
            letters += static_cast<char>(code);
    return letters;
}

TEST(UsedLetters, TreesMarkTheirLettersAndJoins) {
    FormulaEngine w;
    BuildKeywordTable(w);
    struct Case {
        const char* formula;
        const char* letters;
    } cases[] = {
        {"a*x+sin(b)", "ABX"},
        {"joinc(x|1,2)", "CX"}, // the join compares with C
        {"@+z", "@Z"},
    };
    for (const Case& c : cases) {
        UsedLetterTable table{};
        ParseResult parsed = Parse(w, c.formula);
        ASSERT_EQ(parsed.code, 0) << c.formula;
        MarkUsed(parsed.tree.get(), table);
        EXPECT_EQ(Letters(table), c.letters) << c.formula;
    }
    UsedLetterTable table{};
    TreePtr holder{NewNode(kHolder)};
    holder->fourth = NewNode(kVarQ); // the fourth link is not visited
    MarkUsed(holder.get(), table);
    MarkLetterNumber(27, table);
    MarkLetterNumber(-1, table);
    EXPECT_EQ(Letters(table), "");
    EXPECT_TRUE(table[kHolder]);
}

TEST(UsedLetters, EntrySettingsMarkTheirLetters) {
    struct Case {
        std::uint16_t type;
        std::int16_t derivedKind, typeSetting, linkedNumber, tangentY;
        std::uint8_t polarOption;
        const char* letters;
    } cases[] = {
        {201, 0, 3, 0, 0, 1, "C"},     // explicit curve with its letter flag
        {201, 0, 3, 0, 0, 0, ""},      // without it
        {206, 0, 4, 0, 0, 0, "D"},     // antiderivative
        {206, 0, 0, 0, 0, 0, ""},      // letter number 0 is none for it
        {315, 180, 0, 2, 0, 0, "B"},   // a copy with B put in
        {315, 77, 0, 65, 90, 0, "AZ"}, // tangent plane: letter codes of its point
        {315, 77, 0, 64, 0, 0, ""},    // a fixed point
        {305, 180, 0, 2, 0, 0, ""},    // only planes
    };
    for (const Case& c : cases) {
        PlotItem item(static_cast<std::int16_t>(c.type), 1, 50);
        item.derivedKind = c.derivedKind;
        item.typeSetting = c.typeSetting;
        item.linkedNumber = c.linkedNumber;
        item.tangentYLetter = c.tangentY;
        item.polarOption = c.polarOption;
        UsedLetterTable table{};
        MarkEntryLetters(item, table);
        EXPECT_EQ(Letters(table), c.letters) << c.type << " " << c.derivedKind;
    }
}

TEST(UsedLetters, TermItemsOfEquationEntries) {
    for (std::uint16_t type : {210, 211, 212, 304}) {
        PlotItem item(static_cast<std::int16_t>(type), 1, 50);
        PlotSubRec term(1001, -1, -1, -1, 0, 0, 1);
        term.trees[2].reset(NewNode(kVarK));
        PlotSubRec plain(type, -1, -1, -1, 0, 0, 1);
        plain.trees[0].reset(NewNode(kVarM)); // not a term item: not marked
        item.attached.push_back(std::move(term));
        item.attached.push_back(std::move(plain));
        UsedLetterTable table{};
        MarkEntryLetters(item, table);
        EXPECT_EQ(Letters(table), type == 304 ? "" : "K") << type;
    }
}

} // namespace
