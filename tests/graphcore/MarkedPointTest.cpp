// Adding marked points: equal points of the same kind are kept once.
#include <gtest/gtest.h>

#include "graphcore/MarkedPoint.h"

namespace {

// One second point to offer to a list that already holds a point of kind 5 with the values 1, 2,
// 3, 4; count says how many leading values are compared.
struct AddCase {
    const char* what;
    std::uint16_t kind;
    std::array<Real, 4> values;
    std::int16_t count;
    bool added;
};

TEST(MarkedPointTest, EqualPointsAreKeptOnce) {
    const std::array<Real, 4> base{1, 2, 3, 4};
    for (const AddCase& c : std::initializer_list<AddCase>{
             {"x 1e-14 apart", 5, {1 + 1e-14L, 2, 3, 4}, 1, false},
             {"x 1e-12 apart", 5, {1 + 1e-12L, 2, 3, 4}, 1, true},
             {"another kind", 6, base, 1, true},
             {"one value compared", 5, {1, 9, 9, 9}, 1, false},
             {"second value differs", 5, {1, 9, 3, 4}, 2, true},
             {"fourth value close", 5, {1, 2, 3, 4 - 1e-14L}, 4, false},
             {"fourth value differs", 5, {1, 2, 3, 5}, 4, true},
         }) {
        // Each case gets a fresh list, so an added point can't decide a later case. The count of
        // the second point governs the comparison: with count 1, the values 1, 9, 9, 9 equal the
        // stored point.
        std::vector<MarkedPoint> marks;
        ASSERT_TRUE(AddMarkedPoint(marks, 5, base, 4, "erster"));
        EXPECT_EQ(AddMarkedPoint(marks, c.kind, c.values, c.count, "zweiter"), c.added) << c.what;
        ASSERT_EQ(marks.size(), c.added ? 2u : 1u) << c.what;
        // An added point goes to the front, while a refused one leaves the old label untouched.
        EXPECT_EQ(marks.front().label, c.added ? "zweiter" : "erster") << c.what;
    }
}

TEST(MarkedPointTest, NewPointComesFirstWithItsLabelCut) {
    std::vector<MarkedPoint> marks;
    AddMarkedPoint(marks, 1, {1, 0, 0, 0}, 1, "alt");
    AddMarkedPoint(marks, 1, {2, 7, 8, 9}, 1, std::string(35, 'n'));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].label, std::string(kMarkedLabelChars, 'n'));
    // All four values are stored although only one counts.
    EXPECT_EQ(marks[0].values, (std::array<Real, 4>{2, 7, 8, 9}));
    EXPECT_EQ(marks[0].valueCount, 1);
    EXPECT_EQ(marks[1].label, "alt");
}

} // namespace
