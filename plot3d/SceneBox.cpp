/*
 * Shapes axis-parallel boxes for the 3-D view and hands them to the projection. The helpers widen
 * a box, open flat sides, shorten an overlong one and move outside points close to a face.
 * TakeSceneBox stores the corners first, since centre, sight shift and scales follow from them.
 */
#include "plot3d/SceneBox.h"

#include <cmath>

namespace {

Real& Coord(Point3& p, int k) {
    return k == 0 ? p.x : k == 1 ? p.y : p.z;
}

Real Coord(const Point3& p, int k) {
    return k == 0 ? p.x : k == 1 ? p.y : p.z;
}

Real PinnedOutside(Real v, Real lo, Real hi) {
    if (v < lo)
        return lo - kMinBoxExtent;
    if (v > hi)
        return hi + kMinBoxExtent;
    return v;
}

} // namespace

void WidenBoxMargin(Point3& lo, Point3& hi) {
    // Computed before either corner moves, so both sides grow alike: 0 to 100 becomes -1 to 101.
    const Point3 e = 0.01L * (hi - lo);
    hi = hi + e;
    lo = lo - e;
}

void EnsureExtent(Real& lo, Real& hi, Real w) {
    // A side flatter than the minimum grows by w at both ends: 3 to 3 with w = 1 becomes 2 to 4.
    if (hi < lo + kMinBoxExtent) {
        lo -= w;
        hi += w;
    }
}

void EnsureExtent3(Point3& lo, Point3& hi, Real w) {
    for (int k = 0; k < 3; ++k)
        EnsureExtent(Coord(lo, k), Coord(hi, k), w);
}

bool LimitBoxAspect(Point3& lo, Point3& hi) {
    const Point3 e = hi - lo;
    const Real total = e.x + e.y + e.z;
    // Tested in the order z, y, x; the first overlong side is shortened about its middle, so one
    // call changes at most one axis.
    for (int k = 2; k >= 0; --k) {
        const Real others = total - Coord(e, k);
        if (Coord(e, k) > kBoxAspectLimit * others) {
            const Real mid = (Coord(lo, k) + Coord(hi, k)) / 2;
            const Real half = kBoxAspectLimit * others / 2;
            Coord(lo, k) = mid - half;
            Coord(hi, k) = mid + half;
            return false;
        }
    }
    return true;
}

Point3 PinOutsideBox(const Point3& p, const Point3& lo, const Point3& hi) {
    return {PinnedOutside(p.x, lo.x, hi.x), PinnedOutside(p.y, lo.y, hi.y),
            PinnedOutside(p.z, lo.z, hi.z)};
}

bool TakeSceneBox(Projection& view, const SpaceBox& box, Real& sightShift) {
    if (box.IsEmpty())
        return false;
    // A box that has hardly moved counts as unchanged, and view and sightShift keep their values.
    if (TaxicabDistance3(box.min, view.BoxMin) < kMinBoxExtent &&
        TaxicabDistance3(box.max, view.BoxMax) < kMinBoxExtent)
        return false;
    view.BoxMin = box.min;
    view.BoxMax = box.max;
    for (int k = 0; k < 3; ++k)
        if (Coord(view.BoxMax, k) < Coord(view.BoxMin, k) + kMinBoxExtent)
            Coord(view.BoxMax, k) = Coord(view.BoxMin, k) + 1;
    view.BoxCentre = Midpoint3(view.BoxMin, view.BoxMax);
    sightShift = SightShiftOf(view);
    view.ComputeBoxScales();
    return true;
}

Real SightShiftOf(const Projection& view) {
    const Point3 e = view.BoxMax - view.BoxMin;
    return kSightShiftFactor * (std::fabs(e.x) + std::fabs(e.y));
}
