// Orbits of recursions: exact terms of closed forms, and every way an orbit ends (count, return
// to the start, undefined successor, refused term, abort key) with bounded counts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graphcore/FieldTrajectory.h"
#include "graphcore/SequenceOrbit.h"

namespace {

template <typename F>
struct LambdaMap : SuccessorMap {
    // Keeps its own copy of the callable, whose bool result passes through Next unchanged.
    explicit LambdaMap(F f) : f(f) {}
    bool Next(const Point3& p, Point3& next) override { return f(p, next); }
    F f;
};

// Keeps the terms; refuses successors beyond `bound` in x; answers 'A' at poll abortAt.
struct OrbitRecorder : OrbitSink {
    // Called before the push, so the size is the index due next: terms must arrive as 0, 1, 2
    // without a gap or a repeat, the start being term 0.
    void Term(std::int32_t n, const Point3& p) override {
        EXPECT_EQ(n, static_cast<std::int32_t>(terms.size()));
        terms.push_back(p);
    }
    void Closed(std::int32_t n, const Point3& p) override { closings.push_back(n); }
    // A NaN fails this comparison even with an infinite bound. An orbit that asked here before
    // testing for a number would therefore end as Left and not as Undefined.
    bool Admits(const Point3& p) override { return std::fabs(p.x) <= bound; }
    // Polls are counted from 1, so the default abortAt of -1 matches none of them.
    int PollKey() override { return ++polls == abortAt ? kAbortKey : 0; }

