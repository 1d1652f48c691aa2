#pragma once
// Plane geometry on extended reals: points and vectors of the plane as Point2.
// The functions keep no state and write only through the references they are given.
#include <cstddef>

#include "base/Complex.h"

// A point or vector of the plane; laid out like Complex (x as the real part, y as the imaginary).
struct Point2 {
    Real x = 0;
    Real y = 0;

    friend bool operator==(const Point2&, const Point2&) = default;
};
static_assert(sizeof(Point2) == sizeof(Complex) && offsetof(Point2, x) == offsetof(Complex, re) &&
              offsetof(Point2, y) == offsetof(Complex, im));

inline Point2 ToPoint2(const Complex& z) {
    return {z.re, z.im};
}
inline Complex ToComplex(const Point2& p) {
    return {p.x, p.y};
}

inline Point2 operator+(const Point2& a, const Point2& b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point2 operator-(const Point2& a, const Point2& b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point2 operator*(Real k, const Point2& a) {
    return {k * a.x, k * a.y};
}

Real Dot2(const Point2& a, const Point2& b);
// Determinant of the rows u and w: positive when w lies counter-clockwise of u.
Real Det2(const Point2& u, const Point2& w);
// Euclidean distance; 0 when the squared distance is below 1e-16.
Real Distance2(const Point2& p, const Point2& q);
Real TaxicabDistance2(const Point2& p, const Point2& q);
Real TaxicabDistance2(const Complex& p, const Complex& q);
// m may be a or b.
void Midpoint2(Point2& m, const Point2& a, const Point2& b);

// Scales v to length 1; false and v unchanged when x² + y² < 1e-16.
bool Normalize2(Point2& v);
bool Normalize2(Complex& z);
// Normalize2, then scales by len (a negative len reverses v); false and v unchanged on failure.
bool SetLength2(Point2& v, Real len);
void Rotate2(Point2& v, Real angle);

// p = (r cos angle, r sin angle); the origin and false when abs(angle) > 5e18.
bool PolarToCartesian(Real r, Real angle, Point2& p);
// p holds (r, angle) and receives the point; the origin and false on failure.
bool PolarToCartesianInPlace(Point2& p);
// As PolarToCartesianInPlace, but p stays unchanged on failure.
bool PolarPointToCartesian(Point2& p);

// Foot of the perpendicular from p to the line a-b and its parameter t (0 at a, 1 at b).
// False with foot and t untouched when a and b are closer than 1e-8.
bool ProjectOntoLine2(const Point2& p, const Point2& a, const Point2& b, Point2& foot, Real& t);
// Signed angle at v from the ray towards p1 to the ray towards p2, in [-pi, pi]:
// positive counter-clockwise, 0 for a degenerate ray, +pi for opposite rays.
Real AngleAtVertex2(const Point2& p1, const Point2& v, const Point2& p2);
// The angle in [0, pi] whose cosine is c, for c computed from two rays: 0 and pi when c is within
// 1e-13 of 1 or -1, pi/2 when abs(c) <= rightBand.
Real AngleFromCosine(Real c, Real rightBand);
// Angle of p seen from the origin, in (-pi, pi]; points with abs(x) < 1e-16 give ±pi/2 by the
// sign of y (the origin gives pi/2).
Real ArgOfPoint(const Point2& p);

// Widens the box lo..hi to take in p; true when a corner moved.
bool WidenBox2(Point2& lo, const Point2& p, Point2& hi);
// Borders included; false when a coordinate is not a number.
bool PointInBox2(const Point2& p, Real xmin, Real xmax, Real ymin, Real ymax);
