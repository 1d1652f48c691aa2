// The walk of an integral curve: F(a) = 0, then F(x + h) = F(x) + h/2 (f(x) + f(x + h)).
#include <algorithm>
#include <cmath>
#include <limits>

#include "plot2d/IntegralCurve.h"

namespace {

// x has not yet passed the limit in the direction of the walk.
bool Before(Real x, Real limit, int direction) {
    return direction > 0 ? x < limit : x > limit;
}

// The steps the walk may take: those from where it enters the band around the view to where it
// leaves it, plus the approach from a start outside the band.
std::int64_t StepBound(Real start, Real bandNear, Real bandFar, Real step, int direction) {
    const Real from = direction > 0 ? std::max(start, bandNear) : std::min(start, bandNear);
    const Real inside = std::max<Real>(std::fabs(bandFar - from) / step, 0) + 2;
    const Real bound = std::min<Real>(inside, IntegralWalk::kMaxSteps);
    return std::min(static_cast<std::int64_t>(bound) + IntegralWalk::kApproachSteps,
                    IntegralWalk::kMaxSteps);
}

} // namespace

int IntegralWalk::Run(const IntegralWalkPlan& plan, int direction, IntegralWalkEnd& end) {
    end = {false, {plan.start, 0}};
    const Real width = plan.view.to - plan.view.from;
    if (!(plan.step > 0) || !std::isfinite(plan.step) || !std::isfinite(plan.start) ||
        !std::isfinite(width) || !(width > 0))
        return 0;
    const Real h = direction > 0 ? plan.step : -plan.step;
    const Real rangeEnd = direction > 0 ? plan.range.to : plan.range.from;
    // Beyond one view width past the view no point of this walk can be seen again.
    const Real bandNear = direction > 0 ? plan.view.from - width : plan.view.to + width;
    const Real bandFar = direction > 0 ? plan.view.to + width : plan.view.from - width;
    const Real stop = direction > 0 ? std::min(rangeEnd, bandFar) : std::max(rangeEnd, bandFar);
    const std::int64_t bound = StepBound(plan.start, bandNear, bandFar, plan.step, direction);

    // The integral runs from the start in the walk's direction; a sample without a value is
    // approached from a 64th of the view's width, as the sums approach it from a 64th of their
    // interval.
    const Real endless = std::numeric_limits<Real>::infinity();
    const Real reach = std::max(plan.step, width / 64);
    const SampleSpan span = direction > 0 ? SampleSpan{plan.start, endless, reach}
                                          : SampleSpan{-endless, plan.start, reach};
    Real x = plan.start, y = 0;
    Real f0 = f_.At(x, span);
    bool down = false;
    int key = 0;
    std::int64_t k = 0;
    for (; k < bound && Before(x, stop, direction); ++k) {
        Point2 p{x, y};
        if (x < plan.range.from || x > plan.range.to || !frame_.Visible(p)) {
            if (down)
                sink_.Lift();
            down = false;
        } else {
            sink_.Plot(p, down);
            down = true;
        }
        end.point = {x, y};
        const Real next = x + h;
        if (next == x) // the step is below the spacing of the numbers here
            break;
        const Real f1 = f_.At(next, span);
        y += h * 0.5L * (f0 + f1);
        f0 = f1;
        x = next;
        key = frame_.PollKey();
        if (key == kAbortKey)
            break;
        if (key != 0)
            pendingKey = key;
    }
    sink_.Lift();
    end.atRangeEnd = k > 0 && key != kAbortKey && !Before(x, rangeEnd, direction);
    return key == kAbortKey ? kAbortKey : 0;
}
