// The hidden-line tests against surfaces, checked against an independent ray test: the whole
// line of sight sampled densely, without any clipping, for every surface kind over a grid of
// points and two observers; and the cases where a root falls on a sample or an end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/GeometryConstants.h"
#include "plot3d/HiddenLineTests.h"
#include "tests/plot3d/Hidden3DRayTest.h"

namespace {

using geometry::kPi;
// Passed to the mesh and patch tests as the largest bend at which a patch may still be cut along a
// diagonal instead of about its centre.
constexpr Real kFlat = 0.1L; // the flatness tolerance of a new window ("Ebenheit" 100)
// One observer looks down steeply from far away, the other almost level from the opposite side in
// x. Both stand well outside the ball of radius 4 in which the independent test samples.
const Point3 kObservers[] = {{60, 80, 60}, {-30, 20, 4}};

// Grid points around the surface; the count of points where the two tests disagree, and how
// many the independent test hides (so that the grid is not all on one side).
struct GridResult {
    // Any value but 0 fails the tests that use the grid.
    int mismatches = 0;
    // Counts the verdicts of the independent test, not of the tested one, so the balance check
    // judges the grid itself.
    int hidden = 0;
    int total = 0;
};
// Both callables take the observer first and then the point, while DenseCrossing takes the point
// first; the lambdas in the tests swap the two. A grid has 2 * 9 * 9 * 5 = 810 sight lines.
template <typename Tested, typename Independent>
GridResult CompareOnGrid(Real half, Real zLow, Real zHigh, Tested tested, Independent independent) {
    GridResult r;
    for (const Point3& o : kObservers)
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                for (int k = 0; k <= 4; ++k) {
                    // The uneven offsets 0.37, 0.61 and 0.29 put each point inside its cell and
                    // away from axes, symmetry planes and edges, where rounding could decide the
                    // verdict. With half = 2.4 the first x is -2.4 + 4.8 * 0.37 / 9 = -2.203 and
                    // the last is 2.064.
                    const Point3 p{-half + 2 * half * (i + 0.37L) / 9,
                                   -half + 2 * half * (j + 0.61L) / 9,
                                   zLow + (zHigh - zLow) * (k + 0.29L) / 5};
                    const bool a = tested(o, p), b = independent(o, p);
                    r.mismatches += a != b;
                    // A non-fatal failure, so one run reports each point that disagrees and not
                    // just the first.
                    if (a != b)
                        ADD_FAILURE() << "at (" << double(p.x) << ", " << double(p.y) << ", "
                                      << double(p.z) << ") from (" << double(o.x) << ", "
                                      << double(o.y) << ", " << double(o.z) << "): tested " << a;
                    r.hidden += b;
                    ++r.total;
                }
    return r;
}

// Agreement alone would also hold if every point were visible, so the hidden ones must be more
// than a tenth and less than nine tenths: with 810 lines, from 82 to 728.
void ExpectBothSides(const GridResult& r) {
    EXPECT_EQ(r.mismatches, 0);
    EXPECT_GT(r.hidden, r.total / 10);
    EXPECT_LT(r.hidden, r.total - r.total / 10);
}

// The slope in x takes away the hill's symmetry, so a mix-up of x and y or of a sign changes the
// verdicts.
Real TiltedHill(Real x, Real y) {
    return 1.5L * std::exp(-(x * x + y * y)) - 0.3L * x;
}

TEST(Hidden3DLineTest, ExplicitSurfaceAgreesWithTheRayTestOverAGrid) {
    const Rect4 rect{-2, 2, -2, 2};
    Real zMin = 1e9, zMax = -1e9;
    // Steps of 1/9 reach from -2 to 2 with both edges included. The height range found here is
    // handed to ExplicitHides, which takes it from its caller.
    for (int i = 0; i <= 36; ++i)
        for (int j = 0; j <= 36; ++j) {
            const Real z = TiltedHill(-2 + i / 9.0L, -2 + j / 9.0L);
            zMin = std::fmin(zMin, z);
            zMax = std::fmax(zMax, z);
        }
    auto f = [](Real x, Real y, Real& z) {
        z = TiltedHill(x, y);
        return true;
    };
    const GridResult r = CompareOnGrid(
        2.4L, -1, 2,
        [&](const Point3& o, const Point3& p) {
            return ExplicitHides(rect, zMin, zMax, o, p, 200, f);
        },
        [&](const Point3& o, const Point3& p) {
            return DenseCrossing(
                p, o,
                [&](const Point3& q, Real& g) {
                    // The height above the surface: its sign tells the side, and a change of sign
                    // along the line is a crossing. The formula has values outside the square too,
                    // so the domain is asked only at the root found.
                    g = q.z - TiltedHill(q.x, q.y);
                    return true;
                },
                [](const Point3& q) { return std::fabs(q.x) <= 2 && std::fabs(q.y) <= 2; });
        });
    ExpectBothSides(r);
}

TEST(Hidden3DLineTest, ImplicitSurfaceAgreesWithTheRayTestOverAGrid) {
    // A sphere of radius 1 and its box.
    auto value = [](const Point3& q, Real& v) {
        // Negative inside the sphere and positive outside. Both tests share this function; the
        // dense one ignores the returned flag.
        v = q.x * q.x + q.y * q.y + q.z * q.z - 1;
        return true;
    };
    const GridResult r = CompareOnGrid(
        1.6L, -1.5L, 1.5L,
        [&](const Point3& o, const Point3& p) {
            return ImplicitHides({-1, -1, -1}, {1, 1, 1}, o, p, 200, value);
        },
        [&](const Point3& o, const Point3& p) {
            // The whole sphere counts as surface, so every root is accepted.
            return DenseCrossing(p, o, value, [](const Point3&) { return true; });
        });
    ExpectBothSides(r);
}

// A cylindrical surface z = f(r;t) for the independent test: each sheet t = atan2 + 2 pi m on
// its own, broken where atan2 jumps or the point leaves r and t ranges.
template <typename F>
bool DenseCylinderCrossing(const Point3& p, const Point3& o, const CylinderDomain& dom, F f) {
    // Sheet m covers the angles from 2 pi m - pi to 2 pi m + pi. For t from -7 to 3 the loop runs
    // from floor(-1.61) = -2 to ceil(0.98) = 1; only sheets -1 and 0 meet the range, and the
    // domain check rejects roots on the others.
    const int first = static_cast<int>(std::floor((dom.tMin - kPi) / (2 * kPi)));
    const int last = static_cast<int>(std::ceil((dom.tMax + kPi) / (2 * kPi)));
    for (int m = first; m <= last; ++m) {
        // The sheet's angle: atan2 moved by m turns; across its jump there is no value.
        auto angle = [&](const Point3& q) { return std::atan2(q.y, q.x) + 2 * kPi * m; };
        const bool crossed = DenseCrossing(
            p, o,
            [&](const Point3& q, Real& g) {
                g = q.z - f(std::sqrt(q.x * q.x + q.y * q.y), angle(q));
                return true;
            },
            [&](const Point3& q) {
                const Real r = std::sqrt(q.x * q.x + q.y * q.y), t = angle(q);
                return dom.rMin <= r && r <= dom.rMax && dom.tMin <= t && t <= dom.tMax;
            },
            [&](const Point3& a, const Point3& b) { return std::fabs(angle(a) - angle(b)) < kPi; });
        if (crossed)
            return true;
    }
    return false;
}

TEST(Hidden3DLineTest, CylindricalSurfacesAgreeWithTheRayTestOverAGrid) {
    struct Case {
        const char* what;
        CylinderDomain dom;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing. The height range in each case is the exact range of f: the ramp gives 0.25 * -7
        // = -1.75 and 0.25 * 3 = 0.75.
        Real (*f)(Real r, Real t);
        Real zMin, zMax;
    };
    const Case cases[] = {
        {"cone over a full turn: the seam at angle 0 is no edge",
         {0, 2, 0, 2 * kPi},
         [](Real r, Real) { return 2 - r; },
         0,
         2},
        {"a ramp of one and a half turns from below -pi: each turn its own sheet",
         {0.5L, 2, -7, 3},
         [](Real, Real t) { return 0.25L * t; },
         -1.75L,
         0.75L},
        {"a quarter of a ring: its side edges",
         {1, 2, 0.3L, 0.3L + kPi / 2},
         [](Real r, Real t) { return 0.5L * r + 0.2L * std::sin(3 * t); },
         0.3L,
         1.2L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Adapts the plain height function to the form with an output value and a flag that
        // CylinderHides calls; these surfaces have a value everywhere.
        auto f = [&](Real r, Real t, Real& z) {
            z = c.f(r, t);
            return true;
        };
        const GridResult r = CompareOnGrid(
            2.3L, c.zMin - 0.5L, c.zMax + 0.5L,
            [&](const Point3& o, const Point3& p) {
                return CylinderHides(c.dom, c.zMin, c.zMax, o, p, 200, f);
            },
            [&](const Point3& o, const Point3& p) {
                return DenseCylinderCrossing(p, o, c.dom, c.f);
            });
        EXPECT_EQ(r.mismatches, 0);
        // Weaker than ExpectBothSides: some hidden point is enough here, with no share of the grid
        // demanded.
        EXPECT_GT(r.hidden, 0);
    }
}

TEST(Hidden3DLineTest, AMeshAgreesWithTheRayTestOverAGrid) {
    // The mesh of x = u, y = v, z = 0.4 u - 0.3 v + 0.2 over [-1.5, 1.5]^2, 6 x 4 cells.
    auto z = [](Real x, Real y) { return 0.4L * x - 0.3L * y + 0.2L; };
    std::vector<Point3> nodes;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 4; ++j) {
            const Real u = -1.5L + i * 0.5L, v = -1.5L + j * 0.75L;
            // The second index runs fastest: 7 rows of 5 nodes, 35 in all, which is the order and
            // the count that MeshHides needs for 6 x 4 cells.
            nodes.push_back({u, v, z(u, v)});
        }
    const GridResult r = CompareOnGrid(
        2, -1.5L, 1.5L,
        [&](const Point3& o, const Point3& p) { return MeshHides(nodes, 6, 4, kFlat, o, p); },
        [&](const Point3& o, const Point3& p) {
            return DenseCrossing(
                p, o,
                [&](const Point3& q, Real& g) {
                    g = q.z - z(q.x, q.y);
                    return true;
                },
                [](const Point3& q) { return std::fabs(q.x) <= 1.5L && std::fabs(q.y) <= 1.5L; });
        });
    ExpectBothSides(r);
}

TEST(Hidden3DLineTest, RootsOnASampleOrAtAnEndNeitherHideNorHideACrossing) {
    // The side of the surface at each sample from the point's end: 0 on the surface or where it
    // has no value, 9 outside the domain.
    struct Case {
        const char* what;
        std::vector<int> sides;
        bool hidden;
    };
    // The cases separate two kinds of zero. A 0 inside the domain leaves the side seen before in
    // force, so {-1, 0, 1} is a crossing; a sample outside the domain breaks the line, so {1, 9,
    // -1} is none.
    const Case cases[] = {
        {"a crossing", {1, 1, -1}, true},
        {"a root on a sample between the sides", {-1, 0, 1}, true},
        {"the point on the surface, the line then below it and out above it", {0, -1, -1, 1}, true},
        {"the point where the surface has no value", {0, 0, 1, -1}, true},
        {"the point on the surface, seen freely", {0, 1, 1, 1}, false},
        {"a root at the observer's end", {1, 1, 0}, false},
        {"the line leaves the domain and comes back on the other side", {1, 9, -1}, false},
        {"one side only", {-1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.sides.size()) - 1;
        auto side = [&](const Point3& q) {
            // The line runs from x = 0 to x = 1 in n steps, so x * n is the sample's index; with
            // three sides n is 2 and x = 0.5 reads entry 1. Rounding absorbs small errors in x.
            const int s = c.sides[static_cast<std::size_t>(std::lround(q.x * n))];
            // The second member tells whether the sample is in the domain, which keeps a 9 apart
            // from a true 0.
            return SurfaceSide{s == 9 ? 0 : s, s != 9};
        };
        EXPECT_EQ(SamplesCross({0, 0, 0}, {1, 0, 0}, {0, 1}, n, side), c.hidden);
    }
}

TEST(Hidden3DLineTest, SightLinesOfTheSurfacesEdgeCases) {
    const Rect4 square{-1, 1, -1, 1};
    auto floor = [](Real, Real, Real& z) {
        z = 0;
        return true;
    };
    // At the height 0.5 of the sight line the ridge is only about 0.0094 wide. The line runs 1.9
    // over the square from x = -0.9: 12 steps of about 0.16 can step over it, 4000 steps of about
    // 0.0005 cannot.
    auto ridge = [](Real x, Real, Real& z) {
        z = 2 * std::exp(-std::pow((x - 0.3L) / 0.004L, 2));
        return true;
    };
    auto dome = [](Real x, Real y, Real& z) {
        z = 1 - x * x - y * y;
        return true;
    };
    // In its case the line starts at x = -0.5 without a value, is above the surface at x = 0 (0.13
    // against 0) and below it from about x = 0.018 on. That crossing hides the point, although the
    // start has no side.
    auto root = [](Real x, Real, Real& z) {
        z = std::sqrt(x); // no value for x < 0
        return std::isfinite(z);
    };
    struct Case {
        const char* what;
        bool (*f)(Real, Real, Real&);
        Real zMin, zMax;
        Point3 observer, p;
        int n;
        bool hidden;
    };
    // The floor has zMin equal to zMax, so its box has no height and must still be met. The
    // observers below the dome check that hiding depends on the crossing and not on which side is
    // up.
    const Case cases[] = {
        {"under a flat floor", floor, 0, 0, {2, 3, 60}, {0.2L, 0.1L, -1}, 12, true},
        {"above a flat floor", floor, 0, 0, {2, 3, 60}, {0.2L, 0.1L, 1}, 12, false},
        {"straight below the observer", floor, 0, 0, {0.3L, 0.2L, 50}, {0.3L, 0.2L, -1}, 12, true},
        {"a thin ridge between 12 samples",
         ridge,
         0,
         2,
         {60, 0, 0.5L},
         {-0.9L, 0, 0.5L},
         12,
         false},
        {"the thin ridge with enough samples",
         ridge,
         0,
         2,
         {60, 0, 0.5L},
         {-0.9L, 0, 0.5L},
         4000,
         true},
        {"a horizontal line through the dome",
         dome,
         -1,
         1,
         {60, 0, 0.5L},
         {-0.9L, 0, 0.5L},
         12,
         true},
        {"a horizontal line over the dome",
         dome,
         -1,
         1,
         {60, 0, 1.2L},
         {-0.9L, 0, 1.2L},
         12,
         false},
        {"an observer below: a point above the dome",
         dome,
         -1,
         1,
         {60, 80, -60},
         {0, 0, 1.05L},
         12,
         true},
        {"an observer below: a point under the dome",
         dome,
         -1,
         1,
         {60, 80, -60},
         {0, 0, -0.5L},
         12,
         false},
        {"the line leaves the domain before the dome",
         dome,
         -1,
         1,
         {0.5L, -60, 0.2L},
         {0.95L, 0.95L, 0.2L},
         12,
         false},
        {"the point where the surface has no value",
         root,
         0,
         1,
         {60, 80, 10},
         {-0.5L, -0.9L, 0.05L},
         200,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ExplicitHides(square, c.zMin, c.zMax, c.observer, c.p, c.n, c.f), c.hidden);
    }
}

TEST(Hidden3DLineTest, CylindricalSightLinesStraightDownAndThroughTheDisc) {
    const CylinderDomain cone{0, 2, 0, 2 * kPi};
    auto f = [](Real r, Real, Real& z) {
        z = 2 - r;
        return true;
    };
    // The sight line is vertical, so its radius stays 0.1 and only z changes. The cone stands at
    // 1.9 there: a point at 1 is hidden, one at 2.5 is above the whole surface.
    EXPECT_TRUE(CylinderHides(cone, 0, 2, {0.1L, 0, 40}, {0.1L, 0, 1}, 12, f));
    EXPECT_FALSE(CylinderHides(cone, 0, 2, {0.1L, 0, 40}, {0.1L, 0, 2.5L}, 12, f));
    // Beside the disc, and through it under the cone.
    EXPECT_FALSE(CylinderHides(cone, 0, 2, {60, 80, 1}, {3, -3, 1}, 12, f));
    // The point is outside the disc at radius 2.9, but its level line passes about 0.29 from the
    // axis, where the cone stands at 1.71, above the line's height of 1.
    EXPECT_TRUE(CylinderHides(cone, 0, 2, {60, 80, 1}, {-1.5L, -2.5L, 1}, 12, f));
}

TEST(Hidden3DLineTest, APlaneQuadHidesOnlyWhatIsBehindItsCorners) {
    const Point3 a{-1, -1, 0}, b{1, -1, 0}, c{1, 1, 0}, d{-1, 1, 0}, o{0, 0, 10};
    struct Case {
        const char* what;
        Point3 p;
        bool hidden;
    };
    // The second point is behind the plane, yet its line meets z = 0 at x = 3 * 10 / 11 = 2.73,
    // beyond the corner at 1. The last two points lie 0.001 from the plane on either side, so a
    // tolerance of that size would show.
    const Case cases[] = {
        {"behind it", {0.5L, -0.5L, -1}, true},
        {"behind it, beside the corners", {3, 0, -1}, false},
        {"in front of it", {0, 0, 1}, false},
        {"in front of it, very close", {0.2L, 0.2L, 0.001L}, false},
        {"just behind it", {0.2L, 0.2L, -0.001L}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(QuadHides(a, b, c, d, o, k.p), k.hidden);
    }
    // Counts that do not fit the nodes hide nothing.
    const std::vector<Point3> nodes{a, b, d, c};
    EXPECT_TRUE(MeshHides(nodes, 1, 1, kFlat, o, {0, 0, -1}));
    EXPECT_FALSE(MeshHides(nodes, 2, 1, kFlat, o, {0, 0, -1}));
    EXPECT_FALSE(MeshHides(nodes, 0, 0, kFlat, o, {0, 0, -1}));
}

// The saddle through (0,0,0), (1,0,1), (1,1,0), (0,1,1): its diagonals lie one above the other,
// 1 apart, so its bend is 1 / sqrt 2. Above (0.5, 0.45) the bilinear patch through the corners
// stands at z = 0.5 and the fold of the diagonal (0,0,0)-(1,1,0) at z = 0.05.
TEST(Hidden3DLineTest, ABentPatchIsCutAboutItsCentreUnlessItsBendIsWithinTheFlatness) {
    const Point3 a{0, 0, 0}, b{1, 0, 1}, c{1, 1, 0}, d{0, 1, 1};
    // The two limits enclose the bend 0.70711, so the comparison is pinned to four digits.
    EXPECT_TRUE(PatchIsFlat(a, b, c, d, 0.7072L));
    EXPECT_FALSE(PatchIsFlat(a, b, c, d, 0.7071L));
    // Plane although its diagonals do not halve each other: their midpoints are (1.5, 0.5) and (1,
    // 0.5). It must count as flat even with a tolerance of 0.
    EXPECT_TRUE(PatchIsFlat({0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {0, 1, 0}, 0)) << "a trapezoid";
    const Point3 o{0.5L, 0.45L, 50}, between{0.5L, 0.45L, 0.25L};
    struct Case {
        Real flatness;
        bool hidden;
    };
    // The point at z = 0.25 lies between the two possible cuts. Up to 0.7 the patch is cut about
    // its centre and stands at 0.5 above the point, hiding it; from 0.71 on the fold lies at 0.05
    // below it.
    for (const Case k : {Case{0.1L, true}, Case{0.7L, true}, Case{0.71L, false}, Case{1, false}}) {
        SCOPED_TRACE(double(k.flatness));
        EXPECT_EQ(PatchHides(a, b, c, d, k.flatness, o, between), k.hidden);
        const std::vector<Point3> nodes{a, b, d, c}; // one patch, row by row
        EXPECT_EQ(MeshHides(nodes, 1, 1, k.flatness, o, between), k.hidden);
    }
    // Under the fold both cuts hide the point, above the patch neither does.
    EXPECT_TRUE(PatchHides(a, b, c, d, 1, o, {0.5L, 0.45L, -0.5L}));
    EXPECT_FALSE(PatchHides(a, b, c, d, 0.1L, o, {0.5L, 0.45L, 1.5L}));
}

TEST(Hidden3DLineTest, HugeAngleRangesAreBoundedToSomeSheets) {
    // The range spans about 1.6e29 turns, far more than an int can count, so the number of sheets
    // must be limited before it is used.
    const SheetRange r = SheetsMeeting(0, 1e30L, 0, 1);
    EXPECT_EQ(r.last - r.first + 1, kMaxSheets);
    // Limits in reverse order give an empty range, expressed as last below first, so a loop from
    // first to last does not run at all.
    const SheetRange none = SheetsMeeting(1, 0, 0, 1);
    EXPECT_LT(none.last, none.first);
}

} // namespace
