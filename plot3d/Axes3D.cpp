/*
 * Derives the ends of the coordinate axes from the scene box and places an axis name a fixed pixel
 * distance beyond the projected positive end.
 */
#include "plot3d/Axes3D.h"

#include <cmath>

namespace {

constexpr Real kAxisOverhang = 1.3L;
constexpr Real kMinHalfAxis = 0.001L;
constexpr Real kNamePixels = 9;
constexpr Real kMinProjectedLength = 1e-8L;

Real PositiveEnd(Real boxMax) {
    const Real e = kAxisOverhang * boxMax;
    return e < kMinHalfAxis ? 1 : e;
}

// The limit is positive here: a minimum of 0 stays 0, while 2 gives 2.6 and so becomes -1.
Real NegativeEnd(Real boxMin) {
    const Real e = kAxisOverhang * boxMin;
    return e > kMinHalfAxis ? -1 : e;
}

} // namespace

AxisEnds ComputeAxisEnds(const Point3& boxMin, const Point3& boxMax) {
    return {{PositiveEnd(boxMax.x), PositiveEnd(boxMax.y), PositiveEnd(boxMax.z)},
            {NegativeEnd(boxMin.x), NegativeEnd(boxMin.y), NegativeEnd(boxMin.z)}};
}

Point3 AxisPoint(int k, Real t) {
    return {k == 0 ? t : 0, k == 1 ? t : 0, k == 2 ? t : 0};
}

bool AxisNameAnchor(const Projection& view, const Point3& positiveEnd, Real pixelWidth,
                    Point3& anchor) {
    const Point2 d = view.ProjectPoint(positiveEnd) - view.ProjectPoint({0, 0, 0});
    const Real length = std::sqrt(d.x * d.x + d.y * d.y);
    // Written negated so that a NaN length is refused too, before the division below.
    if (!(length >= kMinProjectedLength))
        return false;
    // With length 3 and pixelWidth 0.01 the factor is 1 + 0.09 / 3 = 1.03.
    anchor = (1 + kNamePixels * pixelWidth / length) * positiveEnd;
    return true;
}
