#pragma once
// Whether a surface stands between a point and the observer, as plain geometry. The line of
// sight runs from the point p to the observer o as p + t (o - p), t from 0 to 1.
//
// Sampled surfaces (z = f(x;y), z = f(r;t), F(x;y;z) = 0) are walked along the part of the sight
// segment over their domain and within their z range: two neighbouring samples on opposite
// sides of the surface mean that the line of sight passes through it. Meshes (parametric
// surfaces, planes) are cut with the sight segment triangle by triangle.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "base/SmallRecords.h"
#include "base/SpaceGeometry.h"

// The part [from, to] of the sight segment that can meet a surface (from: toward the point).
struct SightInterval {
    Real from = 0;
    Real to = 1;
};

// Keeps the part where origin + t delta lies in [lo, hi]; false when nothing remains. A
// segment parallel to the slab is kept whole when it lies in it.
bool CutToSlab(Real origin, Real delta, Real lo, Real hi, SightInterval& part);
// Keeps the part of p + t d whose x and y lie within the radius of the z-axis.
bool CutToDisc(Real radius, const Point3& p, const Point3& d, SightInterval& part);
// The sight segment of p over the rectangle (x and y) and within z from zMin to zMax.
bool CutSightToBox(const Rect4& rect, Real zMin, Real zMax, const Point3& p, const Point3& d,
                   SightInterval& part);

// -1, 0 or +1 by the value; 0 for a magnitude below 1e-16 and for a value that is not finite.
int ValueSign(Real v);

// One sample of a sampled surface: the side (0 on the surface or where it has no value) and
// whether the sample lies over the surface's own domain.
struct SurfaceSide {
    int sign = 0;
    bool inDomain = true;
};

// Samples k = 0..n of the part, at p + (from + k (to - from) / n) d. The surface is crossed
// when two samples in its domain that follow each other among those with a sign have opposite
// signs. Samples without a sign are passed over, so that a root on a sample or at an end of the
// part neither hides the point nor hides a crossing; a sample outside the domain breaks the
// walk, since the line of sight can pass the surface's edge there.
template <typename SideAt>
bool SamplesCross(const Point3& p, const Point3& d, const SightInterval& part, int n,
                  SideAt&& sideAt) {
    if (n < 1)
        return false;
    const Real span = part.to - part.from;
    int last = 0;
    for (int k = 0; k <= n; ++k) {
        const Real t = k == n ? part.to : part.from + span * k / n;
        const SurfaceSide s = sideAt(p + t * d);
        if (!s.inDomain)
            last = 0;
        else if (s.sign != 0 && last != 0 && s.sign != last)
            return true;
        else if (s.sign != 0)
            last = s.sign;
    }
    return false;
}

// The angle of (x, y) about the z-axis moved by whole turns to lie within pi of near.
Real AngleNear(Real x, Real y, Real near);

// The turns m whose sheet t = a + 2 pi m of a cylindrical surface over [tMin, tMax] meets the
// angles a from aLow to aHigh, at most kMaxSheets of them from the first.
inline constexpr int kMaxSheets = 64;
struct SheetRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
};
SheetRange SheetsMeeting(Real tMin, Real tMax, Real aLow, Real aHigh);

// The domain of a cylindrical surface z = f(r;t).
struct CylinderDomain {
    Real rMin = 0;
    Real rMax = 0;
    Real tMin = 0;
    Real tMax = 0;
};

// A cylindrical surface crossed on the part of the sight segment (already cut to its disc
// and z range): every sheet of its angle range is sampled on its own, its angle following the
// sight line without jumps, so that the edge where the angle range ends is not taken for a
// crossing. value(r, t, z) gives f(r;t); false where f has no value.
template <typename Value>
bool CylinderCrossed(const CylinderDomain& dom, const Point3& p, const Point3& d,
                     const SightInterval& part, int n, Value&& value) {
    constexpr Real kTurn = 2 * std::numbers::pi_v<Real>;
    const Point3 a = p + part.from * d, b = p + part.to * d;
    const Real aStart = AngleNear(a.x, a.y, 0);
    const Real aEnd = AngleNear(b.x, b.y, aStart); // a line turns by less than pi
    const SheetRange sheets =
        SheetsMeeting(dom.tMin, dom.tMax, std::fmin(aStart, aEnd), std::fmax(aStart, aEnd));
    const Real rSlack = 1e-12L * (1 + std::fabs(dom.rMax));
    for (std::int64_t m = sheets.first; m <= sheets.last; ++m) {
        const Real shift = kTurn * static_cast<Real>(m);
        auto side = [&](const Point3& q) {
            const Real r = std::hypot(q.x, q.y);
            const Real t = AngleNear(q.x, q.y, aStart) + shift;
            Real z = 0;
            SurfaceSide s;
            s.inDomain =
                dom.rMin - rSlack <= r && r <= dom.rMax + rSlack && dom.tMin <= t && t <= dom.tMax;
            s.sign = value(r, t, z) ? ValueSign(q.z - z) : 0;
            return s;
        };
        if (SamplesCross(p, d, part, n, side))
            return true;
    }
    return false;
}

