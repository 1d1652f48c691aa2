#pragma once
// The moves of a 3-D window's observer as plain geometry on the scene box: halfway in, twice as
// far out, very far out along the same line of sight, the isometric place, a turn about the
// vertical through the scene centre and a tilt up or down. The window applies the results
// (ViewerCommands3D.cpp).
#include <optional>

#include "base/SpaceGeometry.h"
#include "graphcore/Projection.h"
#include "plot3d/Observer.h"

// "Weit hinaus" puts the observer this many taxicab box sizes from the centre.
inline constexpr Real kFarOutBoxes = 1000;
// "Isometrisch" puts the observer at (d, d, d) with d this many taxicab box sizes.
inline constexpr Real kIsometricBoxes = 8000;
// A tilt moves the elevation by this fraction of the rest to the zenith (or nadir), or of a
// right angle while it climbs from below the horizon (or falls from above it).
inline constexpr Real kTiltFraction = 0.025L;

class ViewerMove {
public:
    // The scene's box and centre; the limits say which observers are too near or too far.
    ViewerMove(const Projection& scene, ObserverLimits limits);

    // Halfway to the scene centre; nothing when that point is too near.
    std::optional<Point3> In(const Point3& observer) const;
    // Twice as far from the centre along the same line (kept in range by the observer clamp).
    Point3 Out(const Point3& observer) const;
    // At kFarOutBoxes box sizes from the centre along the same line; unchanged when the
    // observer stands on the centre.
    Point3 FarOut(const Point3& observer) const;
    // (d, d, d) with d = kIsometricBoxes box sizes, in world coordinates.
    Point3 Isometric() const;
    // Turned by the step (right: counter-clockwise seen from above; left: the other way) about
    // the vertical through the centre, or about the z-axis when aboutAxis is set.
    Point3 Rotate(const Point3& observer, Real step, bool right, bool aboutAxis) const;
    // Raised (up) or lowered along its vertical line so that its elevation seen from the
    // centre (from the origin with aboutAxis) changes by one step; nothing when the observer
    // stands straight above or below that point.
    std::optional<Point3> Tilt(const Point3& observer, bool up, bool aboutAxis) const;

private:
    Point3 Pivot(bool aboutAxis) const { return aboutAxis ? Point3{0, 0, 0} : centre_; }

    Point3 centre_;
    Real size_;
    ObserverLimits limits_;
};

// The elevation after one tilt step: up climbs a fixed 2.25 degrees below the horizon and
// 2.5 percent of the rest to the zenith above it; down mirrors that.
Real TiltedElevation(Real elevation, bool up);
