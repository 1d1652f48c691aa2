// The search for the components of traced curves: a circle, both branches of a hyperbola and
// the lemniscate through its crossing are traced completely and each part once, on a raster of
// pixels that stands in for the window; the attempts, the abort key, "Fortwährend" and
// families; where the windows search and along which field.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "base/GeometryConstants.h"
#include "tests/support/PlaneTrace.h"

namespace {

using geometry::kPi;
constexpr Real kHalf = 3;    // the view is [-3, 3] x [-3, 3]
constexpr int kPixels = 300; // pixels across
constexpr Real kPixel = 2 * kHalf / kPixels;

using Scalar = std::function<Real(const Point3&)>;
using GradientFn = std::function<Point3(const Point3&)>;

struct LambdaCurve : PlaneCurve {
    LambdaCurve(Scalar f, GradientFn g) : f(std::move(f)), g(std::move(g)) {}
    bool Value(const Point3& p, Real& v) override {
        v = f(p);
        return std::isfinite(v);
    }
    bool Gradient(const Point3& p, Point3& v) override {
        v = g(p);
        return true;
    }
    Scalar f;
    GradientFn g;
};

// The search on a raster of the view for the curve F = 0.
struct RasterHost : LambdaCurve, RasterSearch {
    RasterHost(Scalar f, GradientFn g, std::uint64_t seed = 1)
        : LambdaCurve(std::move(f), std::move(g)), RasterSearch(*this, kHalf, kPixels, seed) {}
};

struct CurveCase {
    const char* name;
    Scalar f;
    GradientFn g;
    // Components traced: the figure eight is one closed run when the first trace passes its
    // crossing, else its two lobes, the second ending where it meets the first.
    int minComponents, maxComponents;
    std::function<Point3(Real)> point; // the curve in the view at s of [0, 1]
};

std::vector<CurveCase> Curves() {
    const auto sq = [](Real v) { return v * v; };
    return {
        {"circle", [=](const Point3& p) { return sq(p.x) + sq(p.y) - 1; },
         [](const Point3& p) {
             return Point3{2 * p.x, 2 * p.y, 0};
         },
         1, 1,
         [](Real s) {
             return Point3{std::cos(2 * kPi * s), std::sin(2 * kPi * s), 0};
         }},
        {"hyperbola", [=](const Point3& p) { return sq(p.x) - sq(p.y) - 1; },
         [](const Point3& p) {
             return Point3{2 * p.x, -2 * p.y, 0};
         },
         2, 2,
         [](Real s) {
             // Both branches up to 2 pixels from the edges x = +-3 of the view.
             const Real u = std::acosh(kHalf - 2 * kPixel) * (4 * std::fmod(s, 0.5L) - 1);
             return Point3{(s < 0.5L ? 1 : -1) * std::cosh(u), std::sinh(u), 0};
         }},
        {"lemniscate",
         [=](const Point3& p) { return sq(sq(p.x) + sq(p.y)) - 2 * (sq(p.x) - sq(p.y)); },
         [](const Point3& p) {
             const Real r2 = p.x * p.x + p.y * p.y;
             return Point3{4 * p.x * r2 - 4 * p.x, 4 * p.y * r2 + 4 * p.y, 0};
         },
         1, 2,
         [](Real s) {
             // The right lobe for angles of -pi/4 to pi/4, the left one from 3pi/4 to 5pi/4.
             const Real a = kPi * (2 * std::fmod(s, 0.5L) - 0.25L + (s < 0.5L ? 0 : 1));
             const Real c = std::cos(2 * a);
             const Real r = c > 0 ? std::sqrt(2 * c) : 0;
             return Point3{r * std::cos(a), r * std::sin(a), 0};
         }},
    };
}

// The distance of p from the curve F = 0, to first order.
Real CurveDistance(const CurveCase& c, const Point3& p) {
    const Point3 d = c.g(p);
    return std::fabs(c.f(p)) / std::sqrt(Dot3(d, d));
}

TEST(ComponentSearchTest, CurvesAreTracedCompletelyEachComponentOnce) {
    for (const CurveCase& c : Curves())
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RasterHost host(c.f, c.g, seed);
            const ComponentSearchResult r = SearchComponents(host, {});
            EXPECT_EQ(r.key, 0) << c.name;
            EXPECT_EQ(r.attempts, kComponentSearchAttempts) << c.name;
            ASSERT_GE(r.traced, c.minComponents) << c.name << seed;
            ASSERT_LE(r.traced, c.maxComponents) << c.name << seed;
            if (r.traced == 2) { // one start on each side of the y axis
                EXPECT_LT(host.starts.at(0).x * host.starts.at(1).x, 0) << c.name;
            }

            // Every point of the curve is drawn (the lemniscate's beyond 2 pixels of its crossing),
            // and no piece twice: the traces are as long as the curve.
            Real length = 0;
            constexpr int kSamples = 4000;
            for (int i = 0; i <= kSamples; ++i) {
                const Point3 p = c.point(Real(i) / kSamples);
                if (i > 0) {
                    const Point3 d = p - c.point(Real(i - 1) / kSamples);
                    const Real step = std::sqrt(Dot3(d, d));
                    length += step < 0.1L ? step : 0; // not across the gap between branches
                }
                if (std::hypot(p.x, p.y) < 2 * kPixel)
                    continue;
                EXPECT_TRUE(host.raster.Near(p))
                    << c.name << " " << double(p.x) << "," << double(p.y);
            }
            EXPECT_GT(host.length, 0.98L * length) << c.name << seed;
            EXPECT_LT(host.length, 1.02L * length) << c.name << seed;
            // Nothing is drawn away from the curve.
            for (int row = 0; row < kPixels; ++row)
                for (int col = 0; col < kPixels; ++col)
                    if (host.raster.Set(col, row)) {
                        EXPECT_LT(CurveDistance(c, host.raster.Centre(col, row)), 1.5L * kPixel)
                            << c.name;
                    }
        }
}