// The open segment p-q passes through the triangle a, b, c (its edges included); false for a
// segment in the triangle's plane or a triangle without area.
bool SegmentMeetsTriangle(const Point3& p, const Point3& q, const Point3& a, const Point3& b,
                          const Point3& c);
// The quadrilateral a, b, c, d (split along a-c) stands between p and the observer.
bool QuadHides(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
               const Point3& observer, const Point3& p);
// The quadrilateral a, b, c, d counts as flat: its bend, the distance between the lines of its
// two diagonals over the longer diagonal, is at most the flatness tolerance. A plane
// quadrilateral, and one whose diagonals are parallel or without length, is flat.
bool PatchIsFlat(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Real flatness);
// The patch a, b, c, d of a mesh stands between p and the observer. A flat patch is cut as two
// triangles (along a-c); a more bent one as four
// triangles about its centre (the mean of its corners, the middle of the bilinear patch through
// them), so that the fold of a single diagonal does not let the line of sight slip through it.
bool PatchHides(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Real flatness,
                const Point3& observer, const Point3& p);
// The mesh of (rows + 1) x (columns + 1) nodes, row by row, stands between p and the observer,
// each patch tested with the flatness tolerance. A mesh whose counts do not fit its nodes hides
// nothing.
bool MeshHides(std::span<const Point3> nodes, int rows, int columns, Real flatness,
               const Point3& observer, const Point3& p);

// The z range of a surface's box widened a little, so that a flat surface (z min = z max) or a
// peak between the nodes the box was taken from still lies inside it.
void WidenZRange(const Rect4& rect, Real& zMin, Real& zMax);

// The explicit surface z = f(x;y) over the rectangle, with z from zMin to zMax, hides p from the
// observer; f(x, y, z) is false where f has no value. n samples.
template <typename F>
bool ExplicitHides(const Rect4& rect, Real zMin, Real zMax, const Point3& observer, const Point3& p,
                   int n, F&& f) {
    const Point3 d = observer - p;
    SightInterval part;
    WidenZRange(rect, zMin, zMax);
    if (!CutSightToBox(rect, zMin, zMax, p, d, part))
        return false;
    return SamplesCross(p, d, part, n, [&](const Point3& q) {
        Real z = 0;
        return SurfaceSide{f(q.x, q.y, z) ? ValueSign(q.z - z) : 0, true};
    });
}

// The implicit surface F(q) = 0 inside the box hides p; value(q, v) is false where F has no
// value.
template <typename F>
bool ImplicitHides(const Point3& boxMin, const Point3& boxMax, const Point3& observer,
                   const Point3& p, int n, F&& value) {
    const Point3 d = observer - p;
    const Rect4 rect{boxMin.x, boxMax.x, boxMin.y, boxMax.y};
    Real zMin = boxMin.z, zMax = boxMax.z;
    WidenZRange(rect, zMin, zMax);
    SightInterval part;
    if (!CutSightToBox(rect, zMin, zMax, p, d, part))
        return false;
    return SamplesCross(p, d, part, n, [&](const Point3& q) {
        Real v = 0;
        return SurfaceSide{value(q, v) ? ValueSign(v) : 0, true};
    });
}

// The cylindrical surface z = f(r;t) over its domain, with z from zMin to zMax, hides p.
template <typename F>
bool CylinderHides(const CylinderDomain& dom, Real zMin, Real zMax, const Point3& observer,
                   const Point3& p, int n, F&& f) {
    const Point3 d = observer - p;
    const Real r = std::fabs(dom.rMax);
    WidenZRange({-r, r, -r, r}, zMin, zMax);
    SightInterval part;
    if (!CutToDisc(r, p, d, part) || !CutToSlab(p.z, d.z, zMin, zMax, part))
        return false;
    return CylinderCrossed(dom, p, d, part, n, f);
}
