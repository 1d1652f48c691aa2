// The search for the components of traced curves: a circle, both branches of a hyperbola and
// both lobes of a lemniscate are traced completely and each once, on a raster of pixels that
// stands in for the window; the attempts, the abort key, "Fortwährend" and families; where the
// windows search and along which field.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "base/Random.h"
#include "graphcore/ComponentSearch.h"
#include "graphcore/SignChange.h"

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kHalf = 3;    // the view is [-3, 3] x [-3, 3]
constexpr int kPixels = 300; // pixels across
constexpr Real kPixel = 2 * kHalf / kPixels;

using Scalar = std::function<Real(const Point3&)>;
using Gradient = std::function<Point3(const Point3&)>;

// Pixels of the view that the traces set.
struct Raster {
    std::vector<bool> set = std::vector<bool>(kPixels * kPixels, false);

    static bool ToPixel(const Point3& p, int& col, int& row) {
        col = int(std::floor((p.x + kHalf) / kPixel));
        row = int(std::floor((kHalf - p.y) / kPixel));
        return col >= 0 && col < kPixels && row >= 0 && row < kPixels;
    }
    void Mark(const Point3& a, const Point3& b) {
        const int n = 1 + int(TaxicabDistance3(a, b) / (kPixel / 4));
        for (int i = 0; i <= n; ++i) {
            int col, row;
            if (ToPixel(a + (Real(i) / n) * (b - a), col, row))
                set[row * kPixels + col] = true;
        }
    }
    // A set pixel among the 3 x 3 around p.
    bool Near(const Point3& p) const {
        int col, row;
        if (!ToPixel(p, col, row))
            return false;
        for (int c = col - 1; c <= col + 1; ++c)
            for (int r = row - 1; r <= row + 1; ++r)
                if (c >= 0 && c < kPixels && r >= 0 && r < kPixels && set[r * kPixels + c])
                    return true;
        return false;
    }
};

// F's tangent field in the view, with the run's condition that it stays within a pixel of F = 0.
struct Tangent : VectorField {
    Tangent(const Scalar& f, const Gradient& g) : f(f), g(g) {}
    bool Field(const Point3& p, Real, Point3& v) override {
        const Point3 d = g(p);
        v = {-d.y, d.x, 0};
        return true;
    }
    bool Passes(const Point3& p, Real) override { return std::fabs(f(p)) < kPixel; }
    bool InView(const Point3& p) override {
        return std::fabs(p.x) <= kHalf && std::fabs(p.y) <= kHalf;
    }
    const Scalar& f;
    const Gradient& g;
};

struct RasterSink : TrajectorySink {
    RasterSink(Raster& raster, const Point3& start) : raster(raster), last(start) {}
    int Stepped(const Point3& p, Real, bool moved) override {
        if (moved) {
            raster.Mark(last, p);
            length += std::sqrt(Dot3(p - last, p - last));
        }
        last = p;
        return 0;
    }
    void Closed(const Point3& start) override {
        raster.Mark(last, start);
        length += std::sqrt(Dot3(start - last, start - last));
    }
    Raster& raster;
    Point3 last;
    Real length = 0;
};

struct LambdaScalar : ScalarField {
    explicit LambdaScalar(const Scalar& f) : f(f) {}
    bool Value(const Point3& p, Real& v) override {
        v = f(p);
        return std::isfinite(v);
    }
    const Scalar& f;
};

// A plane window in miniature: the sign-change search in the view, the raster as what is
// drawn, each component traced both ways as the windows trace it.
struct RasterHost : ComponentSearchHost {
    RasterHost(Scalar f, Gradient g, std::uint64_t seed = 1)
        : f(std::move(f)), g(std::move(g)), random(seed) {}

    bool FindStart(Point3& q) override {
        LambdaScalar scalar(f);
        return FindSignChange(scalar, random, {-kHalf, -kHalf, 0}, {2 * kHalf, 2 * kHalf, 0},
                              1e-4L * 2 * kPixel, q);
    }
    bool Drawn(const Point3& q) override { return raster.Near(q); }
    bool Accept(Point3& q) override { return std::fabs(f(q)) < kPixel; }
    int Trace(const Point3& q) override {
        starts.push_back(q);
        Tangent field(f, g);
        RunSettings s;
        s.step = kPixel;
        s.endTime = 1e18L;
        s.rules.zeroVector = 0.1L * kPixel;
        s.loopTolerance = 0.7L * kPixel;
        s.loopCheck = 5 * kPixel;
        RasterSink forward(raster, q);
        const RunResult r = RunTrajectory(field, s, q, 0, forward);
        traced += forward.length;
        if (r.end == RunEnd::Closed)
            return 0;
        s.step = -s.step;
        s.endTime = -s.endTime;
        RasterSink backward(raster, q);
        RunTrajectory(field, s, q, 0, backward);
        traced += backward.length;
        return 0;
    }
    int PollKey() override { return ++polls == abortAtPoll ? kAbortKey : pressed; }
    void SetFamilyParameter(Real value) override { family.push_back(value); }

    Scalar f;
    Gradient g;
    RandomGenerator random;
    Raster raster;
    std::vector<Point3> starts;
    std::vector<Real> family;
    Real traced = 0; // length of all traces
    int polls = 0;
    int abortAtPoll = -1;
    int pressed = 0;
};

struct CurveCase {
    const char* name;
    Scalar f;
    Gradient g;
    int components; // at most: a trace may pass the crossing of a figure eight
    // A trace that passes the crossing can run over a lobe that an earlier one drew.
    bool tracedOnce;
    std::function<Point3(Real)> point; // the curve in the view at s of [0, 1]
};

std::vector<CurveCase> Curves() {
    const auto sq = [](Real v) { return v * v; };
    return {
        {"circle", [=](const Point3& p) { return sq(p.x) + sq(p.y) - 1; },
         [](const Point3& p) {
             return Point3{2 * p.x, 2 * p.y, 0};
         },
         1, true,
         [](Real s) {
             return Point3{std::cos(2 * kPi * s), std::sin(2 * kPi * s), 0};
         }},
        {"hyperbola", [=](const Point3& p) { return sq(p.x) - sq(p.y) - 1; },
         [](const Point3& p) {
             return Point3{2 * p.x, -2 * p.y, 0};
         },
         2, true,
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
         2, false,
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
        for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
            RasterHost host(c.f, c.g, seed);
            const ComponentSearchResult r = SearchComponents(host, {});
            EXPECT_EQ(r.key, 0) << c.name;
            EXPECT_EQ(r.attempts, kComponentSearchAttempts) << c.name;
            ASSERT_GE(r.traced, 1) << c.name;
            EXPECT_LE(r.traced, c.components) << c.name;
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
            EXPECT_GT(host.traced, 0.98L * length) << c.name << seed;
            EXPECT_LT(host.traced, (c.tracedOnce ? 1.02L : 2) * length) << c.name << seed;
            // Nothing is drawn away from the curve.
            for (int row = 0; row < kPixels; ++row)
                for (int col = 0; col < kPixels; ++col)
                    if (host.raster.set[row * kPixels + col]) {
                        const Point3 centre{-kHalf + (col + 0.5L) * kPixel,
                                            kHalf - (row + 0.5L) * kPixel, 0};
                        EXPECT_LT(CurveDistance(c, centre), 1.5L * kPixel) << c.name;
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
