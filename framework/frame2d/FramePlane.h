#pragma once
// A plane a·x + b·y + c·z = d with (a, b, c) of length 1, kept by the 2-D frame for the 3-D
// windows' hidden-line tests, and the side and intersection tests against it.
#include <cstdint>

#include "base/SpaceGeometry.h"

struct PlaneRecord {
    Real a = 0;
    Real b = 0;
    Real c = 0;
    Real d = 0;
};

// a·x + b·y + c·z - d: zero on the plane; its sign tells the side, its size the distance.
Real PlaneRecordValue(const PlaneRecord& r, Real x, Real y, Real z);

// Where the segment p-q meets the plane: 17 parallel and in the plane, 26 parallel beside it,
// else -1 before p, 0 at p, 1 inside, 2 at q, 3 beyond q (within the tolerance e); point and
// t are set for the non-parallel cases.
std::int32_t SegmentPlaneIntersection(const PlaneRecord& r, const Point3& p, const Point3& q,
                                      Point3& point, Real& t, Real e);

struct FramePlane {
    Point3 normal{0, 0, 1};
    Real offset = 0;

    // The plane through the three points; false, plane unchanged, when they are collinear.
    bool SetPlane(const Point3& p1, const Point3& p2, const Point3& p3);
    // Normalises the record in place and stores it; false when (a, b, c) is shorter than 1e-16.
    bool SetPlaneFromCoefficients(PlaneRecord& r);
    Real PlaneValue(Real x, Real y, Real z) const;
};
