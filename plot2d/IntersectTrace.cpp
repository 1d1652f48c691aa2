#include "plot2d/IntersectTrace.h"

#include <cmath>
#include <vector>

#include "base/GeometryConstants.h"
#include "graphcore/PlotWin.h"
#include "plot2d/SearchRun.h"
#include "plot2d/SubintervalSearch.h"

namespace {

using geometry::kHalfPi;
using geometry::kPi;

constexpr int kStepsPerComponent = kSubintervalCount;
constexpr int kMostHalvings = 101;
constexpr Real kHit = 1e-16L;     // F this small: the point lies on f
constexpr Real kNotAZero = 1e-5L; // F this large where the sign changes: a pole, not f
constexpr unsigned kSlotX = 24;
constexpr unsigned kSlotY = 25;

// F at the point of the plane; false where it has no finite value.
bool ValueAt(TPlotWin& w, ExprNode* tree, const Point3& p, Real& value) {
    w.SetVar(kSlotX, p.x);
    w.SetVar(kSlotY, p.y);
    if (!tree || !w.Evaluate(tree) || !std::isfinite(tree->value.re))
        return false;
    value = tree->value.re;
    return true;
}

// The point of g reached from `from` after the parameter length along it.
bool Advance(TPlotWin& w, int g, PlotSubRec& work, const Point3& from, Real length, Point3& to) {
    work.start = from;
    work.startTime = 0;
    work.recordEnd = 0;
    Real t = length;
    return w.TrajectoryEndPoint(g, work, to, t, false) == 0 && std::isfinite(to.x) &&
           std::isfinite(to.y);
}

// One step along g from `from`: the point where F changes sign, narrowed by halving the step.
// `end` receives the end of the whole step (or `from` when the curve cannot be followed).
bool CrossingOnStep(TPlotWin& w, int g, PlotSubRec work, ExprNode* f, const Point3& from, Real step,
                    Real tolerance, Point3& end, Point3& at) {
    end = from;
    Real f0 = 0, f1 = 0;
    if (!ValueAt(w, f, from, f0) || !Advance(w, g, work, from, step, end) ||
        !ValueAt(w, f, end, f1))
        return false;
    if (std::fabs(f1) < kHit) {
        at = end;
        return true;
    }
    // A start on f was the end of the step before, where that crossing was found.
    const bool positive = f0 > 0;
    if (std::fabs(f0) < kHit || (f1 > 0) == positive)
        return false;
    at = from;
    Real length = step;
    for (int k = 0; k < kMostHalvings && std::fabs(length) >= tolerance; ++k) {
        length *= 0.5L;
        Point3 p;
        Real value = 0;
        if (!Advance(w, g, work, at, length, p) || !ValueAt(w, f, p, value))
            return false;
        if ((value > 0) == positive)
            at = p;
    }
    Real value = 0;
    return ValueAt(w, f, at, value) && std::fabs(value) <= kNotAZero;
}

// The unsigned angle between the two curves' normals, folded to 0..pi/2.
Real GradientAngle(TPlotWin& w, const CrossingGraph& f, const CrossingGraph& g, const Point3& p) {
    Real fx = 0, fy = 0, gx = 0, gy = 0;
    if (!ValueAt(w, f.implicitDX, p, fx) || !ValueAt(w, f.implicitDY, p, fy) ||
        !ValueAt(w, g.implicitDX, p, gx) || !ValueAt(w, g.implicitDY, p, gy))
        return std::numeric_limits<Real>::quiet_NaN();
    const Real angle = AngleBetween({fx, fy}, {gx, gy});
    return angle > kHalfPi ? kPi - angle : angle;
}

// g's traced components (its attached items that are not term items), by position.
std::vector<const PlotSubRec*> TracedComponents(const PlotItem& g) {
    std::vector<const PlotSubRec*> components;
    for (const PlotSubRec& item : g.attached)
        if (!item.IsTermItem())
            components.push_back(&item);
    return components;
}

void BeginComponent(TraceWalk& walk, const PlotSubRec& component) {
    walk.start = component.start;
    walk.step = (component.endTime - component.startTime) * kSubintervalFactor;
    walk.started = true;
}

} // namespace

int FindNextTracedCrossing(TPlotWin& w, int gEntry, const CrossingGraph& f, const CrossingGraph& g,
                           Real tolerance, TraceWalk& walk, std::int16_t& subinterval,
                           Crossing& out) {
    const std::vector<const PlotSubRec*> components = TracedComponents(w.Inventory[gEntry]);
    const int count = static_cast<int>(components.size());
    if (count == 0 || f.kind != CrossingKind::Implicit || g.kind != CrossingKind::Implicit)
        return kCrossingNotFound;
    // The list may have been traced anew since the last walk: the walk starts over.
    if (!walk.started || walk.component >= count || !std::isfinite(walk.step)) {
        walk.component = walk.component < count ? walk.component : 0;
        BeginComponent(walk, *components[static_cast<std::size_t>(walk.component)]);
        subinterval = 0;
    }
    const TFuncWin::SavedVariables saved(w);
    int code = kCrossingNotFound;
    for (int examined = 0; examined < count * kStepsPerComponent; ++examined) {
        if (SearchStopped(w)) {
            code = kCrossingStopped;
            break;
        }
        const PlotSubRec& component = *components[static_cast<std::size_t>(walk.component)];
        Point3 end, at;
        const bool found = CrossingOnStep(w, gEntry, component, f.implicit, walk.start, walk.step,
                                          tolerance, end, at);
        walk.start = end;
        if (++subinterval >= kStepsPerComponent) {
            subinterval = 0;
            walk.component = (walk.component + 1) % count;
            BeginComponent(walk, *components[static_cast<std::size_t>(walk.component)]);
        }
        if (found) {
            out = {{at.x, at.y}, GradientAngle(w, f, g, at), 0};
            code = kCrossingFound;
            break;
        }
    }
    return code;
}
