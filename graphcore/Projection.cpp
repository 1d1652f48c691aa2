#include "graphcore/Projection.h"

#include <cmath>

void Projection::SetViewVector(const Point3& n) {
    viewVector = n;
    viewLengthXYSquared = n.x * n.x + n.y * n.y;
    viewLengthXY = std::sqrt(viewLengthXYSquared);
    viewLength = std::sqrt(viewLengthXYSquared + n.z * n.z);
    if (viewLengthXY > 0) {
        ratioX = viewLength * viewLength / viewLengthXY;
        ratioY = viewLength / viewLengthXY;
        inverseLengths = 1 / (viewLength * viewLengthXY);
    } else {
        ratioX = ratioY = inverseLengths = 0;
    }
}

void Projection::CentreAndScale(Point3& p) const {
    p = {(p.x - boxCentre.x) * boxScale.x, (p.y - boxCentre.y) * boxScale.y,
         (p.z - boxCentre.z) * boxScale.z};
}

namespace {

Real InverseExtent(Real lo, Real hi) {
    const Real extent = hi - lo;
    return extent != 0 && std::isfinite(extent) ? 1 / extent : 1;
}

} // namespace

void Projection::ComputeBoxScales() {
    boxScale = {InverseExtent(boxMin.x, boxMax.x), InverseExtent(boxMin.y, boxMax.y),
                InverseExtent(boxMin.z, boxMax.z)};
}

Point2 Projection::ProjectPoint(Point3 p) const {
    const Point3* eye = &observer;
    if (cubic) {
        CentreAndScale(p);
        eye = &cubicObserver;
    }
    const Point3 d = *eye - p;
    const Point3& n = viewVector;
    const Real depth = Dot3(n, d);
    const Real f = std::fabs(depth) < kMinDepth ? 1 / kMinDepth : 1 / depth;
    return {(n.y * d.x - n.x * d.y) * ratioX * f,
            (n.x * (n.z * d.x - n.x * d.z) + n.y * (n.z * d.y - n.y * d.z)) * ratioY * f};
}

PixelPoint Projection::ProjectToPixel(const Point3& p, const ViewFrame& view) const {
    const Point2 q = ProjectPoint(p);
    PixelPoint pixel;
    if (!view.WorldToPixel(q.x, q.y, pixel))
        pixel.x = -1;
    return pixel;
}

void Projection::TransformPoint(const Point3& p, Point2& q, Real t) const {
    switch (mode) {
    case kProjectXY: q = {p.x, p.y}; break;
    case kProjectZX: q = {p.z, p.x}; break;
    case kProjectYZ: q = {p.y, p.z}; break;
    case kProjectCentral: q = ProjectPoint(p); break;
    case kProjectTimeX: q = {t, p.x}; break;
    case kProjectTimeY: q = {t, p.y}; break;
    case kProjectTimeSecond: q = {t, dimension == 3 ? p.z : p.x}; break;
    case kProjectTimeZ: q = {t, p.z}; break;
    default: break;
    }
}
