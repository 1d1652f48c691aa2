/*
 * Computes the back corners of an arrowhead by scaling the shaft direction and a normal to it.
 */
#include "framework/frame2d/Arrowhead.h"

#include <cmath>

#include "base/GlobalConstants.h"

bool ArrowheadPoints(const Point2& direction, Real length, Real aspect, Real widthRatio, Point2& a,
                     Point2& b) {
    Point2 d = direction;
    Point2 n{-d.y, d.x};
    Real norm = 0;
    if (std::fabs(aspect - 1) < 1e-13L) {
        const Real sq = d.x * d.x + d.y * d.y;
        norm = sq < kNearZero ? 0 : std::sqrt(sq);
    } else {
        // In pixel space y is divided by the aspect, so this factor makes the normal perpendicular
        // there.
        n.y = aspect * aspect * n.y;
        const Real dy = d.y / aspect;
        norm = std::sqrt(d.x * d.x + dy * dy);
    }
    // Negated so that a NaN is refused too.
    if (!(norm >= 1e-13L))
        return false;
    d = (length / norm) * d;
    n = ((0.5L * widthRatio * length) / (aspect * norm)) * n;
    a = n - d;
    b = Point2{-d.x - n.x, -d.y - n.y};
    return true;
}
