#pragma once
// The coordinate axes of the 3-D window as geometry: where each half-axis ends, following the
// scene box, and where an axis name stands beyond the positive end.
#include "base/SpaceGeometry.h"
#include "graphcore/Projection.h"

// The positive and the negative end of each axis (x, y, z).
struct AxisEnds {
    Point3 positive{1, 1, 1};
    Point3 negative{-1, -1, -1};
    friend bool operator==(const AxisEnds&, const AxisEnds&) = default;
};

// 1.3 times the scene box on each side of the origin; a positive end below 0.001 becomes 1 and
// a negative end above 0.001 becomes -1, so a box with minimum 0 has no negative half-axis.
AxisEnds ComputeAxisEnds(const Point3& boxMin, const Point3& boxMax);
// The point of axis k (0 x, 1 y, 2 z) at the coordinate t.
Point3 AxisPoint(int k, Real t);
// The name's anchor about nine pixels (of pixelWidth world units) beyond the projected positive
// end P along the projected axis: P times 1 + 9 pixelWidth / l, l the projected length of the
// half-axis. False when that length is about 0 (the axis points at the observer).
bool AxisNameAnchor(const Projection& view, const Point3& positiveEnd, Real pixelWidth,
                    Point3& anchor);
