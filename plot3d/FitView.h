#pragma once
// Fitting the 2-D view of a 3-D window around the projected scene: the eight corners of a box
// are projected, and the view is centred on their bounds with a margin.
#include "base/SpaceGeometry.h"
#include "framework/frame2d/ViewFrame.h"
#include "graphcore/Projection.h"

// Centre and half sizes the view needs to show the box.
struct ViewTarget {
    Point2 centre;
    Real halfWidth = 0;
    Real halfHeight = 0;
};

// The bounds (xMin, xMax, yMin, yMax) of the projected corners of the box lo..hi.
Rect4 ProjectedBoxBounds(const Projection& view, const Point3& lo, const Point3& hi);
// The view around the projected box: its centre, and 0.55 times the bounds' width and height
// (each plus 0.01) as half sizes.
ViewTarget FitTarget(const Projection& view, const Point3& lo, const Point3& hi);
