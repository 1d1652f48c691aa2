/*
 * Builds derived points, angles and measures in space on top of the vector operations of
 * SpaceGeometry. Most constructions move one given point to the origin, solve for the result in
 * edge vectors and add the point back. Degenerate input is recognised by a near-zero squared
 * length or determinant and answered with a fallback value, a false result or a numeric code. Only
 * the random direction depends on state outside its arguments: it advances the program's
 * generator.
 */
#include "base/SpaceConstructions.h"

#include <algorithm>
#include <cmath>

#include "base/GeometryConstants.h"
#include "base/Random.h"

using namespace geometry;

namespace {

constexpr Real kRightAngleBand = 1e-13L; // cosines this small count as a right angle

Point3 Cross(const Point3& a, const Point3& b) {
    Point3 r;
    Cross3(r, a, b);
    return r;
}

// d, but at least 1e-16 away from zero on its own side.
Real AwayFromZero(Real d) {
    if (std::abs(d) >= kNearZero)
        return d;
    return d >= 0 ? kNearZero : -kNearZero;
}

} // namespace

Point3 RotateAboutAxis3(const Point3& a, Real cosA, Real sinA, const Point3& p) {
    // The part d * a along the axis stays fixed, while the rest q turns in the plane of q and a ×
    // q. With a = (0, 0, 1), p = (1, 0, 5) and a quarter turn, d = 5, q = (1, 0, 0) and the result
    // is (0, 1, 5).
    const Real d = Dot3(p, a);
    const Point3 q = p - d * a;
    return d * a + cosA * q + sinA * Cross(a, q);
}

Real AngleAtVertex3(const Point3& p1, const Point3& v, const Point3& p2) {
    const Point3 a = p1 - v;
    const Point3 b = p2 - v;
    const Real q = Dot3(a, a) * Dot3(b, b);
    if (q < kNearZero)
        return 0;
    return AngleFromCosine(Dot3(a, b) / std::sqrt(q), kRightAngleBand);
}

void PolygonAreaPerimeter3(std::span<const Point3> vertices, Point2& r) {
    Point3 twiceVectorArea;
    Real perimeter = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point3& p = vertices[i];
        // The remainder closes the polygon by joining the last vertex to the first. Because the
        // loop is closed, the sum of cross products doesn't depend on where the origin lies. An
        // empty span never gets here and yields area and perimeter 0.
        const Point3& q = vertices[(i + 1) % vertices.size()];
        twiceVectorArea = twiceVectorArea + Cross(p, q);
        perimeter += Distance3(p, q);
    }
    r = {0.5L * std::sqrt(Dot3(twiceVectorArea, twiceVectorArea)), perimeter};
}

bool ProjectOntoLine3(const Point3& p, const Point3& a, const Point3& b, Point3& foot, Real& t) {
    const Point3 e = b - a;
    const Real len2 = Dot3(e, e);
    // These are the outputs of the failure case. foot is written before a is read again, so foot
    // may be p but must not be a.
    foot = p;
    t = len2;
    if (len2 < kNearZero)
        return false;
    t = Dot3(p - a, e) / len2;
    foot = a + t * e;
    return true;
}

void SplitAlongAxis3(const Point3& p, const Point3& n, Point3& along, Point3& rest) {
    const Real len2 = Dot3(n, n);
    if (len2 < kNearZero) {
        along = {};
        rest = p;
        return;
    }
    // Dividing by the squared length means n needn't be a unit vector: p = (1, 2, 3) and n = (0,
    // 0, 2) give the factor 6 / 4, the part (0, 0, 3) and the rest (1, 2, 0).
    const Point3 a = (Dot3(p, n) / len2) * n;
    rest = p - a;
    along = a;
}

