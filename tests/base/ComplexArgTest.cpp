#include <gtest/gtest.h>

#include <numbers>

#include "base/ComplexArg.h"

TEST(ComplexArg, QuadrantsAndAxis) {
    constexpr Real pi = std::numbers::pi_v<Real>;
    struct Case {
        Real x, y, angle;
    };
    const Case cases[] = {
        {0, 0, pi / 2},                               // the origin counts as straight up
        {0, -1, -pi / 2},      {1e-17L, -5, -pi / 2}, // a tiny x counts as 0
        {-1, 0, pi},           {-1, -0.0L, pi},       // y = -0 is not below 0
        {-1, -1, -3 * pi / 4}, {-1, 1, 3 * pi / 4},   {1, 1, pi / 4}, {2, -2, -pi / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ArgOf(c.x, c.y), c.angle, 1e-18L) << c.x << " " << c.y;
        EXPECT_EQ(ComplexArg(Complex{c.x, c.y}), ArgOf(c.x, c.y));
    }
}
