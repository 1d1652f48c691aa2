#pragma once
// The central projection of a 3-D view in its geometric form, computed independently of the
// window's projection: the image plane passes through the centre c perpendicular to d = e - c,
// with the picture axes h = (-dy, dx, 0) / |d_xy| and g = (-dx dz, -dy dz, |d_xy|^2) / (|d_xy|
// |d|); for D = p - c, (u, v) = (D.h, D.g) |d|^2 / (|d|^2 - D.d).
#include <cmath>

#include "base/SpaceGeometry.h"

inline Point2 Perspective(const Point3& e, const Point3& c, const Point3& p) {
    const Point3 d = e - c, D = p - c;
    const Real rxy = std::hypot(d.x, d.y), r2 = Dot3(d, d), r = std::sqrt(r2);
    const Point3 h{-d.y / rxy, d.x / rxy, 0};
    const Point3 g{-d.x * d.z / (rxy * r), -d.y * d.z / (rxy * r), rxy / r};
    const Real f = r2 / (r2 - Dot3(D, d));
    return {Dot3(D, h) * f, Dot3(D, g) * f};
}
