#pragma once
// An independent test of whether a surface stands between a point and the observer, for
// checking the hidden-line tests: no clipping to domains or boxes, only dense samples.
#include <cmath>

#include "base/SpaceGeometry.h"

// Independent: the sight segment p -> observer within a ball of the radius about the origin
// that holds the surface, sampled densely for sign changes of g between neighbouring samples
// that the surface joins; each change is narrowed down by bisection, and the segment is hidden
// when such a root lies on the surface's domain.
inline constexpr int kDense = 2000;
inline constexpr Real kBall = 4;
template <typename Side, typename InDomain, typename Joined>
bool DenseCrossing(const Point3& p, const Point3& o, Side side, InDomain inDomain, Joined joined) {
    const Point3 d{o.x - p.x, o.y - p.y, o.z - p.z};
    auto at = [&](Real s) { return Point3{p.x + s * d.x, p.y + s * d.y, p.z + s * d.z}; };
    const Real a = d.x * d.x + d.y * d.y + d.z * d.z, b = p.x * d.x + p.y * d.y + p.z * d.z,
               c = p.x * p.x + p.y * p.y + p.z * p.z - kBall * kBall;
    if (b * b - a * c <= 0)
        return false;
    const Real s0 = std::fmax(0, (-b - std::sqrt(b * b - a * c)) / a);
    const Real s1 = std::fmin(1, (-b + std::sqrt(b * b - a * c)) / a);
    Real lastS = 0, lastG = 0;
    bool have = false;
    for (int j = 0; j <= kDense && s0 < s1; ++j) {
        const Real s = s0 + (s1 - s0) * j / kDense;
        Real g = 0;
        side(at(s), g);
        if (have && (g > 0) != (lastG > 0) && joined(at(lastS), at(s))) {
            Real lo = lastS, hi = s, gLo = lastG;
            for (int k = 0; k < 60; ++k) {
                const Real mid = (lo + hi) / 2;
                Real gm = 0;
                side(at(mid), gm);
                ((gm > 0) == (gLo > 0) ? lo : hi) = mid;
            }
            if (inDomain(at((lo + hi) / 2)))
                return true;
        }
        lastS = s;
        lastG = g;
        have = true;
    }
    return false;
}
template <typename Side, typename InDomain>
bool DenseCrossing(const Point3& p, const Point3& o, Side side, InDomain inDomain) {
    return DenseCrossing(p, o, side, inDomain, [](const Point3&, const Point3&) { return true; });
}
