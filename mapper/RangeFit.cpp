#include "mapper/RangeFit.h"

#include <cmath>

namespace {

constexpr Real kHalfWidthFactor = 0.53L;
constexpr Real kNoExtent = 1e-13L;

Real Extent(Real lo, Real hi) {
    const Real e = hi - lo;
    return std::abs(e) < kNoExtent ? 1 : e;
}

} // namespace

FitBox ImagesOfCrossings(const Rect4& r, int nx, int ny, const PointMap& map) {
    FitBox box;
    const Real dx = (r.xMax - r.xMin) / nx;
    const Real dy = (r.yMax - r.yMin) / ny;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            Point2 p{r.xMin + i * dx, r.yMin + j * dy};
            if (map(p))
                box.found |= box.Widen(p);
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
