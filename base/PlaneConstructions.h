#pragma once
// Constructions of plane geometry: centroids, polygon measures, circumcentre and the
// intersections of a line or circle with a circle.
#include <cstdint>
#include <span>

#include "base/PlaneGeometry.h"

// Rotates p about the centre c; rot holds (cos α, sin α).
void RotateAboutPoint2(const Point2& c, const Point2& rot, Point2& p);
// Mean of the points; the origin for none.
void Centroid2(Point2& m, std::span<const Point2> points);
// Centroid of the polygon's area; vertex 0 when the area is (nearly) zero, the origin for none.
void PolygonCentroid2(Point2& m, std::span<const Point2> vertices);
// r.x = area, r.y = perimeter of the closed polygon (the last vertex joins vertex 0).
void PolygonAreaPerimeter2(std::span<const Point2> vertices, Point2& r);
// ProjectOntoLine2, then d1 = distance p-foot and d2 = distance a-foot.
// False with nothing written when a and b coincide.
bool FootAndDistances2(const Point2& p, const Point2& a, const Point2& b, Point2& foot, Real& d1,
                       Real& d2, Real& t);

// Intersections of the line through a (t = 0) and b (t = 1) with the circle around c of radius r.
// Codes: 30 no intersection (or a = b); touching in q0 = q1 before a 1, on the segment 2,
// beyond b 33; crossing with q0 at t2 > q1 at t1: both before a 3, both beyond b 67, segment
// inside the circle 35, only q1 on the segment 4, only q0 on it 5, both on it 6.
int16_t SegmentCircleIntersection2(const Point2& a, const Point2& b, const Point2& c, Real r,
                                   Point2& q0, Point2& q1);
// Intersections of two circles, each given by its centre and a point on it.
// Codes: 1 they touch (in q0 = q1), 2 they do not meet (or share their centre), 3 to 6 they
// cross in q0 and q1.
int16_t CircleCircleIntersection2(const Point2& c1, const Point2& s1, const Point2& c2,
                                  const Point2& s2, Point2& q0, Point2& q1);
// Centre of the circle through a, b and c; (e^42, e^42) and false for collinear points.
bool Circumcentre2(const Point2& a, const Point2& b, const Point2& c, Point2& m);
