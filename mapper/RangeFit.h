#pragma once
// Fitting a view to the image of a grid: the box of the images of the grid's crossings, and
// the centre and half-widths that show it.
#include <functional>
#include <span>

#include "base/PlaneGeometry.h"
#include "base/SmallRecords.h"
#include "plot2d/FitWindow.h"

// The points become their images, in order; defined[j] tells whether point j has one.
using PointsMap = std::function<void(std::span<Point2> points, std::span<bool> defined)>;

// The box of the images of the (nx + 1)(ny + 1) crossings of the rectangle cut into nx by ny
// cells, mapped a column (x fixed) at a time from the left, each from the bottom; crossings
// whose image is undefined or not finite are left out (found stays false when none has one).
FitBox ImagesOfCrossings(const Rect4& rectangle, int nx, int ny, const PointsMap& map);

struct CentredView {
    Point2 centre;
    Real halfWidth = 0;
    Real halfHeight = 0;
};

// The middle of the box with half-widths 0.53 times its extents; an extent below 1e-13
// counts as 1.
CentredView ViewAroundBox(const Point2& lo, const Point2& hi);
