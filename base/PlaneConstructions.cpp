/*
 * Derives points, measures and intersection codes from plane vectors, mostly through determinants
 * and projection onto a line. Circle intersections share one path: two circles are reduced to the
 * line through their common points, which goes through the line and circle routine, and its code
 * is then folded into a smaller set. Near-degenerate input gets a code, false or a fallback point.
 */
#include "base/PlaneConstructions.h"

#include <cmath>

#include "base/GeometryConstants.h"

using namespace geometry;

// The offset from c is multiplied by rot as a complex number, so a rot not of unit length would
// also scale it.
void RotateAboutPoint2(const Point2& c, const Point2& rot, Point2& p) {
    const Point2 d = p - c;
    p = c + Point2{rot.x * d.x - rot.y * d.y, rot.y * d.x + rot.x * d.y};
}

void Centroid2(Point2& m, std::span<const Point2> points) {
    Point2 sum;
    for (const Point2& p : points)
        sum = sum + p;
    m = points.empty() ? Point2{} : (1 / static_cast<Real>(points.size())) * sum;
}

void PolygonCentroid2(Point2& m, std::span<const Point2> vertices) {
    if (vertices.empty()) {
        m = {};
        return;
    }
    // Work relative to vertex 0, which takes part in every fan triangle.
    const Point2 origin = vertices[0];
    Real area = 0;
    Point2 moment;
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        const Point2 p = vertices[i - 1] - origin;
        const Point2 q = vertices[i] - origin;
        // Twice the signed area of the triangle, used as its weight, so parts outside a concave
        // outline cancel and the vertex order does not matter. For offsets (3, 0) and (0, 3) the
        // weight is 9, the moment (27, 27) and the centroid offset (1, 1).
        const Real d = Det2(p, q);
        area += d;
        moment = moment + d * (p + q);
    }
    m = std::abs(3 * area) < kNearZero ? origin : origin + (1 / (3 * area)) * moment;
}

void PolygonAreaPerimeter2(std::span<const Point2> vertices, Point2& r) {
    Real twiceArea = 0;
    Real perimeter = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point2& p = vertices[i];
        const Point2& q = vertices[(i + 1) % vertices.size()];
        twiceArea += Det2(p, q);
        perimeter += Distance2(p, q);
    }
    r = {std::abs(twiceArea) * 0.5L, perimeter};
}

bool FootAndDistances2(const Point2& p, const Point2& a, const Point2& b, Point2& foot, Real& d1,
                       Real& d2, Real& t) {
    if (!ProjectOntoLine2(p, a, b, foot, t))
        return false;
    d1 = Distance2(p, foot);
    d2 = Distance2(a, foot);
    return true;
}

namespace {

// Expects t1 <= t2, and each test relies on the earlier ones having failed. A crossing exactly at
// an end point counts as off the segment: t1 = 0 with t2 = 0.5 gives 5.
int16_t CrossingCode(Real t1, Real t2) {
    if (t2 <= 0)
        return 3;
    if (t1 >= 1)
        return 67;
    if (t1 <= 0 && t2 >= 1)
        return 35;
    if (t2 >= 1)
        return 4;
    if (t1 <= 0)
        return 5;
    return 6;
}

} // namespace

int16_t SegmentCircleIntersection2(const Point2& a, const Point2& b, const Point2& c, Real r,
                                   Point2& q0, Point2& q1) {
    q0 = q1 = {};
    Point2 f;
    Real d = 0, fromA = 0, t = 0;
    if (!FootAndDistances2(c, a, b, f, d, fromA, t) || d > r + kNearZero)
        return 30;
    if (d > r - kNearZero) {
        q0 = q1 = f;
        return t < 0 ? 1 : t <= 1 ? 2 : 33;
    }
    const Point2 e = b - a;
    // Half the chord in units of the length of ab, the same scale as t. For a = (0, 0), b = (4,
    // 0), c = (1, 0) and r = 2, t is 0.25 and h 0.5, so t1 = -0.25 and t2 = 0.75 give code 5.
    const Real h = std::sqrt((r + d) * (r - d) / Dot2(e, e));
    q0 = f + h * e;
    q1 = f - h * e;
    return CrossingCode(t - h, t + h);
}

int16_t CircleCircleIntersection2(const Point2& c1, const Point2& s1, const Point2& c2,
                                  const Point2& s2, Point2& q0, Point2& q1) {
    const Real r1 = Distance2(c1, s1);
    const Real r2 = Distance2(c2, s2);
    const Point2 e = c2 - c1;
    const Real dist = Distance2(c1, c2);
    // Circles that touch exactly (D = r1 + r2 or r1 = D + r2) go on to the touching test.
    if (dist < kNearZero || r1 > dist + r2 + kNearZero || dist > r1 + r2 + kNearZero)
        return 2;
    // m is where the line through both intersections meets the line of centres.
    const Real k = (r1 * r1 + dist * dist - r2 * r2) * 0.5L / (dist * dist);
    const Point2 m = c1 + k * e;
    const Point2 n = {-e.y, e.x};
    // The segment is centred on m and twice as long as dist. Radii 5 and 5 at distance 6 give k =
    // 0.5, h = 1/3 and code 6.
    int16_t code = SegmentCircleIntersection2(m + n, m - n, c1, r1, q0, q1);
    if (code == 2)
        code = 1;
    // The remainder turns 35 and 67 into 3, while 30 stays above 6 and becomes 2.
    code %= 32;
    return code > 6 ? 2 : code;
}

bool Circumcentre2(const Point2& a, const Point2& b, const Point2& c, Point2& m) {
    const Point2 u = b - a;
    const Point2 v = c - a;
    const Real det = 2 * Det2(u, v);
    if (std::abs(det) < kNearZero) {
        m = {kExp42, kExp42};
        return false;
    }
    const Real uu = Dot2(u, u);
    const Real vv = Dot2(v, v);
    // Solved relative to a: u = (2, 0) and v = (0, 2) give det = 8 and the offset (1, 1).
    m = a + (1 / det) * Point2{uu * v.y - vv * u.y, vv * u.x - uu * v.x};
    return true;
}
