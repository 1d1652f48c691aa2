#pragma once
// The perspective the 3-D tests expect, worked out from plain vector geometry rather than from
// the window's own projection code. Seen from the eye at the scene centre, a point is drawn where
// the ray from the eye through it meets the plane through the centre that faces the eye; its
// coordinates there, along the picture's right and up directions, are the expected result.
#include <cmath>

#include "base/SpaceGeometry.h"

inline Point2 Perspective(const Point3& eye, const Point3& centre, const Point3& p) {
    const Point3 sight = eye - centre, offset = p - centre;
    const Real flat = std::hypot(sight.x, sight.y);
    const Real length2 = Dot3(sight, sight), length = std::sqrt(length2);
    const Point3 right{-sight.y / flat, sight.x / flat, 0};
    const Point3 up{-sight.x * sight.z / (flat * length), -sight.y * sight.z / (flat * length),
                    flat / length};
    // Points nearer the eye than the centre's plane are enlarged, farther ones shrunk.
    const Real scale = length2 / (length2 - Dot3(offset, sight));
    return {Dot3(offset, right) * scale, Dot3(offset, up) * scale};
}
