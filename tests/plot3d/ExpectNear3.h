#pragma once
// Compares two points of space coordinate by coordinate.
#include <gtest/gtest.h>

#include "base/SpaceGeometry.h"

inline void ExpectNear3(const Point3& p, const Point3& want, Real tol = 1e-12L) {
    EXPECT_NEAR(double(p.x), double(want.x), double(tol));
    EXPECT_NEAR(double(p.y), double(want.y), double(tol));
    EXPECT_NEAR(double(p.z), double(want.z), double(tol));
}
