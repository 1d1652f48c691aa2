/*
 * Cuts a line of sight down to the stretch that can meet a surface, and intersects it with
 * triangles. The cutters narrow one SightInterval in turn, and the sampling templates of the
 * header walk what is left. Meshes take another route: MeshHides hands each patch to PatchHides,
 * which picks two or four triangles by PatchIsFlat and leaves them to SegmentMeetsTriangle. No
 * state is kept between calls.
 */
#include "plot3d/HiddenLineTests.h"

#include <algorithm>

#include "base/ComplexArg.h"
#include "base/GeometryConstants.h"

namespace {

using geometry::kTiny;
using geometry::kTwoPi;

} // namespace

bool CutToSlab(Real origin, Real delta, Real lo, Real hi, SightInterval& part) {
    if (std::fabs(delta) < kTiny)
        return lo <= origin && origin <= hi;
    // From origin 5 with delta -10, the slab 0 to 2 gives 0.5 and 0.3; the swap puts the entry
    // first.
    Real t0 = (lo - origin) / delta, t1 = (hi - origin) / delta;
    if (t0 > t1)
        std::swap(t0, t1);
    part.from = std::max(part.from, t0);
    part.to = std::min(part.to, t1);
    return part.from <= part.to;
}

bool CutToDisc(Real radius, const Point3& p, const Point3& d, SightInterval& part) {
    // |(p + t d)_xy|^2 = radius^2: a t^2 + 2 b t + c = 0.
    const Real a = d.x * d.x + d.y * d.y;
    // Half the usual linear coefficient, so the roots are (-b ± root) / a. Radius 1, p.x = -3 and
    // d.x = 6 on the x-axis give a = 36, b = -18, c = 8 and t from 1/3 to 2/3.
    const Real b = p.x * d.x + p.y * d.y;
    const Real c = p.x * p.x + p.y * p.y - radius * radius;
    if (a < kTiny) // a vertical line of sight
        return c <= 0;
    // A line that only touches the circle counts as outside.
    const Real disc = b * b - a * c;
    if (disc <= 0)
        return false;
    const Real root = std::sqrt(disc);
    part.from = std::max(part.from, (-b - root) / a);
    part.to = std::min(part.to, (-b + root) / a);
    return part.from <= part.to;
}

bool CutSightToBox(const Rect4& rect, Real zMin, Real zMax, const Point3& p, const Point3& d,
                   SightInterval& part) {
    return CutToSlab(p.x, d.x, rect.xMin, rect.xMax, part) &&
           CutToSlab(p.y, d.y, rect.yMin, rect.yMax, part) && CutToSlab(p.z, d.z, zMin, zMax, part);
}

int ValueSign(Real v) {
    if (!std::isfinite(v) || std::fabs(v) < kTiny)
        return 0;
    return v > 0 ? 1 : -1;
}

Real AngleNear(Real x, Real y, Real near) {
    const Real a = ArgOf(x, y);
    // For an angle of -3 near 3 the quotient rounds to -1, and one turn is added: 3.283.
    return a - kTwoPi * std::round((a - near) / kTwoPi);
}

SheetRange SheetsMeeting(Real tMin, Real tMax, Real aLow, Real aHigh) {
    SheetRange r;
    // Written as a negation so that NaN also returns the empty range, whose last is below its
    // first.
    if (!(tMin <= tMax) || !std::isfinite(tMax - tMin))
        return r;
    // For t from 0 to 4 pi and angles from 0.5 to 1, first is 0 and last is 1.
    const Real first = std::ceil((tMin - aHigh) / kTwoPi);
    const Real last = std::floor((tMax - aLow) / kTwoPi);
    // The bound keeps the conversion to 64-bit integers in range.
    if (!(first <= last) || std::fabs(first) > 1e15L)
        return r;
    r.first = static_cast<std::int64_t>(first);
    r.last = static_cast<std::int64_t>(std::min(last, first + kMaxSheets - 1));
    return r;
}

