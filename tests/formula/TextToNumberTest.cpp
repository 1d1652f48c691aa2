// Dialog numbers read as formulas in real mode.
#include <string>

#include "formula/FormulaErrors.h"
#include "formula/TextToNumber.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

class TextToNumberTest : public ParserFixture {
protected:
    TextToNumberTest() { w.simplifyOn = true; }
};

TEST_F(TextToNumberTest, EvaluateText) {
    // Variable slots are indexed by letter minus '@', so A is slot 1, and with 2 stored there
    // "a+1" gives 3.
    w.vars.values['A' - '@'] = {2, 0};
    struct Case {
        const char* text;
        std::uint16_t code;
        Real value;
    } cases[] = {
        {"pi/2", 0, std::numbers::pi_v<double> / 2},
        {"a+1", 0, 3},
        {"2x", 0, 0},
        {"1/0", kErrUnclear, 0},
        {"x+", kErrContradictory, 0},
        {"", kErrNothingToDo, 0},
    };
    for (const Case& c : cases) {
        // The start value of -99 shows that EvaluateText writes its output on failure too: the
        // three error rows expect 0, not -99.
        Real value = -99;
        EXPECT_EQ(EvaluateText(w, c.text, value), c.code) << c.text;
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-15) << c.text;
    }
}

TEST_F(TextToNumberTest, EvaluateTextIsRealModeInAComplexWindow) {
    UseComplexMode();
    w.simplifyOn = true;
    w.vars.values['R' - '@'] = {2, 0};
    Real value = 0;
    // RE is no keyword in real mode: R*E*4.
    EXPECT_EQ(EvaluateText(w, "re(4)", value), 0);
    // With R = 2 the text is the product 2 * e * 4 = 8e, about 21.75; a real part of 4 would give
    // 4 instead.
    EXPECT_NEAR(static_cast<double>(value), 8 * std::numbers::e, 1e-12);
    EXPECT_TRUE(w.complexMode);
    EXPECT_EQ(EvaluateText(w, "x+", value), kErrContradictory);
    // The mode has to come back on the error path as well as after a successful evaluation.
    EXPECT_TRUE(w.complexMode);
}

TEST_F(TextToNumberTest, ReadNumberAndReadShort) {
    struct Case {
        const char* text;
        std::uint16_t code;
        std::int32_t value;
    } cases[] = {
        {"pi", 0, 3},
        {"0.5", kErrOutOfBounds, -7},
        {"9.6", 0, 10},
        {"10.4", kErrOutOfBounds, -7},
        {"10.6", kErrOutOfBounds, -7},
        {"1.5", 0, 1},
        {"2.5", 0, 2},
        {"sqrt(-1)", kErrUnclear, -7},
        {"(", kErrBrackets, -7},
    };
    // The bounds 1 to 10 apply to the value before rounding: 9.6 passes and becomes 10, while 10.4
    // is refused although it would round to 10. Halves go down, since 1.5 gives 1 and 2.5 gives 2.
    // On an error the output keeps its old value, here -7.
    for (const Case& c : cases) {
        std::int32_t value = -7;
        EXPECT_EQ(ReadNumber(w, c.text, 1, 10, value), c.code) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    std::uint16_t s = 99;
    EXPECT_EQ(ReadShort(w, "-1", -5, 5, s), 0);
    // The signed result is stored in an unsigned 16-bit variable, so -1 appears as 65535.
    EXPECT_EQ(s, 65535);
    EXPECT_EQ(ReadShort(w, "6", -5, 5, s), kErrOutOfBounds);
    // Unlike ReadNumber, ReadShort overwrites its output with 0 when the value is out of bounds.
    EXPECT_EQ(s, 0);
}

TEST_F(TextToNumberTest, ParseParamName) {
    struct Case {
        const char* text;
        std::uint16_t code;
        Real value;
        std::uint32_t slot;
        const char* textAfter;
    } cases[] = {
        {"3@b", 0, 3, 2, "3"},
        {"2*4@w", 0, 8, 23, "2*4"},
        {"5", 0, 5, 0, "5"},
        {"3@x", kErrUnclear, 0, 0, "3@X"},
        {"3@", kErrUnclear, 0, 0, "3@"},
        {"@a", kErrNothingToDo, 0, 1, ""},
    };
    // The text is both input and output: a valid "@letter" is cut off, so "2*4@w" leaves "2*4",
    // value 8 and slot 'W' - '@' = 23. A refused name stays in the text in upper case. Starting
    // slot at 77 proves that 0 is really written when no name is accepted, and "@a" reports its
    // slot 1 even though no number precedes it.
    for (const Case& c : cases) {
        std::string text = c.text;
        Real value = 0;
        std::uint32_t slot = 77;
        EXPECT_EQ(ParseParamName(w, text, value, slot), c.code) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(slot, c.slot) << c.text;
        EXPECT_EQ(text, c.textAfter) << c.text;
    }
}

} // namespace
