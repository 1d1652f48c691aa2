#include "framework/frame2d/AxisScale.h"

#include <cmath>

namespace {

constexpr Real kIndexLimit = 2147483647.0L;

// Grows the interval tenfold while more than maxIntervals of it span the full size; true when
// it grew. The count is recomputed from the interval, so a tiny or denormal interval whose
// count is infinite still ends.
bool GrowInterval(Real& interval, Real fullSize, int maxIntervals) {
    if (!(interval > 0) || !std::isfinite(interval))
        interval = 1;
    bool grew = false;
    Real count = fullSize / interval;
    while (count > maxIntervals && std::isfinite(interval)) {
        interval *= 10;
        count = fullSize / interval;
        grew = true;
    }
    return grew;
}

void RaiseDecimals(std::int16_t& code, Real interval, int frequency) {
    int d = code % 10;
    while (std::pow(10.0L, -d) > frequency * interval && d < 4)
        ++d;
    code = static_cast<std::int16_t>(code >= 10 ? d + 10 : d);
}

// trunc(value / interval) for both ends; false when either leaves the int range.
bool LatticeIndices(Real low, Real high, Real interval, std::int32_t& first, std::int32_t& last) {
    const Real a = low / interval;
    const Real b = high / interval;
    if (!std::isfinite(interval) || !(std::fabs(a) < kIndexLimit) || !(std::fabs(b) < kIndexLimit))
        return false;
    first = static_cast<std::int32_t>(std::trunc(a));
    last = static_cast<std::int32_t>(std::trunc(b));
    return true;
}

} // namespace

int PrepareAxisScale(AxisSettings& settings, const ViewFrame& view, LatticeRange& range) {
    AxisPair<Real>& iv = settings.tickInterval;
    const int maxIntervals = settings.maxIntervals < 1 ? 1 : settings.maxIntervals;
    const Real width = 2 * view.halfWidth;
    const Real height = 2 * view.halfHeight;
    int result = 0;
    if (GrowInterval(iv.x, width, maxIntervals))
        result = kScaleIntervalGrew;
    if (GrowInterval(iv.y, height, maxIntervals))
        result = kScaleIntervalGrew;
    if (settings.ticksShown) {
        if (iv.x > width)
            iv.x /= 2;
        if (iv.y > height)
            iv.y /= 2;
    }
    if (settings.scaleFlags & kScaleNumbersX)
        RaiseDecimals(settings.decimals.x, iv.x, LabelStep(settings.labelFrequency.x));
    if (settings.scaleFlags & kScaleNumbersY)
        RaiseDecimals(settings.decimals.y, iv.y, LabelStep(settings.labelFrequency.y));
    const Rect4& box = view.viewBox;
    range.xValid = LatticeIndices(box.xMin, box.xMax, iv.x, range.i0, range.i1);
    range.yValid = LatticeIndices(box.yMin, box.yMax, iv.y, range.j0, range.j1);
    if (!range.xValid || !range.yValid) {
        settings.ticksShown = false;
        result = kScaleIndexOverflow;
    }
    return result;
}
