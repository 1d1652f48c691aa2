/*
 * Drives a host through repeated attempts to find, accept and trace start points, and sets up the
 * box and tangent selectors for such a search. RunFamily calls the attempt loop for each family
 * member, and the loop's last key decides whether another member follows. The counts add up over
 * all members in one shared result.
 */
#include "graphcore/ComponentSearch.h"

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Projection.h"

namespace {

using type_code::kIntersectionCurve;
constexpr std::int16_t kNoIndex = -1;

// The attempts of one family member.
int SearchMember(ComponentSearchHost& host, const ComponentSearchPlan& plan,
                 ComponentSearchResult& result) {
    // With mostAttempts 0 the limit is 0 and only the abort key ends the loop, hence the demand
    // for polled keys.
    const bool continuous = plan.continuous && plan.pollKeys;
    int key = 0;
    const int limit = continuous ? plan.mostAttempts : kComponentSearchAttempts;
    for (int attempts = 0; (limit <= 0 || attempts < limit) && key != kAbortKey;) {
        ++attempts;
        ++result.attempts;
        Point3 q;
        // Accept first: it may move q onto the curve, where the drawn test must look.
        if (host.FindStart(q) && host.Accept(q) && !host.Drawn(q)) {
            key = host.Trace(q);
            ++result.traced;
        }
        // An abort key returned by Trace must not be overwritten by a poll that yields 0, or the
        // search would go on.
        if (plan.pollKeys && key != kAbortKey)
            key = host.PollKey();
    }
    return key;
}

} // namespace

ComponentSearchResult SearchComponents(ComponentSearchHost& host, const ComponentSearchPlan& plan) {
    ComponentSearchResult result;
    result.key = RunFamily(
        plan.family, [&](Real value) { host.SetFamilyParameter(value); },
        [&](int) { return SearchMember(host, plan, result); });
    return result;
}

TraceFrame TraceFrameFor(std::uint16_t type, const TraceWindow& window, const Point3& boxMin,
                         const Point3& boxMax) {
    TraceFrame f;
    f.min = boxMin;
    f.size = boxMax - boxMin;
    if (type != kIntersectionCurve) {
        switch (window.projectionMode) {
        case kProjectXY: // looking along z
            f.selectors = {13, 4, kNoIndex};
            // The box becomes flat at the level: with levelValue 2, a z range from -5 to 5 turns
            // into min.z 2 and size.z 0.
            f.min.z = window.levelValue;
            f.size.z = 0;
            break;
        case kProjectZX: // looking along y
            f.selectors = {6, kNoIndex, 12};
            f.min.y = window.levelValue;
            f.size.y = 0;
            break;
        case kProjectYZ: // looking along x
            f.selectors = {kNoIndex, 14, 5};
            f.min.x = window.levelValue;
            f.size.x = 0;
            break;
        default: break;
        }
    }
    // Replaces only the box; the selectors chosen above stay in force.
    if (window.dimension == kDimension2D) {
        f.min = {window.viewMin.x, window.viewMin.y, 0};
        f.size = {window.viewMax.x - window.viewMin.x, window.viewMax.y - window.viewMin.y, 0};
    }
    return f;
}
