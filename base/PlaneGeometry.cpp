/*
 * Computes lengths, angles, projections and boxes in the plane from dot products and determinants.
 * Vectors too short to give a direction are caught before the division by their length, and the
 * caller learns of it from the result. The calls form short chains: the polar conversions end in
 * one function, and the signed vertex angle takes its size from a cosine and its sign from a
 * determinant.
 */
#include "base/PlaneGeometry.h"

#include <cmath>

#include "base/ComplexArg.h"
#include "base/GeometryConstants.h"

using namespace geometry;

namespace {

constexpr Real kCosineLimit = 0.9999999999999L; // beyond this two rays count as (anti)parallel

// The limit applies to the squared length, so vectors shorter than 1e-8 are refused. (3, 4) gives
// s = 25, k = 0.2 and becomes (0.6, 0.8).
bool NormalizeComponents(Real& x, Real& y) {
    const Real s = x * x + y * y;
    if (s < kNearZero)
        return false;
    const Real k = 1 / std::sqrt(s);
    x *= k;
    y *= k;
    return true;
}

} // namespace

Real Dot2(const Point2& a, const Point2& b) {
    return a.x * b.x + a.y * b.y;
}

Real Det2(const Point2& u, const Point2& w) {
    return u.x * w.y - u.y * w.x;
}

Real Distance2(const Point2& p, const Point2& q) {
    const Point2 d = q - p;
    const Real s = Dot2(d, d);
    return s < kNearZero ? 0 : std::sqrt(s);
}

Real TaxicabDistance2(const Point2& p, const Point2& q) {
    return std::abs(p.x - q.x) + std::abs(p.y - q.y);
}

Real TaxicabDistance2(const Complex& p, const Complex& q) {
    return TaxicabDistance2(ToPoint2(p), ToPoint2(q));
}

void Midpoint2(Point2& m, const Point2& a, const Point2& b) {
    m = {(a.x + b.x) * 0.5L, (a.y + b.y) * 0.5L};
}

bool Normalize2(Point2& v) {
    return NormalizeComponents(v.x, v.y);
}

bool Normalize2(Complex& z) {
    return NormalizeComponents(z.re, z.im);
}

bool SetLength2(Point2& v, Real len) {
    if (!Normalize2(v))
        return false;
    v = len * v;
    return true;
}

void Rotate2(Point2& v, Real angle) {
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    // Both components are computed before v is assigned, so the second still uses the old v.x.
    v = {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool PolarToCartesian(Real r, Real angle, Point2& p) {
    if (std::abs(angle) > kAngleLimit) {
        p = {};
        return false;
    }
    p = {r * std::cos(angle), r * std::sin(angle)};
    return true;
}

bool PolarToCartesianInPlace(Point2& p) {
    return PolarToCartesian(p.x, p.y, p);
}

bool PolarPointToCartesian(Point2& p) {
    // Tested here first because the in-place conversion would overwrite p with the origin on
    // failure.
    if (std::abs(p.y) > kAngleLimit)
        return false;
    return PolarToCartesianInPlace(p);
}

bool ProjectOntoLine2(const Point2& p, const Point2& a, const Point2& b, Point2& foot, Real& t) {
    const Point2 e = b - a;
    const Real len2 = Dot2(e, e);
    if (len2 < kNearZero)
        return false;
    t = Dot2(p - a, e) / len2;
    foot = a + t * e;
    return true;
}

Real AngleAtVertex2(const Point2& p1, const Point2& v, const Point2& p2) {
    const Point2 a = p1 - v;
    const Point2 b = p2 - v;
    // This is the product of both squared lengths, so two short rays can fall below the limit
    // together: lengths 1e-3 and 1e-6 give 1e-18 and the angle 0.
    const Real q = Dot2(a, a) * Dot2(b, b);
    if (q < kNearZero)
        return 0;
    const Real theta = AngleFromCosine(Dot2(a, b) / std::sqrt(q), kNearZero);
    // Opposite rays give +pi whatever side rounding puts them on.
    return theta < kPi && Det2(a, b) < 0 ? -theta : theta;
}

Real AngleFromCosine(Real c, Real rightBand) {
    if (c < -kCosineLimit)
        return kPi;
    if (c > kCosineLimit)
        return 0;
    if (std::abs(c) <= rightBand)
        return kHalfPi;
    // The returns above keep c away from 0 and the root's argument positive. For c = -0.5 the
    // arctangent is -pi/3, and adding pi gives 2 pi/3.
    const Real theta = std::atan(std::sqrt(1 - c * c) / c);
    return theta < 0 ? theta + kPi : theta;
}

Real ArgOfPoint(const Point2& p) {
    return ArgOf(p.x, p.y);
}

bool WidenBox2(Point2& lo, const Point2& p, Point2& hi) {
    bool moved = false;
    auto take = [&moved](Real& corner, Real v, bool further) {
        if (further) {
            corner = v;
            moved = true;
        }
    };
    // Low and high corners are tested independently, so a box started inside out (lo above hi) can
    // shrink onto its first point.
    take(lo.x, p.x, lo.x > p.x);
    take(lo.y, p.y, lo.y > p.y);
    take(hi.x, p.x, p.x > hi.x);
    take(hi.y, p.y, p.y > hi.y);
    return moved;
}

bool PointInBox2(const Point2& p, Real xmin, Real xmax, Real ymin, Real ymax) {
    return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax;
}
