// Attached items: their starting values, copies and the coordinate named by the axis slot.
#include <gtest/gtest.h>

#include "formula/ExprTree.h"
#include "graphcore/PlotSubRec.h"

namespace {

TEST(PlotSubRecTest, NewItemStartsAtTimeZeroToOne) {
    const PlotSubRec item(211, 4, 5, 6, 2, 3, 1);
    EXPECT_EQ(item.kind, 211);
    EXPECT_EQ(item.selectors, (std::array<std::int16_t, 3>{4, 5, 6}));
    EXPECT_EQ(item.method, 2);
    EXPECT_EQ(item.paramSlot, 3);
    EXPECT_EQ(item.recordEnd, 1);
    EXPECT_EQ(item.startTime, 0);
    EXPECT_EQ(item.endTime, 1);
    EXPECT_FALSE(item.texts.has_value());
}

TEST(PlotSubRecTest, CopyOwnsItsTextsAndTrees) {
    PlotSubRec item(1003, 0, 1, 2, 0, 0, 0);
    // 300 characters are more than a text may hold; the copy is expected to have just the first
    // kTermTextChars of them.
    item.SetText(0, std::string(300, 'q'));
    item.trees[0].reset(NewConstantNode(4));
    PlotSubRec copy = item;
    // The source changes after the copy was made, and its tree is deleted. A copy that shared
    // either would now read "t" or a freed node.
    item.SetText(0, "t");
    item.trees[0].reset();
    ASSERT_TRUE(copy.texts.has_value());
    EXPECT_EQ((*copy.texts)[0], std::string(kTermTextChars, 'q'));
    ASSERT_NE(copy.trees[0], nullptr);
    EXPECT_EQ(copy.trees[0]->value.re, 4);
}

TEST(PlotSubRecTest, CoordinateByLetter) {
    PlotSubRec item;
    item.start = {1, 2, 3};
    for (const auto& [slot, value] :
         {std::pair{kAxisSlotX, 1}, {kAxisSlotY, 2}, {kAxisSlotZ, 3}, {std::int16_t{0}, 0}}) {
        // The method field doubles as the axis slot; slot 0 names no axis and gives 0, not a
        // coordinate.
        item.method = slot;
        EXPECT_EQ(item.CoordinateByLetter(), value) << slot;
    }
}

} // namespace