TEST(ComponentSearchTest, WithoutASolutionEveryMemberMakesItsAttempts) {
    RasterHost host([](const Point3& p) { return p.x * p.x + 1; },
                    [](const Point3& p) {
                        return Point3{2 * p.x, 0, 0};
                    });
    ComponentSearchPlan plan;
    plan.family = FamilyPlan::Of(true, 3, 0, 3);
    const ComponentSearchResult r = SearchComponents(host, plan);
    EXPECT_EQ(r.traced, 0);
    EXPECT_EQ(r.attempts, 4 * kComponentSearchAttempts);
    EXPECT_EQ(host.family, (std::vector<Real>{0, 1, 2, 3}));
    EXPECT_EQ(host.polls, 4 * kComponentSearchAttempts);
}

TEST(ComponentSearchTest, KeysEndTheSearch) {
    const auto none = [](const Point3& p) { return p.x * p.x + 1; };
    const auto grad = [](const Point3&) { return Point3{}; };
    struct Case {
        bool continuous;
        bool pollKeys;
        int abortAtPoll;
        int pressed;
        int attempts;
        int key;
        std::size_t members;
    };
    for (const Case& c : {
             Case{true, true, 1000, 0, 1000, kAbortKey, 1}, // "Fortwährend" until the key A
             Case{true, false, 3, 0, 75, 0, 3},             // no keys polled: 25 a member
             Case{false, true, 7, 0, 7, kAbortKey, 1},      // A ends the attempts at once
             Case{false, true, -1, ' ', 25, ' ', 1},        // another key: the last member
         }) {
        RasterHost host(none, grad);
        host.abortAtPoll = c.abortAtPoll;
        host.pressed = c.pressed;
        ComponentSearchPlan plan;
        plan.continuous = c.continuous;
        plan.pollKeys = c.pollKeys;
        plan.family = FamilyPlan::Of(true, 2, 0, 1);
        const ComponentSearchResult r = SearchComponents(host, plan);
        EXPECT_EQ(r.attempts, c.attempts) << c.abortAtPoll;
        EXPECT_EQ(r.key, c.key) << c.abortAtPoll;
        EXPECT_EQ(host.family.size(), c.members) << c.abortAtPoll;
    }
}

TEST(ComponentSearchTest, FrameByWindowAndType) {
    TraceWindow plane{2, 3, 7, {-4, -3, 0}, {4, 3, 0}};
    TraceWindow level{3, 5, 1.5L, {}, {}};
    TraceWindow space{3, 7, 1.5L, {}, {}};
    const Point3 lo{-1, -2, -3}, hi{1, 2, 3};
    struct Case {
        std::uint16_t type;
        TraceWindow window;
        std::array<std::int16_t, 3> selectors;
        Point3 min, size;
    };
    for (const Case& c : {
             Case{204, plane, {13, 4, -1}, {-4, -3, 0}, {8, 6, 0}},
             Case{317, plane, {4, 5, 6}, {-4, -3, 0}, {8, 6, 0}},
             Case{301, level, {6, -1, 12}, {-1, 1.5L, -3}, {2, 0, 6}},
             Case{301, TraceWindow{3, 6, 0.5L, {}, {}}, {-1, 14, 5}, {0.5L, -2, -3}, {0, 4, 6}},
             Case{301, TraceWindow{3, 3, 0.5L, {}, {}}, {13, 4, -1}, {-1, -2, 0.5L}, {2, 4, 0}},
             Case{317, level, {4, 5, 6}, {-1, -2, -3}, {2, 4, 6}},
             Case{305, space, {4, 5, 6}, {-1, -2, -3}, {2, 4, 6}},
         }) {
        const TraceFrame f = TraceFrameFor(c.type, c.window, lo, hi);
        EXPECT_EQ(f.selectors, c.selectors) << c.type;
        EXPECT_EQ(f.min, c.min) << c.type;
        EXPECT_EQ(f.size, c.size) << c.type;
    }
}

} // namespace
