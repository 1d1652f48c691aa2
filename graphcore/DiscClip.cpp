#include "graphcore/DiscClip.h"

#include <cmath>

namespace {

// Ends this little outside the circle count as on it and stay.
constexpr Real kEndSlack = 0.001L;
// A line this close to the radius touches the circle.
constexpr Real kTouching = 1e-16L;

} // namespace

int ClipSegmentToDisc(const Point2& centre, Real radius, Point2& a, Point2& b, bool both) {
    Point2 foot;
    Real t = 0;
    if (!ProjectOntoLine2(centre, a, b, foot, t))
        return kDiscMissed;
    const Real d = std::hypot(centre.x - foot.x, centre.y - foot.y);
    if (std::fabs(d - radius) < kTouching) {
        a = foot;
        b = foot;
        return kDiscTouching;
    }
    if (d > radius)
        return kDiscMissed;
    const Real halfChord = std::sqrt(radius * radius - d * d);
    Point2 w = b - a;
    SetLength2(w, halfChord);
    const Point2 nearA = foot - w, nearB = foot + w;
    if (both) {
        a = nearA;
        b = nearB;
        return kDiscClipped;
    }
    // The chord in the segment's parameter (0 at a, 1 at b): a segment beside it misses.
    const Real span = halfChord / std::hypot(b.x - a.x, b.y - a.y);
    if (t + span < 0 || t - span > 1)
        return kDiscMissed;
    const Real outside = radius + kEndSlack;
    if (std::hypot(a.x - centre.x, a.y - centre.y) > outside)
        a = nearA;
    if (std::hypot(b.x - centre.x, b.y - centre.y) > outside)
        b = nearB;
    return kDiscClipped;
}
