/*
 * Each coordinate gets its own non-fatal expectation with the same absolute tolerance, so one
 * wrong coordinate does not hide the next.
 */
#pragma once
// Componentwise closeness checks for plane and space points.
#include <gtest/gtest.h>

#include "base/SpaceGeometry.h"

inline void ExpectNear(const Point2& got, const Point2& want, Real tol = 1e-15L) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

inline void ExpectNear(const Point3& got, const Point3& want, Real tol = 1e-15L) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}
