// The random search for a point of an implicit curve or surface.
#include <gtest/gtest.h>

#include <cmath>

#include "graphcore/SignChange.h"

namespace {

// Wraps a lambda as a scalar field, so that a test can state its function in place; the lambda's
// result says whether the point has a value. The tests search a box for a zero of such fields and
// check the random points the box yields. Fixed seeds make the runs repeatable.
template <typename F>
struct LambdaScalar : ScalarField {
    explicit LambdaScalar(F f) : f(f) {}
    bool Value(const Point3& p, Real& v) override { return f(p, v); }
    F f;
};

// The second triple is an extent, not a corner: the box runs from -2 to 2 on each axis.
const Point3 kMin{-2, -2, -2};
const Point3 kSize{4, 4, 4};

TEST(SignChangeTest, BisectionEndsOnTheSurface) {
    struct Case {
        Real precision;
        Real tolerance;
    };
    // A precision of 0 ends where the ends can come no closer.
    for (const Case& c : {Case{1e-6L, 1e-6L}, Case{0, 1e-15L}}) {
        LambdaScalar sphere([](const Point3& p, Real& v) {
            v = Dot3(p, p) - 1;
            return true;
        });
        RandomGenerator random(7);
        Point3 out;
        ASSERT_TRUE(FindSignChange(sphere, random, kMin, kSize, c.precision, out));
        EXPECT_NEAR(double(std::sqrt(Dot3(out, out))), 1, double(c.tolerance));
    }
}

TEST(SignChangeTest, NoSignChangeOrUndefinedEverywhere) {
    LambdaScalar positive([](const Point3&, Real& v) {
        v = 1;
        return true;
    });
    LambdaScalar undefined([](const Point3&, Real&) { return false; });
    RandomGenerator random(7);
    // Lies outside the box, so a failed search that wrote to it would show.
    Point3 out{5, 5, 5};
    EXPECT_FALSE(FindSignChange(positive, random, kMin, kSize, 1e-6L, out));
    EXPECT_FALSE(FindSignChange(undefined, random, kMin, kSize, 1e-6L, out));
    EXPECT_EQ(out, (Point3{5, 5, 5}));
}

TEST(SignChangeTest, RandomPointsFillTheBox) {
    RandomGenerator random(3);
    for (int i = 0; i < 100; ++i) {
        // A size of 0 pins y to exactly 2; x and z may reach their lower end but not the upper.
        const Point3 p = RandomPointInBox(random, {1, 2, 3}, {1, 0, 2});
        EXPECT_TRUE(p.x >= 1 && p.x < 2 && p.y == 2 && p.z >= 3 && p.z < 5);
    }
}

} // namespace
