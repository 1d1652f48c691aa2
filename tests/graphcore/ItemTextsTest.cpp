// Numbers scanned out of text, equations turned into expressions, sorted breakpoint lists and
// the parameter letters of a shading.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphcore/ItemTexts.h"
#include "graphcore/ShadeRecord.h"
#include "graphcore/SortedValues.h"

namespace {

struct ScanCase {
    const char* text;
    std::vector<Real> numbers;
};

// A run that is no single number is skipped whole: 3.1.4 has two points and 12-3 a minus inside,
// which NumbersInText would keep as a formula. Signs and points without a digit give nothing.
TEST(ItemTextsTest, ScanNumberTakesWellFormedRuns) {
    for (const ScanCase& c : std::initializer_list<ScanCase>{
             {"1, -2.5; 3.1.4 x-1 7", {1, -2.5L, -1, 7}},
             {"(0.25|.5) 12-3", {0.25L, 0.5L}},
             {"- . -. 4", {4}},
             {"", {}},
         }) {
        std::array<Real, kMaxScannedNumbers> out{};
        const std::size_t n = ScanNumber(c.text, out);
        EXPECT_EQ(std::vector<Real>(out.begin(), out.begin() + static_cast<long>(n)), c.numbers)
            << c.text;
    }
}

// The text holds 200 numbers and the buffer 300, so only the function's own limit can end the
// scan. Element 128 still has its filler -1. A smaller buffer ends the scan at its own size.
TEST(ItemTextsTest, ScanNumberStopsAtItsLimit) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += std::to_string(i) + " ";
    std::vector<Real> out(300, -1);
    EXPECT_EQ(ScanNumber(text, out), kMaxScannedNumbers);
    EXPECT_EQ(out[127], 127);
    EXPECT_EQ(out[128], -1);
    std::array<Real, 3> small{};
    EXPECT_EQ(ScanNumber(text, small), 3u);
}

struct EquationCase {
    const char* equation;
    bool ok;
    const char* expression;
};

// The text is split at the first equals sign, and left=right becomes right-(left). The brackets
// make the minus apply to the whole left side. An empty left side is accepted, an empty right side
// is not, and a failure leaves the output untouched.
TEST(ItemTextsTest, EquationToExpression) {
    for (const EquationCase& c : std::initializer_list<EquationCase>{
             {"x^2=y", true, "y-(x^2)"},
             {"x^2+y^2=4=z", true, "4=z-(x^2+y^2)"},
             {"=1", true, "1-()"},
             {"x^2=", false, "unchanged"},
             {"x^2", false, "unchanged"},
         }) {
        std::string out = "unchanged";
        EXPECT_EQ(EquationToExpression(out, c.equation, 255), c.ok) << c.equation;
        EXPECT_EQ(out, c.expression) << c.equation;
    }
    // The result must fit a formula text.
    std::string out = "unchanged";
    // The minus and the two brackets add three characters: 126 + 126 + 3 = 255 just fits, and one
    // more x makes 256.
    EXPECT_TRUE(
        EquationToExpression(out, std::string(126, 'x') + "=" + std::string(126, 'y'), 255));
    EXPECT_FALSE(
        EquationToExpression(out, std::string(127, 'x') + "=" + std::string(126, 'y'), 255));
}

struct SortCase {
    std::vector<Real> a;
    std::vector<Real> b;
    std::vector<Real> result;
};

// The second list may be unsorted. A value that practically equals one already there is left out:
// 1e-13 counts as 0, while 2e-13 is kept as a breakpoint of its own.
TEST(ItemTextsTest, BuildSortedValueList) {
    for (const SortCase& c : std::initializer_list<SortCase>{
             {{0, 10}, {5, 2, 7}, {0, 2, 5, 7, 10}},
             {{0, 1}, {1e-13L}, {0, 1}},
             {{0, 1}, {2e-13L}, {0, 2e-13L, 1}},
             {{1, 3}, {1}, {1, 3}},
             {{}, {4, 2}, {2, 4}},
             {{0, 1}, {}, {0, 1}},
         }) {
        std::vector<Real> a = c.a;
        BuildSortedValueList(a, c.b);
        EXPECT_EQ(a, c.result);
    }
}

// One number packs three fields as hatch + 9 * lower + 225 * upper. For 8 + 45 + 5175 = 5228, the
// remainder by 9 is 8 and the quotient 580, which splits by 25 into lower 5 and upper 23. A bound
// without a letter gives 0.
TEST(ItemTextsTest, ShadeBoundLetters) {
    struct Case {
        std::int16_t pattern;
        int hatch, lower, upper;
    };
    for (const Case& c :
         {Case{4, 4, 0, 0}, Case{3 + 9 * 2, 3, 2, 0}, Case{8 + 9 * 5 + 225 * 23, 8, 5, 23}}) {
        ShadeRecord shade;
        shade.pattern = c.pattern;
        EXPECT_EQ(shade.Hatch(), c.hatch) << c.pattern;
        EXPECT_EQ(shade.BoundLetters().lower, c.lower) << c.pattern;
        EXPECT_EQ(shade.BoundLetters().upper, c.upper) << c.pattern;
    }
}

} // namespace
