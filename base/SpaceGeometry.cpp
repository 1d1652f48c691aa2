/*
 * Provides the vector arithmetic, boxes, spherical conversion and plane normals that constructions
 * in space rest on. Products and lengths come from the dot and cross product, and setting a length
 * goes through normalisation, which refuses vectors without a usable direction. Where a normal is
 * undefined, a fixed choice of perpendicular vector takes its place.
 */
#include "base/SpaceGeometry.h"

#include <cmath>
#include <initializer_list>

#include "base/GeometryConstants.h"

using namespace geometry;

Real Dot3(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void Cross3(Point3& r, const Point3& a, const Point3& b) {
    // The full product is built before the assignment, which is what lets r be a or b.
    r = Point3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Real Det3(const Point3& r1, const Point3& r2, const Point3& r3) {
    return r1.x * (r2.y * r3.z - r2.z * r3.y) - r1.y * (r2.x * r3.z - r2.z * r3.x) +
           r1.z * (r2.x * r3.y - r2.y * r3.x);
}

Real Distance3(const Point3& p, const Point3& q) {
    const Point3 d = q - p;
    return std::sqrt(Dot3(d, d));
}

Real TaxicabDistance3(const Point3& p, const Point3& q) {
    return std::abs(p.x - q.x) + std::abs(p.y - q.y) + std::abs(p.z - q.z);
}

Point3 Midpoint3(const Point3& a, const Point3& b) {
    return 0.5L * (a + b);
}

void MaxPoint3(const Point3& a, const Point3& b, Point3& m) {
    // Working on a copy lets m be a or b; WidenBox3 relies on this when it passes a corner as
    // input and output.
    Point3 r = a;
    if (b.x > r.x)
        r.x = b.x;
    if (b.y > r.y)
        r.y = b.y;
    if (b.z > r.z)
        r.z = b.z;
    m = r;
}

void MinPoint3(const Point3& a, const Point3& b, Point3& m) {
    Point3 r = a;
    if (b.x < r.x)
        r.x = b.x;
    if (b.y < r.y)
        r.y = b.y;
    if (b.z < r.z)
        r.z = b.z;
    m = r;
}

void WidenBox3(Point3& lo, const Point3& p, Point3& hi) {
    MinPoint3(lo, p, lo);
    MaxPoint3(hi, p, hi);
}

bool Normalize3(Point3& v) {
    const Real len = std::sqrt(Dot3(v, v));
    // The limit applies to the length itself, not to its square as in Normalize2: a vector of
    // length 1e-10 is normalised here but refused there.
    if (len < kNearZero)
        return false;
    v = (1 / len) * v;
    return true;
}

bool SetLength3(Point3& v, Real len) {
    if (!Normalize3(v))
        return false;
    v = len * v;
    return true;
}

void ScaleBySmallestComponent3(Point3& v) {
    Real smallest = 0;
    for (Real c : {v.x, v.y, v.z}) {
        const Real m = std::abs(c);
        // A smallest of 0 means that none has been found yet. (4, -2, 0) skips the zero, finds 2
        // and becomes (2, -1, 0).
        if (m > kNearZero && (smallest == 0 || m < smallest))
            smallest = m;
    }
    if (smallest > 0)
        v = (1 / smallest) * v;
}

bool SphericalToCartesian(Point3& p) {
    const Real r = p.x, a = p.y, b = p.z;
    if (std::abs(a) > kAngleLimit || std::abs(b) > kAngleLimit)
        return false;
    const Real across = r * std::sin(b);
    p = {across * std::cos(a), across * std::sin(a), r * std::cos(b)};
    return true;
}

bool PlaneNormal3(const Point3& p1, const Point3& p2, const Point3& p3, Point3& n, bool unit) {
    Point3 w;
    // This product taken at p2 equals (p2 - p1) × (p3 - p1), direction included.
    Cross3(w, p3 - p2, p1 - p2);
    Point3 unitW = w;
    // Normalising a copy tests for collinear points even when the caller wants the unscaled
    // normal.
    const bool ok = Normalize3(unitW);
    n = unit ? unitW : w;
    if (ok)
        return true;
    const Point3 u = p1 - p2;
    if (std::abs(u.x) > kNearZero || std::abs(u.y) > kNearZero) {
        n = {-u.y, u.x, 0};
        Normalize3(n);
    } else {
        n = {1, 0, 0};
    }
    return false;
}

void PerpendicularPair3(const Point3& normal, Point3& u, Point3& v, bool scaled) {
    const Point3 n = normal; // u or v may be the caller's normal itself
    if (std::abs(n.x) > kNearZero || std::abs(n.y) > kNearZero)
        u = {-n.y, n.x, 0};
    else
        u = {1, 0, 0};
    // v has the length |n| |u|, hence the rescaling below. For n = (0, 3, 4), u = (-3, 0, 0) and v
    // = (0, -12, 9); scaled they become (-5, 0, 0) and (0, -4, 3).
    Cross3(v, n, u);
    if (!scaled)
        return;
    const Real len = std::sqrt(Dot3(n, n));
    SetLength3(u, len);
    SetLength3(v, len);
}
