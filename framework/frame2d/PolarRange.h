#pragma once
// Under which polar angles and at which distances a box is seen from a point: the ranges that
// the polar sector grid draws its arcs and rays in.
#include "base/PlaneGeometry.h"
#include "base/SmallRecords.h"

// The angles of the box seen from the centre, in radians: 0 to 2 pi and true when the centre
// lies in the box or on its edge; else the range between the two outermost corners and false.
bool VisibleAngleRange(const Rect4& box, const Point2& centre, Real& amin, Real& amax);

// The least and largest distance of the box from the centre (the largest by the far corner on
// the side of the view centre); true when the least distance is below 1e-16.
bool RadiusRange(const Rect4& box, const Point2& centre, const Point2& viewCentre, Real& rmin,
                 Real& rmax);
