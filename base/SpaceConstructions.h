#pragma once
// Constructions of space geometry: rotation about an axis, angles, polygon measures,
// projections, circumcentres and the spheres of a tetrahedron.
#include <array>
#include <cstdint>
#include <span>

#include "base/SpaceGeometry.h"

// Rotation of p by α about the unit axis a through the origin.
Point3 RotateAboutAxis3(const Point3& a, Real cosA, Real sinA, const Point3& p);
// Unsigned angle in [0, pi] at v between the rays towards p1 and p2; 0 for a degenerate ray.
Real AngleAtVertex3(const Point3& p1, const Point3& v, const Point3& p2);
// r.x = area, r.y = perimeter of the closed plane polygon lying anywhere in space.
void PolygonAreaPerimeter3(std::span<const Point3> vertices, Point2& r);
// Foot of the perpendicular from p to the line a-b and its parameter t. False (with foot = p and
// t = squared length of b - a) when a and b are closer than 1e-8.
bool ProjectOntoLine3(const Point3& p, const Point3& a, const Point3& b, Point3& foot, Real& t);
// Splits p into its part along n and the rest; along = 0 and rest = p when n is (nearly) zero.
void SplitAlongAxis3(const Point3& p, const Point3& n, Point3& along, Point3& rest);
// Centre of the circle through a, b, c; code 129 (and a far-away point) when they are collinear.
int16_t Circumcentre3(const Point3& a, const Point3& b, const Point3& c, Point3& m);
// Centre of the sphere inscribed in the tetrahedron p0..p3 and the points where it touches the
// faces (touch[i] on the face opposite p[i]); all outputs are p1 for a flat tetrahedron.
void InscribedSphere3(const std::array<Point3, 4>& p, Point3& centre, std::array<Point3, 4>& touch);
// A random unit vector whose part across the axis has a length s from [s0, s1) (at most 1) and
// whose azimuth about the axis is t from [t0, t1), drawn from the program's generator.
void RandomDirectionAround3(Real s0, Real s1, Real t0, Real t1, const Point3& axis, Point3& w);
// Centre of the sphere through p0..p3; code 143 (and a far-away point) when they are coplanar.
int16_t Circumsphere3(const std::array<Point3, 4>& p, Point3& m);
