#pragma once
// Clipping in world coordinates: a segment, or the whole line through two points, cut to an
// axis-parallel box before it is mapped to pixels.
#include <array>

#include "base/PlaneGeometry.h"
#include "base/SmallRecords.h"

// A candidate end point of a clipped segment and its parameter t along it (0 at the first
// point, 1 at the second).
struct CutPoint {
    Point2 point;
    Real t = 0;
};

// The candidates of one clipping call, sorted by ascending t. One call inserts at most six
// (the two ends and four edge crossings), so they live in a fixed array.
struct CutPointList {
    std::array<CutPoint, 6> items;
    int count = 0;
};

// Adds a candidate in t order. Without keepAll a t outside [0, 1] is ignored. A candidate
// with the same t as others goes in front of them, except behind a first candidate of the
// same t.
void InsertCutPoint(CutPointList& list, const Point2& point, Real t, bool keepAll);

// Cuts the segment p-q (with extend: the whole line through p and q) to the box, borders
// included. False, with p and q unchanged, when nothing of it lies in the box. A segment that
// only touches the box yields p = q.
bool ClipSegmentToBox(Real xmin, Real xmax, Real ymin, Real ymax, Point2& p, Point2& q,
                      bool extend);
bool ClipSegmentToRect4(const Rect4& box, Point2& p, Point2& q, bool extend);
