/*
 * Computes new observer places from the scene centre and the taxicab box size, both copied at
 * construction, so a mover must be built anew when the scene box changes. Each move returns a
 * point and changes nothing; In and Tilt can refuse by returning nothing.
 */
#include "plot3d/ViewerMove.h"
#include "base/GeometryConstants.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr Real kHalfPi = std::numbers::pi_v<Real> / 2;
// Offsets and cosines below this count as zero.
using geometry::kTiny;

} // namespace

ViewerMove::ViewerMove(const Projection& scene, ObserverLimits limits)
    : centre_(scene.BoxCentre), size_(TaxicabDistance3(scene.BoxMax, scene.BoxMin)),
      limits_(std::move(limits)) {}

std::optional<Point3> ViewerMove::In(const Point3& observer) const {
    const Point3 p = Midpoint3(centre_, observer);
    if (limits_.tooNear(p))
        return std::nullopt;
    return p;
}

Point3 ViewerMove::Out(const Point3& observer) const {
    return 2 * observer - centre_;
}

Point3 ViewerMove::FarOut(const Point3& observer) const {
    Point3 v = observer - centre_;
    // An observer on the centre gives no direction to lengthen, so it stays where it is.
    if (!SetLength3(v, kFarOutBoxes * size_))
        return observer;
    return centre_ + v;
}

Point3 ViewerMove::Isometric() const {
    const Real d = kIsometricBoxes * size_;
    return {d, d, d};
}

Point3 ViewerMove::Rotate(const Point3& observer, Real step, bool right, bool aboutAxis) const {
    // Only the sine changes sign with the direction. A right turn by 90 degrees takes the offset
    // (1, 0) to (0, 1).
    const Real s = right ? std::sin(step) : -std::sin(step);
    const Real c = std::cos(step);
    const Point3 pivot = Pivot(aboutAxis);
    const Point3 d = observer - pivot;
    return pivot + Point3{c * d.x - s * d.y, s * d.x + c * d.y, d.z};
}

std::optional<Point3> ViewerMove::Tilt(const Point3& observer, bool up, bool aboutAxis) const {
    const Point3 pivot = Pivot(aboutAxis);
    const Point3 d = observer - pivot;
    const Real r = std::hypot(d.x, d.y);
    if (r < kTiny)
        return std::nullopt;
    const Real phi = TiltedElevation(std::atan(d.z / r), up);
    // The elevation stays inside the open right angle, so the cosine is never 0 in practice;
    // where it is, the observer comes down to the height of the pivot.
    const Real height = std::fabs(std::cos(phi)) < kTiny ? 0 : r * std::tan(phi);
    // Only z changes, so the distance from the pivot changes with the elevation.
    return pivot + Point3{d.x, d.y, height};
}

// In degrees, up takes 30 to 31.5 (2.5 percent of 60) and -10 to -7.75; down takes 30 to 27.75.
// Above the horizon the steps shrink, so climbing never reaches 90.
Real TiltedElevation(Real elevation, bool up) {
    if (up)
        return elevation > 0 ? elevation + kTiltFraction * (kHalfPi - elevation)
                             : elevation + kTiltFraction * kHalfPi;
    return elevation < 0 ? elevation - kTiltFraction * (kHalfPi + elevation)
                         : elevation - kTiltFraction * kHalfPi;
}
