/*
 * Finds the angles and distances under which a box is seen from a centre point. Both functions
 * first decide on which sides of the box the centre lies, then pick the corners or edges that
 * bound the range. Distances stay squared until the end of RadiusRange, which leaves the choice
 * for outside centres to OutsideSquares.
 */
#include "framework/frame2d/PolarRange.h"

#include <cmath>
#include <numbers>

#include "base/ComplexArg.h"
#include "base/GeometryConstants.h"
#include "base/GlobalConstants.h"

namespace {

using geometry::kTwoPi;

// Squared offsets from the centre to the left, right, top and bottom sides; one horizontal plus
// one vertical term is the squared distance of a corner.
struct Squares {
    Real l, r, t, b;
};

// Squared least and largest distance for a centre beside the box (not inside it).
void OutsideSquares(const Squares& s, bool left, bool right, bool above, bool below, bool upper,
                    bool leftHalf, Real& mn, Real& mx) {
    if (left) {
        if (above) {
            // For centre (0, 0) and a box with x from 1 to 2 and y from -2 to -1, mn is 1 + 1 = 2
            // and mx is 4 + 4 = 8.
            mn = s.l + s.t;
            mx = s.r + s.b;
        } else if (below) {
            mn = s.l + s.b;
            mx = s.r + s.t;
        } else {
            // With the centre level with the box, the nearest point lies straight across on the
            // left side, so no vertical term enters.
            mn = s.l;
            mx = upper ? s.r + s.b : s.r + s.t;
        }
    } else if (right) {
        if (below) {
            mn = s.r + s.b;
            mx = s.l + s.t;
        } else if (above) {
            mn = s.r + s.t;
            mx = s.l + s.b;
        } else {
            mn = s.r;
            mx = upper ? s.l + s.b : s.l + s.t;
        }
    } else if (above) {
        mn = s.t;
        mx = leftHalf ? s.r + s.b : s.l + s.b;
    } else {
        mn = s.b;
        mx = leftHalf ? s.r + s.t : s.l + s.t;
    }
}

} // namespace

bool VisibleAngleRange(const Rect4& box, const Point2& c, Real& amin, Real& amax) {
    amin = 0;
    amax = kTwoPi;
    const bool left = box.xMin > c.x, right = c.x > box.xMax;
    const bool below = box.yMin > c.y, above = c.y > box.yMax;
    // The comparisons are strict, so a centre on the border counts as inside and keeps the full
    // turn.
    if (!left && !right && !below && !above)
        return true;
    const Real tl = ArgOf(box.xMin - c.x, box.yMax - c.y),
               tr = ArgOf(box.xMax - c.x, box.yMax - c.y);
    const Real bl = ArgOf(box.xMin - c.x, box.yMin - c.y),
               br = ArgOf(box.xMax - c.x, box.yMin - c.y);
    // For a box with x from 1 to 2 and y from -2 to -1 seen from (0, 0), the directions to (1, -2)
    // and (2, -1) enclose those to the other two corners.
    if (left && above) {
        amin = bl;
        amax = tr;
    } else if (left && below) {
        amin = br;
        amax = tl;
    } else if (left) {
        amin = bl;
        amax = tl;
    } else if (right && above) {
        amin = tl;
        amax = br;
    } else if (right && below) {
        amin = tr;
        amax = bl;
    } else if (right) {
        amin = tr;
        amax = br + kTwoPi;
    } else if (below) {
        amin = br;
        amax = bl;
    } else {
        amin = tl;
        amax = tr;
    }
    return false;
}

bool RadiusRange(const Rect4& box, const Point2& c, const Point2& viewCentre, Real& rmin,
                 Real& rmax) {
    const Real dl = box.xMin - c.x, dr = box.xMax - c.x, dt = box.yMax - c.y, db = box.yMin - c.y;
    const Squares s{dl * dl, dr * dr, dt * dt, db * db};
    // The far corner is chosen by the side of viewCentre on which c lies, which is the farthest
    // one when the box is centred on viewCentre.
    const bool upper = c.y > viewCentre.y;
    const bool leftHalf = viewCentre.x > c.x;
    const bool left = dl > 0, right = dr < 0, above = dt<0, below = db> 0;
    Real mn = 0, mx = 0;
    if (left || right || above || below) {
        OutsideSquares(s, left, right, above, below, upper, leftHalf, mn, mx);
    } else if (upper) {
        mx = leftHalf ? s.r + s.b : s.l + s.b;
    } else {
        mx = leftHalf ? s.r + s.t : s.l + s.t;
    }
    rmin = std::sqrt(mn);
    rmax = std::sqrt(mx);
    return rmin < kNearZero;
}
