// What the search dialogs do with a result: the point entry at a found point, the value stored
// in a parameter letter, and the result number as text.
#include <cmath>
#include <limits>
#include <string>

#include "graphcore/SlideDlg.h"
#include "plot2d/FoundPoint.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CommandWindow.h"
#include "tests/support/NonFinite.h"

namespace {

using FoundPointTest = CommandWindowTest;

TEST_F(FoundPointTest, APointEntryAtTheFoundPointIsCompiledListedLabelledAndDrawn) {
    Add(201, 1, "x^2 - 2");
    MakeLayers();
    // The new entry's pen width is checked against this 3 further down, so the point has to take
    // its size from the window's setting.
    w_.PointSize = 3;
    const std::size_t labels = w_.EquationLabels.size();

    ASSERT_TRUE(AddFoundPointEntry(w_, std::sqrt(2.0L), -0.5L));
    ASSERT_EQ(w_.Inventory.LastIndex, 1);
    const PlotItem& p = w_.Inventory[1];
    EXPECT_EQ(p.type, 209);
    // Coordinates become text with 14 decimals, rounded: the root 1.414213562373095... ends in 10,
    // not 09.
    EXPECT_EQ(p.texts[0], "1.41421356237310");
    EXPECT_EQ(p.texts[1], "-0.50000000000000");
    EXPECT_EQ(p.pen.colourIndex, 0);
    EXPECT_EQ(p.pen.penWidth, 3);
    ASSERT_TRUE(p.trees[0] && p.trees[1]);
    EXPECT_FALSE(p.texts[kDisplayText].empty());
    EXPECT_EQ(w_.EquationLabels.size(), labels + 1);
    // Only the new entry 1 is drawn; the curve at index 0 is not painted again.
    EXPECT_EQ(w_.drawn, (std::vector<int>{1}));
    EXPECT_EQ(w_.inventoryRefills, (std::vector<bool>{true}));
    EXPECT_FALSE(w_.ToolListsFrozen());
    EXPECT_TRUE(w_.Modified);
}

TEST_F(FoundPointTest, NoPointEntryWithoutRoomOrANumber) {
    Add(201, 1, "x");
    struct Case {
        const char* name;
        Real x, y;
    };
    // 1e300 is finite, so a test for NaN and infinity alone would let it through; written out with
    // decimals it has 301 digits before the point. After each refusal the curve is still the only
    // entry.
    for (const Case& c : {Case{"undefined x", kNaN, 0}, Case{"infinite y", 0, kInf},
                          Case{"too long for a text", 1e300L, 0}}) {
        EXPECT_FALSE(w_.AddFoundPoint(c.x, c.y)) << c.name;
        EXPECT_EQ(w_.Inventory.LastIndex, 0) << c.name;
    }
    // With the inventory filled up, the ordinary point (1, 1) can be refused only for lack of
    // room.
    while (w_.Inventory.HasRoom())
        Add(209, 0, "1");
    const int last = w_.Inventory.LastIndex;
    EXPECT_FALSE(CanAddFoundPoint(w_, true));
    EXPECT_FALSE(AddFoundPointEntry(w_, 1, 1));
    EXPECT_EQ(w_.Inventory.LastIndex, last);
}

TEST_F(FoundPointTest, AStoredValueGoesIntoTheLetterAndItsOpenSlider) {
    // The slider is opened before the store, so its edit field has to follow the new value.
    w_.ShowParamDialog(1);
    TSlideDlg& slider = *w_.SlideDialogs[1];
    ASSERT_TRUE(w_.StoreFoundValue(1, 1.25L));
    EXPECT_EQ(w_.GetVar(1), 1.25L);
    EXPECT_EQ(w_.GetVarComplex(1).im, 0);
    EXPECT_EQ(testseam::TextOf(slider, kIde1), slider.FormatValue(1.25L));

    struct Case {
        int slot;
        Real value;
        bool stored;
    };
    // Slots 0 and 27 lie just outside the accepted 1 and 26; slot 2 is a valid letter, refused
    // here only because its value is not finite.
    for (const Case& c : {Case{26, 3, true}, Case{24, -2, true}, Case{0, 1, false},
                          Case{27, 1, false}, Case{2, kNaN, false}, Case{2, kInf, false}}) {
        const Complex before = w_.GetVarComplex(c.slot);
        EXPECT_EQ(w_.StoreFoundValue(c.slot, c.value), c.stored) << c.slot;
        // A stored value replaces the whole complex number with imaginary part 0, while a refusal
        // leaves both parts as they were.
        const Complex expected = c.stored ? Complex{c.value, 0} : before;
        EXPECT_EQ(w_.GetVarComplex(c.slot), expected) << c.slot;
    }
}

TEST_F(FoundPointTest, ResultNumbersInTheWindowFormatNeverOverrunTheirField) {
    struct Case {
        Real value;
        std::string text;
    };
    // -0.000004 rounds to zero at five decimals and must lose its minus sign. 1e60 would need 61
    // digits before the point, more than the 50 passed in, so it changes to exponent form.
    for (const Case& c : {Case{1.5L, "1.50000"}, Case{-0.000004L, "0.00000"}, Case{kNaN, "?"},
                          Case{kInf, "?"}, Case{-kInf, "?"}, Case{1e60L, "1.00000E+60"}})
        EXPECT_EQ(FoundValueText(w_, c.value, 50), c.text);
}

} // namespace
