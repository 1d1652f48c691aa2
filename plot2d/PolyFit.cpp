#include "plot2d/PolyFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A pivot of the scaled system (entries of at most 1 in magnitude) this small means that two
// points share an x; distinct x values keep it far above.
constexpr Real kSingularPivot = 64 * std::numeric_limits<Real>::epsilon();

using Row = std::array<Real, kMaxPolyPoints + 1>; // powers of t, then y

// Solves the n x n system in place by elimination with partial pivoting; the solution goes
// into the last column. False when a pivot vanishes.
bool SolveInPlace(std::array<Row, kMaxPolyPoints>& a, int n) {
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[pivot][k]))
                pivot = i;
        if (!(std::fabs(a[pivot][k]) > kSingularPivot))
            return false;
        std::swap(a[k], a[pivot]);
        for (int i = k + 1; i < n; ++i) {
            const Real f = a[i][k] / a[k][k];
            for (int j = k; j <= n; ++j)
                a[i][j] -= f * a[k][j];
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        Real s = a[k][n];
        for (int j = k + 1; j < n; ++j)
            s -= a[k][j] * a[j][n];
        a[k][n] = s / a[k][k];
    }
    return true;
}

} // namespace

bool InterpolatingPolynomial(std::span<const Point2> points, PolyCoefficients& c) {
    const int n = static_cast<int>(points.size());
    if (n < 1 || n > kMaxPolyPoints)
        return false;
    Real scale = 0;
    for (const Point2& p : points)
        scale = std::max(scale, std::fabs(p.x));
    if (!std::isfinite(scale))
        return false;
    if (scale == 0)
        scale = 1;
    // Unknowns d_j = c_j scale^j: the powers of t = x / scale stay within [-1, 1].
    std::array<Row, kMaxPolyPoints> a{};
    for (int k = 0; k < n; ++k) {
        const Real t = points[k].x / scale;
        Real power = 1;
        for (int j = 0; j < n; ++j, power *= t)
            a[k][j] = power;
        a[k][n] = points[k].y;
    }
    if (!SolveInPlace(a, n))
        return false;
    PolyCoefficients fitted{};
    Real unit = 1;
    for (int j = 0; j < n; ++j, unit *= scale) {
        fitted[j] = a[j][n] / unit;
        if (!std::isfinite(fitted[j]))
            return false;
    }
    c = fitted;
    return true;
}
