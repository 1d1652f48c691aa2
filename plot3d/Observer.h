#pragma once
// The observer of a 3-D scene: the view axis from the scene centre to the observer with the
// coefficients of the central projection, the way back from the image plane into space, and
// the rule that keeps the observer at a usable distance from the scene box.
#include <functional>

#include "base/SpaceGeometry.h"
#include "graphcore/Projection.h"

// The view axis (scaled in the cubic view) and the projection coefficients from observer,
// scene centre and cubic flag.
void ComputeViewGeometry(Projection& view);
// The observer in the coordinates of the cubic view: (observer - centre) * scale.
void RefreshScaledObserver(Projection& view);
// The point of the image plane (through the scene centre, perpendicular to the view axis)
// that projects to (u, v); the cubic view is not undone.
Point3 UnprojectPoint(const Projection& view, Real u, Real v);

// The two limits of the observer's place: too near (over the scene box's x-y rectangle) and
// too far (beyond the viewer limit).
struct ObserverLimits {
    std::function<bool(const Point3&)> tooNear;
    std::function<bool(const Point3&)> tooFar;
};

// Brings the observer back between the limits: halved towards the origin while too far, then
// doubled away from it while too near. Where that cannot succeed (the origin itself too far
// from a small scene, or an observer straight above the origin inside the x-y rectangle) the
// observer is placed on its line of sight from the scene centre, or on the default one, at a
// few box sizes from the centre. True when the observer changed.
bool ClampObserverDistance(Projection& view, const ObserverLimits& limits);
