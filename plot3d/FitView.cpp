/*
 * Projects the corners of a box into the view plane, gathers their bounds and turns these into a
 * centre and half sizes.
 */
#include "plot3d/FitView.h"

#include <algorithm>

#include "plot3d/SceneBox.h"

namespace {

constexpr Real kFitMargin = 0.55L;
constexpr Real kFitMinSize = 0.01L;

} // namespace

Rect4 ProjectedBoxBounds(const Projection& view, const Point3& lo, const Point3& hi) {
    // Inverted bounds, so the first projected corner replaces them.
    Rect4 r{kEmptyBoxBound, -kEmptyBoxBound, kEmptyBoxBound, -kEmptyBoxBound};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose x, y and z: corner 5 is (hi.x, lo.y, hi.z).
        const Point3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                       corner & 4 ? hi.z : lo.z};
        const Point2 q = view.ProjectPoint(p);
        r.xMin = std::min(r.xMin, q.x);
        r.xMax = std::max(r.xMax, q.x);
        r.yMin = std::min(r.yMin, q.y);
        r.yMax = std::max(r.yMax, q.y);
    }
    return r;
}

ViewTarget FitTarget(const Projection& view, const Point3& lo, const Point3& hi) {
    const Rect4 r = ProjectedBoxBounds(view, lo, hi);
    // A width of 10 gives a half width of 5.5055; a width of 0 still gives 0.0055.
    return {{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2},
            (kFitMinSize + r.xMax - r.xMin) * kFitMargin,
            (kFitMinSize + r.yMax - r.yMin) * kFitMargin};
}
