#pragma once
// The boxes of a 3-D scene: the box of one entry (margins, a minimum extent, the limit on how
// long one axis may be against the other two) and the scene box that encloses the boxes of all
// visible entries, with the centre, the axis scales and the sight shift derived from it.
#include <cmath>

#include "base/SpaceGeometry.h"
#include "graphcore/Projection.h"

// The corners of an empty box: every box widened by a point takes that point in.
inline const Real kEmptyBoxBound = std::exp(42.0L);
// Extents below this count as none.
inline constexpr Real kMinBoxExtent = 1e-13L;
// An axis may be at most this many times as long as the other two together.
inline constexpr Real kBoxAspectLimit = 3;
// The sight shift of the hidden-line test per unit of x and y extent of the scene box.
inline constexpr Real kSightShiftFactor = 0.001L;

struct SpaceBox {
    Point3 min{kEmptyBoxBound, kEmptyBoxBound, kEmptyBoxBound};
    Point3 max{-kEmptyBoxBound, -kEmptyBoxBound, -kEmptyBoxBound};

    // Nothing has been added yet.
    bool IsEmpty() const { return max.x < min.x; }
    void Add(const Point3& p) { WidenBox3(min, p, max); }
    Point3 Extent() const { return max - min; }
};

// Widens the box by 1 percent of its extent on each side of every axis.
void WidenBoxMargin(Point3& lo, Point3& hi);
// An interval shorter than 1e-13 grows by w at both ends.
void EnsureExtent(Real& lo, Real& hi, Real w);
// EnsureExtent on every axis.
void EnsureExtent3(Point3& lo, Point3& hi, Real w);
// The first of the axes z, y, x that is longer than three times the other two together is
// shortened to that length about its midpoint; false when an axis was shortened.
bool LimitBoxAspect(Point3& lo, Point3& hi);
// Where a point of a fixed box's surface lies: coordinates beyond the box are pinned 1e-13
// outside it, so that the node counts as outside.
Point3 PinOutsideBox(const Point3& p, const Point3& lo, const Point3& hi);

// Takes the new scene box into the projection: false when it is empty or when neither corner
// moved by 1e-13 (taxicab), and then nothing changes. Otherwise an axis without extent gets
// the extent 1, the centre becomes the box's midpoint, the sight shift 0.001 times the x plus
// the y extent, and the axis scales follow.
bool TakeSceneBox(Projection& view, const SpaceBox& box, Real& sightShift);
// The sight shift of the current scene box.
Real SightShiftOf(const Projection& view);
