#pragma once
// Fitting a view to the image of a grid: the box of the images of the grid's crossings, and
// the centre and half-widths that show it.
#include <functional>

#include "base/PlaneGeometry.h"
#include "base/SmallRecords.h"
#include "plot2d/FitWindow.h"

// The point becomes its image; false where the image is undefined.
using PointMap = std::function<bool(Point2&)>;

// The box of the images of the (nx + 1)(ny + 1) crossings of the rectangle cut into nx by ny
// cells; crossings whose image is undefined or not finite are left out (found stays false when
// none has one).
FitBox ImagesOfCrossings(const Rect4& rectangle, int nx, int ny, const PointMap& map);

struct CentredView {
    Point2 centre;
    Real halfWidth = 0;
    Real halfHeight = 0;
};

// The middle of the box with half-widths 0.53 times its extents; an extent below 1e-13
// counts as 1.
CentredView ViewAroundBox(const Point2& lo, const Point2& hi);
