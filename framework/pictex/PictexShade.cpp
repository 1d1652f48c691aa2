// Column shading of a polygon for PiCTeX: the polygon is split into a lower and an upper chain
// along the sweep axis, and each vertex of either chain gives one column from the lower to the
// upper chain.
#include <cmath>

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "framework/pictex/PictexWriter.h"

namespace {

constexpr Real kEps = 1e-13L;

// The polygon seen along a sweep axis s with cross axis t, with cyclic indices.
class SweepPolygon {
public:
    SweepPolygon(std::span<const Point2> points, bool vertical)
        : points_(points), vertical_(vertical) {}
    int Size() const { return static_cast<int>(points_.size()); }
    Real S(long k) const {
        const Point2& p = At(k);
        return vertical_ ? p.x : p.y;
    }
    Real T(long k) const {
        const Point2& p = At(k);
        return vertical_ ? p.y : p.x;
    }

private:
    const Point2& At(long k) const {
        const long n = Size();
        return points_[static_cast<std::size_t>(((k % n) + n) % n)];
    }
    std::span<const Point2> points_;
    bool vertical_;
};

// A chain of vertices from a start point, forward or backward.
struct Chain {
    long start = 0;
    int step = 1;
    int length = 0; // index of the first vertex at the largest s
    long At(int i) const { return start + step * i; }
};

int ChainLength(const SweepPolygon& poly, const Chain& c, Real smax) {
    int i = 0;
    while (i < poly.Size() && poly.S(c.At(i)) < smax - kEps)
        ++i;
    return i;
}

// Exactly two turns of direction along s make the polygon monotone.
bool IsMonotone(const SweepPolygon& poly, long f) {
    bool rising = poly.S(f + 1) > poly.S(f);
    int turns = 0;
    for (long k = 1; k <= poly.Size(); ++k) {
        const Real step = poly.S(f + k + 1) - poly.S(f + k);
        if (rising && step < -kEps) {
            ++turns;
            rising = false;
        } else if (!rising && step > kEps) {
            ++turns;
            rising = true;
        }
    }
    return turns == 2;
}

// t on the chain's edge from vertex i to i + 1 at the position s.
Real EdgeValue(const SweepPolygon& poly, const Chain& c, int i, Real s) {
    const Real s0 = poly.S(c.At(i)), s1 = poly.S(c.At(i + 1));
    const Real t0 = poly.T(c.At(i)), t1 = poly.T(c.At(i + 1));
    const Real slope = s1 - s0 > 1e-16L ? (t1 - t0) / (s1 - s0) : 0;
    return t0 + slope * (s - s0);
}

void AppendColumn(std::string& text, Real s, Real lower, Real upper) {
    text += " " + FormatFixed(s, 8, 6) + " " + FormatFixed(lower, 8, 6) + " " +
            FormatFixed(upper, 8, 6);
    text += kLineEnd;
}

// The columns after the first, merged by s; false when the chains do not make valid columns.
bool MergeColumns(const SweepPolygon& poly, const Chain& lo, const Chain& up, Real last,
                  std::string& text) {
    int i = 0, j = 0;
    while (i < lo.length && j < up.length) {
        const Real sl = poly.S(lo.At(i + 1)), su = poly.S(up.At(j + 1));
        const bool upAdvances = su < sl + kEps;
        const bool loAdvances = sl < su + kEps;
        if ((upAdvances && su - poly.S(up.At(j)) < kEps) ||
            (loAdvances && sl - poly.S(lo.At(i)) < kEps))
            return false;
        Real s = 0, lower = 0, upper = 0;
        if (upAdvances && loAdvances) {
            ++i, ++j;
            s = poly.S(lo.At(i)), lower = poly.T(lo.At(i)), upper = poly.T(up.At(j));
        } else if (upAdvances) {
            ++j;
            s = poly.S(up.At(j)), lower = EdgeValue(poly, lo, i, s), upper = poly.T(up.At(j));
        } else {
            ++i;
            s = poly.S(lo.At(i)), lower = poly.T(lo.At(i)), upper = EdgeValue(poly, up, j, s);
        }
        if (lower > upper || std::fabs(s - last) < 1e-4L)
            return false;
        AppendColumn(text, s, lower, upper);
        last = s;
    }
    return true;
}

} // namespace

bool PictexWriter::PictexShade(std::span<const Point2> points, bool vertical, int density) {
    const SweepPolygon poly(points, vertical);
    const int n = poly.Size();
    if (n < 3)
        return false;
    long m = 0;
    Real smax = poly.S(0);
    for (int k = 1; k < n; ++k) {
        if (poly.S(k) < poly.S(m))
            m = k;
        if (poly.S(k) > smax)
            smax = poly.S(k);
    }
    const Real smin = poly.S(m);
    if (!(smax >= smin + kEps))
        return false;
    long f = m, b = m + n;
    while (poly.S(f + 1) < smin + kEps)
        ++f;
    while (poly.S(b - 1) < smin + kEps)
        --b;
    const bool upperIsBackward = poly.T(b - 1) > poly.T(f + 1);
    Chain lo, up;
    if (vertical)
        lo = {f, upperIsBackward ? 1 : -1}, up = {b, upperIsBackward ? -1 : 1};
    else
        lo = {b, upperIsBackward ? 1 : -1}, up = {f, upperIsBackward ? -1 : 1};
    lo.length = ChainLength(poly, lo, smax);
    up.length = ChainLength(poly, up, smax);
    if (lo.length == 0 || up.length == 0 || !IsMonotone(poly, f) || !PictexShadeGrid(density))
        return false;
    std::string text(1, escape);
    text += vertical ? "vshade" : "hshade";
    AppendColumn(text, poly.S(lo.At(0)), poly.T(lo.At(0)), poly.T(up.At(0)));
    if (!MergeColumns(poly, lo, up, poly.S(lo.At(0)), text))
        return false;
    text += " /";
    text += kLineEnd;
    Write(text);
    return true;
}
