/*
 * Tells on which side of a plane a point lies and where a segment crosses it. The free functions
 * work on plain coefficient records, and FramePlane passes its normal and offset to them as such a
 * record.
 */
#include "framework/frame2d/FramePlane.h"

#include <cmath>

#include "base/GlobalConstants.h"

Real PlaneRecordValue(const PlaneRecord& r, Real x, Real y, Real z) {
    return r.a * x + r.b * y + r.c * z - r.d;
}

std::int32_t SegmentPlaneIntersection(const PlaneRecord& r, const Point3& p, const Point3& q,
                                      Point3& point, Real& t, Real e) {
    const Real vp = PlaneRecordValue(r, p.x, p.y, p.z);
    const Real vq = PlaneRecordValue(r, q.x, q.y, q.z);
    const Real delta = vp - vq;
    // Nearly equal end values mean a parallel segment; this test also keeps the division below
    // away from zero.
    if (std::fabs(delta) < e)
        return std::fabs(vp) < e ? 17 : 26;
    // Values 1 at p and -3 at q give t = 1 / 4, a quarter of the way.
    t = vp / delta;
    point = (1 - t) * p + t * q;
    if (t < -e)
        return -1;
    if (t < e)
        return 0;
    if (t <= 1 - e)
        return 1;
    if (t <= 1 + e)
        return 2;
    return 3;
}

bool FramePlane::SetPlane(const Point3& p1, const Point3& p2, const Point3& p3) {
    Point3 n;
    if (!PlaneNormal3(p1, p2, p3, n, true))
        return false;
    normal = n;
    offset = Dot3(p1, n);
    return true;
}

bool FramePlane::SetPlaneFromCoefficients(PlaneRecord& r) {
    const Real len = std::sqrt(r.a * r.a + r.b * r.b + r.c * r.c);
    // Written as a negation so that a NaN length is refused too.
    if (!(len >= kNearZero))
        return false;
    r = {r.a / len, r.b / len, r.c / len, r.d / len};
    normal = {r.a, r.b, r.c};
    offset = r.d;
    return true;
}

Real FramePlane::PlaneValue(Real x, Real y, Real z) const {
    return PlaneRecordValue({normal.x, normal.y, normal.z, offset}, x, y, z);
}
