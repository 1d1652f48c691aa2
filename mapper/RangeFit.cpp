/*
 * Maps the crossings of a grid column by column and gathers the defined images in one box, from
 * which ViewAroundBox makes a view with a small margin.
 */
#include "mapper/RangeFit.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Half the extent plus 3 % of it on each side: a box from 0 to 10 gives a half-width of 5.3 and a
// view from -0.3 to 10.3.
constexpr Real kHalfWidthFactor = 0.53L;
constexpr Real kNoExtent = 1e-13L;

Real Extent(Real lo, Real hi) {
    const Real e = hi - lo;
    return std::abs(e) < kNoExtent ? 1 : e;
}

} // namespace

FitBox ImagesOfCrossings(const Rect4& r, int nx, int ny, const PointsMap& map) {
    FitBox box;
    if (ny < 0)
        return box;
    const Real dx = (r.xMax - r.xMin) / nx;
    const Real dy = (r.yMax - r.yMin) / ny;
    const auto rows = static_cast<std::size_t>(ny) + 1;
    std::vector<Point2> column(rows);
    // One column's points and flags are reused for each i, so the map must set every flag anew.
    const auto defined = std::make_unique<bool[]>(rows);
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j)
            column[static_cast<std::size_t>(j)] = {r.xMin + i * dx, r.yMin + j * dy};
        map(column, {defined.get(), rows});
        for (std::size_t j = 0; j < rows; ++j)
            if (defined[j])
                box.found |= box.Widen(column[j]);
    }
    return box;
}

CentredView ViewAroundBox(const Point2& lo, const Point2& hi) {
    CentredView view;
    Midpoint2(view.centre, lo, hi);
    view.halfWidth = kHalfWidthFactor * Extent(lo.x, hi.x);
    view.halfHeight = kHalfWidthFactor * Extent(lo.y, hi.y);
    return view;
}