int16_t Circumcentre3(const Point3& a, const Point3& b, const Point3& c, Point3& m) {
    const Point3 u = b - a;
    const Point3 v = c - a;
    const Real uu = Dot3(u, u), vv = Dot3(v, v), uv = Dot3(u, v);
    // Equals twice the squared length of u × v, so it vanishes for collinear points. For (0, 0,
    // 0), (2, 0, 0), (0, 2, 0) it is 32, both factors below are 0.5 and the centre is (1, 1, 0).
    const Real rawD = 2 * (uu * vv - uv * uv);
    const Real d = AwayFromZero(rawD);
    m = a + ((uu - uv) * vv / d) * u + ((vv - uv) * uu / d) * v;
    return std::abs(rawD) < kNearZero ? 129 : 0;
}

void InscribedSphere3(const std::array<Point3, 4>& p, Point3& centre,
                      std::array<Point3, 4>& touch) {
    const Point3 e1 = p[1] - p[0], e2 = p[2] - p[0], e3 = p[3] - p[0];
    const Real volume6 = Det3(e1, e2, e3);
    // w[i] is normal to the face opposite p[i]; its length is twice that face's area.
    std::array<Point3, 4> w = {Cross(p[2] - p[1], p[3] - p[1]), Cross(e2, e3), Cross(e3, e1),
                               Cross(e1, e2)};
    std::array<Real, 4> area{};
    Real areaSum = 0;
    for (int i = 0; i < 4; ++i) {
        area[i] = std::sqrt(Dot3(w[i], w[i]));
        areaSum += area[i];
    }
    const Point3 fallback = p[1];
    if (std::abs(volume6) < kNearZero || areaSum < kNearZero) {
        centre = fallback;
        touch.fill(fallback);
        return;
    }
    Point3 weighted;
    for (int i = 0; i < 4; ++i)
        weighted = weighted + area[i] * p[i];
    const Point3 c = (1 / areaSum) * weighted;
    // Six times the volume over twice the surface is the radius 3V / S.
    const Real radius = volume6 / areaSum; // signed by the orientation of p0..p3
    for (int i = 0; i < 4; ++i) {
        SetLength3(w[i], radius);
        // For positive orientation w[0] points out of the tetrahedron and the others point into
        // it, hence the two signs. The opposite orientation flips the normals and the radius
        // together, so the points stay right.
        touch[i] = i == 0 ? c + w[i] : c - w[i];
    }
    centre = c;
}

void RandomDirectionAround3(Real s0, Real s1, Real t0, Real t1, const Point3& axis, Point3& w) {
    Point3 a = axis;
    Normalize3(a);
    Point3 u, v;
    PerpendicularPair3(a, u, v, true);
    // s is drawn before t; swapping the two would change the directions a given seed produces.
    const Real s = RandomBetween(s0, s1);
    const Real t = RandomBetween(t0, t1);
    // A part across the axis longer than 1 leaves nothing along it (rather than a NaN).
    const Real along = std::sqrt(std::max(Real{0}, 1 - s * s));
    w = s * std::cos(t) * u + s * std::sin(t) * v + along * a;
}

int16_t Circumsphere3(const std::array<Point3, 4>& p, Point3& m) {
    const std::array<Point3, 3> e = {p[1] - p[0], p[2] - p[0], p[3] - p[0]};
    std::array<Real, 3> rhs{};
    // Equal distance from p[0] and p[i + 1] means e[i] · x = |e[i]|² / 2, with x the centre
    // relative to p[0]. Edges of length 2 along the three axes give right-hand sides of 2 and x =
    // (1, 1, 1).
    for (int i = 0; i < 3; ++i)
        rhs[i] = 0.5L * Dot3(e[i], e[i]);
    const Real rawD = Det3(e[0], e[1], e[2]);
    const Real d = AwayFromZero(rawD);
    // Cramer's rule: replace one column of the rows e[i] by the right-hand side.
    auto withColumn = [&](Real Point3::*column) {
        std::array<Point3, 3> rows = e;
        for (int i = 0; i < 3; ++i)
            rows[i].*column = rhs[i];
        return Det3(rows[0], rows[1], rows[2]) / d;
    };
    const Point3 x = {withColumn(&Point3::x), withColumn(&Point3::y), withColumn(&Point3::z)};
    m = p[0] + x;
    // The test needs rawD, since d has already been pushed away from zero.
    return std::abs(rawD) < kNearZero ? 143 : 0;
}
