/*
 * Maps model points to a 2-D plane, either by picking two coordinates or by a central perspective
 * from an observer. SetViewVector stores the factors that ProjectPoint multiplies by, so it has to
 * run first: the ratios start at 0 and would send every point to the origin. With Cubic set, the
 * point also passes through CentreAndScale, which relies on BoxCentre and on the factors from
 * ComputeBoxScales being up to date.
 */
#include "graphcore/Projection.h"

#include <cmath>

void Projection::SetViewVector(const Point3& n) {
    ViewVector = n;
    ViewLengthXYSquared = n.x * n.x + n.y * n.y;
    ViewLengthXY = std::sqrt(ViewLengthXYSquared);
    ViewLength = std::sqrt(ViewLengthXYSquared + n.z * n.z);
    if (ViewLengthXY > 0) {
        // For n = (3, 4, 12) the lengths are |n_xy| = 5 and |n| = 13, giving RatioX = 169 / 5 =
        // 33.8, RatioY = 2.6 and InverseLengths = 1 / 65.
        RatioX = ViewLength * ViewLength / ViewLengthXY;
        RatioY = ViewLength / ViewLengthXY;
        InverseLengths = 1 / (ViewLength * ViewLengthXY);
    } else {
        RatioX = RatioY = InverseLengths = 0;
    }
}

void Projection::CentreAndScale(Point3& p) const {
    p = {(p.x - BoxCentre.x) * AxisScale.x, (p.y - BoxCentre.y) * AxisScale.y,
         (p.z - BoxCentre.z) * AxisScale.z};
}

namespace {

Real InverseExtent(Real lo, Real hi) {
    const Real extent = hi - lo;
    // An infinite or NaN extent also falls back to 1, so that the scale stays finite and not zero.
    return extent != 0 && std::isfinite(extent) ? 1 / extent : 1;
}

} // namespace

void Projection::ComputeBoxScales() {
    AxisScale = {InverseExtent(BoxMin.x, BoxMax.x), InverseExtent(BoxMin.y, BoxMax.y),
                 InverseExtent(BoxMin.z, BoxMax.z)};
}

Point2 Projection::ProjectPoint(Point3 p) const {
    const Point3* eye = &Observer;
    if (Cubic) {
        // p is a by-value copy, so normalising it leaves the caller's point alone.
        CentreAndScale(p);
        eye = &CubicObserver;
    }
    const Point3 d = *eye - p;
    const Point3& n = ViewVector;
    const Real depth = Dot3(n, d);
    const Real f = std::fabs(depth) < kMinDepth ? 1 / kMinDepth : 1 / depth;
    return {(n.y * d.x - n.x * d.y) * RatioX * f,
            (n.x * (n.z * d.x - n.x * d.z) + n.y * (n.z * d.y - n.y * d.z)) * RatioY * f};
}

PixelPoint Projection::ProjectToPixel(const Point3& p, const ViewFrame& view) const {
    const Point2 q = ProjectPoint(p);
    PixelPoint pixel;
    // Only x marks a miss, so test it before using the pixel.
    if (!view.WorldToPixel(q.x, q.y, pixel))
        pixel.x = -1;
    return pixel;
}

void Projection::TransformPoint(const Point3& p, Point2& q, Real t) const {
    switch (ProjectionMode) {
    case kProjectXY: q = {p.x, p.y}; break;
    case kProjectZX: q = {p.z, p.x}; break;
    case kProjectYZ: q = {p.y, p.z}; break;
    case kProjectCentral: q = ProjectPoint(p); break;
    case kProjectTimeX: q = {t, p.x}; break;
    case kProjectTimeY: q = {t, p.y}; break;
    case kProjectTimeSecond: q = {t, Dimension == kDimension3D ? p.z : p.x}; break;
    case kProjectTimeZ: q = {t, p.z}; break;
    default: break;
    }
}
