/*
 * Checks the layout of the colour window's palette, the parsing of its RGB fields and the test for
 * usable window placements. EntryAtPoint and PaletteCellBox are inverse mappings over the same
 * cell size, so a change to the layout in one must be made in the other.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "framework/docwin/PlacementCheck.h"
#include "framework/graphbase/ColourGrid.h"

namespace {

TEST(ColourGridTest, ClicksPickTheirCells) {
    // The area holds 8 by 14 cells of 20 pixels.
    const CellSize cell = ColourCellSize(160, 280);
    ASSERT_EQ(cell.width, 20);
    ASSERT_EQ(cell.height, 20);
    struct Case {
        int x, y;
        std::optional<int> entry;
    };
    // Entry 0 stands alone in column 1 of row 2. From row 3 on, columns 1 to 6 hold (row - 3) * 6
    // + column: the point (130, 255) is column 6, row 12, which gives 9 * 6 + 6 = 60.
    for (const Case& c :
         {Case{45, 65, 2}, Case{130, 255, 60}, Case{25, 45, 0}, Case{45, 45, std::nullopt},
          Case{5, 65, std::nullopt}, Case{145, 65, std::nullopt}, Case{45, 275, std::nullopt},
          Case{45, 15, std::nullopt}, Case{-5, -5, std::nullopt}})
        EXPECT_EQ(EntryAtPoint(c.x, c.y, cell), c.entry) << c.x << "," << c.y;
    EXPECT_EQ(EntryAtPoint(3, 3, ColourCellSize(7, 13)), std::nullopt); // no cells at all

    EXPECT_TRUE(OnCurrentColourRow(70, 30, cell));
    EXPECT_FALSE(OnCurrentColourRow(130, 30, cell));
    EXPECT_FALSE(OnCurrentColourRow(70, 45, cell));
    EXPECT_FALSE(OnCurrentColourRow(70, 30, CellSize{}));
}

TEST(ColourGridTest, CellBoxesMatchThePicks) {
    const CellSize cell{20, 20};
    // Boxes reach one pixel into the next cell, so neighbours overlap along their edges: this one
    // ends at 61 and the one below starts at 60.
    EXPECT_EQ(PaletteCellBox(0, cell), (CellBox{20, 40, 41, 61}));
    EXPECT_EQ(PaletteCellBox(1, cell), (CellBox{20, 60, 41, 81}));
    EXPECT_EQ(PaletteCellBox(60, cell), (CellBox{120, 240, 141, 261}));
    EXPECT_EQ(CurrentColourBox(cell), (CellBox{60, 20, 100, 40}));
    for (int entry = 0; entry < kPaletteSize; ++entry) {
        const CellBox box = PaletteCellBox(entry, cell);
        EXPECT_EQ(EntryAtPoint(box.left + 1, box.top + 1, cell), entry);
    }
}

TEST(ColourGridTest, RgbFieldsAreCheckedBeforeUse) {
    ColourRef colour = 0;
    EXPECT_EQ(ParseRgbFields({"255", " 128", "0"}, colour), kErrNone);
    EXPECT_EQ(colour, MakeColour(255, 128, 0));
    // Text that is no number and an empty field both count as 0, and a plus sign is accepted.
    EXPECT_EQ(ParseRgbFields({"x", "", "+7"}, colour), kErrNone);
    EXPECT_EQ(colour, MakeColour(0, 0, 7));
    for (const auto& fields :
         {std::array<std::string, 3>{"256", "0", "0"}, std::array<std::string, 3>{"0", "-1", "0"},
          std::array<std::string, 3>{"0", "0", "99999999999"}}) {
        // A marker value, to show that a rejected input leaves the colour untouched.
        colour = 1;
        EXPECT_EQ(ParseRgbFields(fields, colour), kErrOutOfRange);
        EXPECT_EQ(colour, 1u);
    }
}

TEST(PlacementCheckTest, UnusablePlacementsGetTheDefault) {
    struct Case {
        WindowPlacement p;
        bool fits;
    };
    // Fields are x, y, width, height and maximised. Touching the far edge is allowed, as in 800 +
    // 1120 = 1920, and one pixel more is not. In the last case x + width exceeds the int range and
    // must not wrap round to a position that fits.
    for (const Case& c : {Case{{0, 0, 120, 72, 0}, true}, Case{{800, 500, 1120, 580, 0}, true},
                          Case{{-1, 0, 300, 300, 0}, false}, Case{{0, -1, 300, 300, 0}, false},
                          Case{{0, 0, 100, 300, 0}, false}, Case{{0, 0, 300, 71, 0}, false},
                          Case{{801, 0, 1120, 300, 0}, false}, Case{{0, 501, 300, 580, 0}, false},
                          Case{{2147483600, 0, 1000, 300, 0}, false}})
        EXPECT_EQ(PlacementFitsScreen(c.p, 1920, 1080), c.fits) << c.p.x << " " << c.p.width;

    RandomGenerator random(3);
    const WindowPlacement narrow{10, 10, 100, 400, 1};
    // A placement that is too narrow is replaced as a whole, including its maximised flag. Even
    // the largest offsets stay on the screen: 79 + 960 = 1039 across and 69 + 960 = 1029 down.
    const WindowPlacement p = UsablePlacement(narrow, random, 1920, 1080, 40);
    EXPECT_EQ(p.width, 960);
    EXPECT_EQ(p.height, 960);
    EXPECT_GE(p.x, 0);
    EXPECT_LT(p.x, 80);
    EXPECT_GE(p.y, 40);
    EXPECT_LT(p.y, 70);
    EXPECT_EQ(p.maximised, 0);
    const WindowPlacement good{10, 10, 400, 400, 0};
    EXPECT_EQ(UsablePlacement(good, random, 1920, 1080, 40), good);
}

} // namespace
