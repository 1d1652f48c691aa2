#pragma once
// Space geometry on extended reals: points and vectors of space as Point3, boxes by their two
// corners, spherical coordinates, plane normals. No state; writes only through its references.
#include <cmath>
#include <cstdint>

#include "base/Complex.h"
#include "base/PenRecord.h"
#include "base/PlaneGeometry.h"

struct Point3 {
    Real x = 0;
    Real y = 0;
    Real z = 0;

    friend bool operator==(const Point3&, const Point3&) = default;
};

inline Point3 operator+(const Point3& a, const Point3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point3 operator-(const Point3& a, const Point3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point3 operator*(Real k, const Point3& a) {
    return {k * a.x, k * a.y, k * a.z};
}
// True when every coordinate is a finite number.
inline bool Finite(const Point3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

Real Dot3(const Point3& a, const Point3& b);
// r = a × b; r may be a or b.
void Cross3(Point3& r, const Point3& a, const Point3& b);
// Determinant of the rows r1, r2, r3.
Real Det3(const Point3& r1, const Point3& r2, const Point3& r3);
// Euclidean distance, without the near-zero cut-off of Distance2.
Real Distance3(const Point3& p, const Point3& q);
Real TaxicabDistance3(const Point3& p, const Point3& q);
Point3 Midpoint3(const Point3& a, const Point3& b);
// Componentwise maximum and minimum; m may be a or b.
void MaxPoint3(const Point3& a, const Point3& b, Point3& m);
void MinPoint3(const Point3& a, const Point3& b, Point3& m);
// Widens the box lo..hi to take in p.
void WidenBox3(Point3& lo, const Point3& p, Point3& hi);

// Scales v to length 1; false and v unchanged when its length is below 1e-16.
bool Normalize3(Point3& v);
// Normalize3, then scales by len; false and v unchanged on failure.
bool SetLength3(Point3& v, Real len);
// Divides v by its smallest component magnitude above 1e-16 (the first of equal ones), so that
// component becomes ±1; v unchanged when no component exceeds 1e-16.
void ScaleBySmallestComponent3(Point3& v);

// p holds (r, a, b): a the angle in the x-y plane from the x axis, b the angle from the z axis.
// False with p unchanged when abs(a) or abs(b) > 5e18.
bool SphericalToCartesian(Point3& p);

// Normal (p2 - p1) × (p3 - p1) of the plane through the three points, of length 1 when unit is
// set. For collinear or coinciding points: false, and n is the unit vector (-u.y, u.x, 0) with
// u = p1 - p2, or (1, 0, 0) when u is parallel to the z axis.
bool PlaneNormal3(const Point3& p1, const Point3& p2, const Point3& p3, Point3& n, bool unit);
// Two vectors perpendicular to n and to each other: u = (-n.y, n.x, 0) (or (1, 0, 0) when n is
// parallel to the z axis), v = n × u; with scaled set both get the length of n.
void PerpendicularPair3(const Point3& n, Point3& u, Point3& v, bool scaled);

inline void Store3Shorts(PenSpec& pen, int16_t colour, int16_t width, int16_t style) {
    pen.colourIndex = colour;
    pen.penWidth = width;
    pen.penStyle = style;
}