bool SegmentMeetsTriangle(const Point3& p, const Point3& q, const Point3& a, const Point3& b,
                          const Point3& c) {
    // p + t (q - p) = a + u (b - a) + v (c - a), solved by Cramer's rule.
    const Point3 d = q - p, e1 = b - a, e2 = c - a, s = p - a;
    Point3 h, k;
    Cross3(h, d, e2);
    const Real det = Dot3(e1, h);
    if (std::fabs(det) < kTiny)
        return false;
    const Real u = Dot3(s, h) / det;
    if (u < 0 || u > 1)
        return false;
    Cross3(k, s, e1);
    const Real v = Dot3(d, k) / det;
    if (v < 0 || u + v > 1)
        return false;
    const Real t = Dot3(e2, k) / det;
    // Strict at both ends, so a point lying on the triangle is not hidden by it.
    return 0 < t && t < 1;
}

bool QuadHides(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
               const Point3& observer, const Point3& p) {
    return SegmentMeetsTriangle(p, observer, a, b, c) || SegmentMeetsTriangle(p, observer, a, c, d);
}

bool PatchIsFlat(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                 Real flatness) {
    // |n . (b - a)| / |n| is the distance of the diagonals' lines (n across both); compared
    // squared, without roots, and in double precision, which a tolerance needs no more than, as
    // the test runs for every patch and point.
    const double ex = double(c.x - a.x), ey = double(c.y - a.y), ez = double(c.z - a.z);
    const double fx = double(d.x - b.x), fy = double(d.y - b.y), fz = double(d.z - b.z);
    const double nx = ey * fz - ez * fy, ny = ez * fx - ex * fz, nz = ex * fy - ey * fx;
    const double gap = nx * double(b.x - a.x) + ny * double(b.y - a.y) + nz * double(b.z - a.z);
    const double diagonal = std::fmax(ex * ex + ey * ey + ez * ez, fx * fx + fy * fy + fz * fz);
    const double tolerance = double(flatness);
    // Without a normal both sides are 0 and the patch is flat. A unit square with corner c raised
    // by 0.1 has a bend of about 0.035: flat at a tolerance of 0.04, not at 0.03.
    return gap * gap <= tolerance * tolerance * (nx * nx + ny * ny + nz * nz) * diagonal;
}

bool PatchHides(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Real flatness,
                const Point3& observer, const Point3& p) {
    if (PatchIsFlat(a, b, c, d, flatness))
        return QuadHides(a, b, c, d, observer, p);
    const Point3 m = 0.25L * (a + b + c + d);
    return SegmentMeetsTriangle(p, observer, a, b, m) ||
           SegmentMeetsTriangle(p, observer, b, c, m) ||
           SegmentMeetsTriangle(p, observer, c, d, m) || SegmentMeetsTriangle(p, observer, d, a, m);
}

bool MeshHides(std::span<const Point3> nodes, int rows, int columns, Real flatness,
               const Point3& observer, const Point3& p) {
    if (rows < 1 || columns < 1)
        return false;
    const std::size_t w = static_cast<std::size_t>(columns) + 1;
    // Dividing the size avoids a product of the counts that could overflow.
    if (nodes.size() / w < static_cast<std::size_t>(rows) + 1)
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows); ++i)
        for (std::size_t j = 0; j < static_cast<std::size_t>(columns); ++j) {
            const std::size_t k = i * w + j;
            // The corners go round the patch, so that a-c and b-d are its diagonals.
            if (PatchHides(nodes[k], nodes[k + 1], nodes[k + w + 1], nodes[k + w], flatness,
                           observer, p))
                return true;
        }
    return false;
}

void WidenZRange(const Rect4& rect, Real& zMin, Real& zMax) {
    const Real extent = std::fabs(zMax - zMin) + std::fabs(rect.xMax - rect.xMin) +
                        std::fabs(rect.yMax - rect.yMin);
    // The second term keeps the margin above zero for a flat surface: over a 10 by 10 rectangle it
    // is 0.000021.
    const Real margin = 0.01L * std::fabs(zMax - zMin) + 1e-6L * (1 + extent);
    zMin -= margin;
    zMax += margin;
}
