/*
 * Checks where a 300 by 200 dialog lands on a 1280 by 1024 screen for several parent rectangles.
 * Since the position is partly random, most tests run a second generator with the same seed and
 * draw from it in the order the placement does, which gives the exact expected position. A change
 * in the number or order of draws therefore breaks these tests even if the dialog still looks well
 * placed.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "framework/dialogs/DialogPlacement.h"

namespace {

constexpr int kW = 1280, kH = 1024;

DialogPlacementInput Input(int L, int T, int R, int B) {
    return {300, 200, L, T, R, B, kW, kH, 40};
}

// The shifts and heights drawn from a generator with the same seed.
struct Draws {
    explicit Draws(std::uint64_t seed) : random(seed) {}
    int Next() { return random.Next(); }
    RandomGenerator random;
};

TEST(DialogPlacement, ParentAtTheRightEdgeGetsTheDialogOnItsLeft) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        RandomGenerator random(seed);
        Draws draws(seed);
        const DialogPosition p = PlaceDialog(Input(800, 100, 1270, 700), random);
        // With d = 1024 - 200 - 80 = 744 the height starts at 40 to 783, and the shift of -9 to 10
        // widens that to 31 to 793, the two bounds checked below.
        const int d = kH - 200 - 80;
        const int y = 40 + draws.Next() % d;
        const int dx = 10 - draws.Next() % 20;
        const int dy = 10 - draws.Next() % 20;
        EXPECT_EQ(p, (DialogPosition{(800 - 300) / 2 + dx, y + dy}));
        EXPECT_GE(p.y, 40 - 9);
        EXPECT_LE(p.y, kH - 200 - 41 + 10);
    }
}

TEST(DialogPlacement, RoomOnTheRightCentresThere) {
    RandomGenerator random(5);
    Draws draws(5);
    const DialogPosition p = PlaceDialog(Input(0, 0, 500, 400), random);
    // The random height is drawn before the shifts here too, so it must be consumed although y is
    // not checked. The centre is 500 + (1280 - 500 - 300) / 2 = 740.
    draws.Next();
    const int dx = 10 - draws.Next() % 20;
    EXPECT_EQ(p.x, 500 + (kW - 500 - 300) / 2 + dx);
}

TEST(DialogPlacement, ParentFillingTheScreenGetsItOverItsTopLeft) {
    RandomGenerator random(9);
    Draws draws(9);
    const DialogPosition p = PlaceDialog(Input(0, 0, kW, kH), random);
    // No height is drawn in this case: the first draw is already the horizontal shift.
    const int dx = 10 - draws.Next() % 20;
    const int dy = 10 - draws.Next() % 20;
    EXPECT_EQ(p, (DialogPosition{10 + dx, 40 + dy}));
}

TEST(DialogPlacement, WideParentWithRoomBelowCentresBelowIt) {
    RandomGenerator random(4);
    Draws draws(4);
    const DialogPosition p = PlaceDialog(Input(10, 100, kW - 10, 500), random);
    const int dx = 10 - draws.Next() % 20;
    const int dy = 10 - draws.Next() % 20;
    EXPECT_EQ(p, (DialogPosition{20 + dx, 500 + (kH - 500 - 200) / 2 + dy}));
}

TEST(DialogPlacement, ScreenTooShortForTheRandomHeightStaysOnIt) {
    DialogPlacementInput in = Input(800, 0, 1270, 100);
    in.screenHeight = 200 + 80; // no room for a random height: d = 0
    RandomGenerator random(3);
    const DialogPosition p = PlaceDialog(in, random);
    EXPECT_GE(p.y, 31);
    EXPECT_LE(p.y, 50);
    // Now d is -30. A remainder takes the sign of the dividend, so a non-negative draw still gives
    // 0 to 29, hence the upper bound 40 + 29 + 10.
    in.screenHeight = 200 + 50; // negative d
    const DialogPosition q = PlaceDialog(in, random);
    EXPECT_GE(q.y, 31);
    EXPECT_LE(q.y, 40 + 29 + 10);
}

} // namespace
