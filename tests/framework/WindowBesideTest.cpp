// Where a window opens beside another one: on a free side wholly on the screen, else on the
// screen where it covers the least of the other.
#include <gtest/gtest.h>

#include "framework/docwin/WindowBeside.h"

namespace {

struct BesideCase {
    const char* what;
    TRect other;
    TSize size;
    TRect expected;
};

// A screen of 1280 x 900; windows of 512 x 512 beside one of 640 x 640.
const TRect kScreen{0, 0, 1280, 900};
const TSize kSize{512, 512};

const BesideCase kCases[] = {
    {"room on the right", {40, 60, 680, 700}, kSize, {680, 60, 1192, 572}},
    {"the right edge reached: on the left", {700, 60, 1340, 700}, kSize, {188, 60, 700, 572}},
    {"the right side just fits", {128, 0, 768, 640}, kSize, {768, 0, 1280, 512}},
    {"low on the screen: moved up, still beside",
     {40, 600, 680, 1240},
     kSize,
     {680, 388, 1192, 900}},
    {"off the top of the screen: moved down", {40, -100, 680, 540}, kSize, {680, 0, 1192, 512}},
    {"the other reaches past the left edge", {-300, 60, 340, 700}, kSize, {340, 60, 852, 572}},
    {"wide, room below only", {0, 0, 1280, 300}, kSize, {0, 300, 512, 812}},
    {"wide, room above only", {0, 520, 1280, 900}, kSize, {0, 8, 512, 520}},
    // No side has room: the place on the screen that covers the least of the other.
    {"no room on either side: the right edge covers least",
     {280, 100, 980, 800},
     kSize,
     {768, 100, 1280, 612}},
    {"more room on the left", {500, 100, 1200, 800}, kSize, {0, 100, 512, 612}},
    {"the screen filled: the right side comes first",
     {0, 0, 1280, 900},
     kSize,
     {768, 0, 1280, 512}},
    {"larger than the screen: at its top left corner",
     {40, 60, 680, 700},
     {1500, 1000},
     {0, 0, 1500, 1000}},
};

} // namespace

TEST(WindowBeside, TakesAFreeSideElseCoversTheLeast) {
    for (const BesideCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowBeside(c.other, c.size, kScreen), c.expected);
    }
}

// A screen whose corner is not at the origin (a second screen, a panel on the left).
TEST(WindowBeside, KeepsToAScreenAwayFromTheOrigin) {
    const TRect screen{1280, 100, 2560, 1000};
    EXPECT_EQ(WindowBeside({1300, 150, 1940, 790}, kSize, screen), (TRect{1940, 150, 2452, 662}));
    EXPECT_EQ(WindowBeside({1900, 50, 2540, 690}, kSize, screen), (TRect{1388, 100, 1900, 612}));
}