    std::vector<Point3> terms;
    std::vector<std::int32_t> closings;
    Real bound = std::numeric_limits<Real>::infinity();
    int polls = 0;
    int abortAt = -1;
};

// The sink is passed by reference so that the caller can inspect the terms afterwards. The
// tolerance decides when a term counts as back at the start.
template <typename F>
OrbitResult Iterate(F f, Point3 start, std::int32_t lastTerm, OrbitRecorder& sink,
                    Real tolerance = 1e-9L) {
    LambdaMap map(f);
    return RunOrbit(map, {lastTerm, tolerance}, start, sink);
}

// Reports success even when g gives an infinity or a NaN, so the pole and square root cases below
// depend on RunOrbit itself rejecting such values.
auto OneDimensional(Real (*g)(Real)) {
    return [g](const Point3& p, Point3& next) {
        next = {g(p.x), 0, 0};
        return true;
    };
}

TEST(SequenceOrbitTest, HalvingPlusOneApproachesTwoWithExactTerms) {
    OrbitRecorder sink;
    const OrbitResult r =
        Iterate(OneDimensional([](Real x) { return x / 2 + 1; }), {0, 0, 0}, 60, sink);
    // From n = 30 on, neighbouring terms differ by 2^-n, less than the tolerance 1e-9. The orbit
    // still runs to its count, because closing is measured against the start 0 and not against the
    // term before.
    EXPECT_EQ(r.end, OrbitEnd::Count);
    EXPECT_EQ(r.lastTerm, 60);
    ASSERT_EQ(sink.terms.size(), 61u);
    // x(n) = 2 - 2^(1 - n), every term exact in binary.
    for (int n = 0; n <= 60; ++n)
        EXPECT_EQ(sink.terms[n].x, 2 - std::ldexp(Real(1), 1 - n)) << n;
    // The gap left is 2^-59, about 1.7e-18. The last term needs 60 significant bits, more than a
    // double has, so a detour through double would break the equalities above.
    EXPECT_LT(2 - sink.terms.back().x, 1e-17L);
}

TEST(SequenceOrbitTest, TwoTermRecursionGivesFibonacci) {
    OrbitRecorder sink;
    // The point carries two neighbouring terms, x the current and y the following one: (0, 1), (1,
    // 1), (1, 2), (2, 3). The x values alone are the sequence.
    auto step = [](const Point3& p, Point3& next) {
        next = {p.y, p.x + p.y, 0};
        return true;
    };
    Iterate(step, {0, 1, 0}, 90, sink);
    ASSERT_EQ(sink.terms.size(), 91u);
    std::vector<Real> expected{0, 1};
    while (expected.size() < 91)
        expected.push_back(expected[expected.size() - 1] + expected[expected.size() - 2]);
    for (std::size_t n = 0; n < 91; ++n)
        EXPECT_EQ(sink.terms[n].x, expected[n]) << n; // F(90) < 2^64: exact
}

TEST(SequenceOrbitTest, OrbitsEndAtTheirFirstStop) {
    // lastTerm is an index, so an orbit ending at 3 has handed four terms to the sink.
    struct Case {
        const char* what;
        Real (*g)(Real);
        Real start;
        Real bound;
        int abortAt;
        std::int32_t lastTerm;
        OrbitEnd end;
        std::vector<std::int32_t> closings;
    };
    const Real inf = std::numeric_limits<Real>::infinity();
    // Period 3 runs 2, -1, 1/2, 2, and the return is stored as term 3. With the key on the third
    // poll the orbit stops at term 2, and the return is reported through Closed instead. The
    // refused case runs 1, 2, 4, 8 and stops there, since 16 exceeds the bound 10.
    const std::vector<Case> cases{
        {"fixed point", [](Real x) { return x; }, 3, inf, -1, 1, OrbitEnd::Closed, {}},
        {"period 3", [](Real x) { return 1 / (1 - x); }, 2, inf, -1, 3, OrbitEnd::Closed, {}},
        {"period 3, key A on the return",
         [](Real x) { return 1 / (1 - x); },
         2,
         inf,
         3,
         2,
         OrbitEnd::Aborted,
         {2}},
        {"pole", [](Real x) { return 1 / x; }, 0, inf, -1, 0, OrbitEnd::Undefined, {}},
        {"no number",
         [](Real x) { return std::sqrt(x - 1); },
         5,
         inf,
         -1,
         3,
         OrbitEnd::Undefined,
         {}}, // 5, 2, 1, 0, then sqrt(-1)
        {"refused", [](Real x) { return 2 * x; }, 1, 10, -1, 3, OrbitEnd::Left, {}},
        {"key A", [](Real x) { return x + 1; }, 0, inf, 3, 2, OrbitEnd::Aborted, {}},
        {"count", [](Real x) { return x + 1; }, 0, inf, -1, 20, OrbitEnd::Count, {}},
    };
    for (const Case& c : cases) {
        OrbitRecorder sink;
        sink.bound = c.bound;
        sink.abortAt = c.abortAt;
        // The limit of 20 is reached only by the count case; the others must stop earlier for
        // their own reason.
        const OrbitResult r = Iterate(OneDimensional(c.g), {c.start, 0, 0}, 20, sink);
        EXPECT_EQ(r.end, c.end) << c.what;
        EXPECT_EQ(r.lastTerm, c.lastTerm) << c.what;
        EXPECT_EQ(sink.terms.size(), static_cast<std::size_t>(c.lastTerm + 1)) << c.what;
        EXPECT_EQ(sink.closings, c.closings) << c.what;
        // A successor that is no finite number must end the orbit before it reaches the sink.
        for (const Point3& p : sink.terms)
            EXPECT_TRUE(std::isfinite(p.x)) << c.what;
        EXPECT_EQ(r.key, c.end == OrbitEnd::Aborted ? kAbortKey : 0) << c.what;
    }
}

TEST(SequenceOrbitTest, StoredCountsAreRoundedAndBounded) {
    struct Case {
        Real stored;
        std::int32_t lastTerm;
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    // Converting 1e30 or NaN to an integer is undefined in C++, so both must be settled before the
    // conversion: the first gives the upper bound, the second 0.
    for (const Case& c : {Case{10, 10}, Case{10.4L, 10}, Case{10.6L, 11}, Case{-5, 0},
                          Case{1e30L, kMaxSequenceTerms}, Case{nan, 0}})
        EXPECT_EQ(SequenceLastTerm(c.stored), c.lastTerm) << double(c.stored);

    // A count beyond the bound ends at the bound.
    struct Counter : OrbitSink {
        // Only counts, since keeping every term of an orbit of the greatest length would serve no
        // purpose here.
        void Term(std::int32_t, const Point3&) override { ++terms; }
        std::int64_t terms = 0;
    } counter;
    LambdaMap map(OneDimensional([](Real x) { return x + 1; }));
    // x + 1 from 0 does not come back to its start, so nothing but the bound can end this orbit.
    // The sink receives one term more than the last index because term 0 counts too.
    const OrbitResult r = RunOrbit(map, {std::numeric_limits<std::int32_t>::max(), 0}, {}, counter);
    EXPECT_EQ(r.lastTerm, kMaxSequenceTerms);
    EXPECT_EQ(counter.terms, kMaxSequenceTerms + 1);
}

} // namespace
