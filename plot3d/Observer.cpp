#include "plot3d/Observer.h"

#include <algorithm>
#include <cmath>

namespace {

// More halvings or doublings than this never bring a usable observer; the fallback takes over.
constexpr int kMaxScalingSteps = 256;
// The fallback observer lies this many taxicab box sizes beyond the box in x or y.
constexpr Real kFallbackBoxes = 3;
// A line of sight steeper than this (horizontal part of a unit vector) is not kept.
constexpr Real kMinHorizontal = 0.1L;
const Point3 kDefaultDirection{60, 80, 60};

Point3 Scaled(const Point3& p, const Point3& s) {
    return {p.x * s.x, p.y * s.y, p.z * s.z};
}

bool IsFinite3(const Point3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Usable(const Point3& p, const ObserverLimits& limits) {
    return IsFinite3(p) && !limits.tooFar(p) && !limits.tooNear(p);
}

// Scales the observer about the origin by f while the test holds, at most kMaxScalingSteps
// times.
void ScaleWhile(Point3& p, Real f, const std::function<bool(const Point3&)>& test) {
    for (int i = 0; i < kMaxScalingSteps && test(p); ++i)
        p = f * p;
}

// On the current line of sight from the centre, or on the default one when the current one is
// (nearly) vertical, far enough out in x or y to leave the box's x-y rectangle.
Point3 FittedObserver(const Projection& view) {
    Point3 dir = view.Observer - view.BoxCentre;
    if (!Normalize3(dir) || !IsFinite3(dir) ||
        std::max(std::fabs(dir.x), std::fabs(dir.y)) < kMinHorizontal) {
        dir = kDefaultDirection;
        Normalize3(dir);
    }
    const Real size = TaxicabDistance3(view.BoxMax, view.BoxMin);
    const Real distance = kFallbackBoxes * size / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return view.BoxCentre + distance * dir;
}

} // namespace

void ComputeViewGeometry(Projection& view) {
    Point3 d = view.Observer - view.BoxCentre;
    if (view.Cubic)
        d = Scaled(d, view.AxisScale);
    view.SetViewVector(d);
}

void RefreshScaledObserver(Projection& view) {
    view.CubicObserver = view.Observer;
    view.CentreAndScale(view.CubicObserver);
}

Point3 UnprojectPoint(const Projection& view, Real u, Real v) {
    const Point3& d = view.ViewVector;
    const Real r = view.ViewLength;
    const Real k = view.InverseLengths;
    return view.BoxCentre + Point3{k * (-d.y * u * r - d.x * v * d.z),
                                   k * (d.x * u * r - d.y * v * d.z),
                                   k * v * view.ViewLengthXYSquared};
}

bool ClampObserverDistance(Projection& view, const ObserverLimits& limits) {
    const Point3 before = view.Observer;
    Point3 p = before;
    ScaleWhile(p, 0.5L, limits.tooFar);
    ScaleWhile(p, 2, limits.tooNear);
    if (!Usable(p, limits))
        p = FittedObserver(view);
    view.Observer = p;
    return !(p == before);
}
