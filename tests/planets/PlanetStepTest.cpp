// The n-body step of a planet system against independent computations: two bodies after a few
// Euler steps (values computed separately to 40 digits), Kepler orbits as conics, the scaling of
// masses against G, and steps that would use a collision or an overflow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphcore/PlanetEntry.h"
#include "planets/PlanetSystem.h"

namespace {

using namespace planet;

// Steps planet systems without a window and compares the outcome with values, orbit equations and
// faults worked out apart from the stepping code. A helper turns plain bodies into a type-219
// entry, and each test opens a PlanetSystem on that entry, steps it and reads the rows back. Rows
// and records are indexed by body from 0, with the centre of mass at the index after the last
// body. The state lives in the entry, so the entry must outlive the PlanetSystem working on it.
struct Body {
    Point3 p, v;
    Real m;
};

// A type-219 entry holding the bodies with the constant and the step size.
PlotItem MakeSystem(const std::vector<Body>& bodies, Real g, Real h) {
    PlotItem e(219, 4, 0);
    BodyCount(e) = static_cast<std::int16_t>(bodies.size());
    Gravity(e) = g;
    StepSize(e) = h;
    PlanetSystem s(e);
    // The bound is inclusive because the centre of mass needs a record too: two bodies get three.
    for (std::size_t i = 0; i <= bodies.size(); ++i)
        e.attached.emplace_back(kRecordKind, -1, -1, -1, 0, 0, 0);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const int k = static_cast<int>(i);
        s.Row(kStartPosition, k) = bodies[i].p;
        s.Row(kStartVelocity, k) = bodies[i].v;
        s.Mass(k) = bodies[i].m;
    }
    // Masses and start rows must be filled in before this point, as the centre of mass is weighted
    // by them. Restart comes last so that the current rows begin from the finished start values.
    s.NormaliseMasses();
    s.CentreOfMass(kStartPosition);
    s.Restart();
    return e;
}

// EXPECT_NEAR compares doubles, so the extra digits of Real are rounded away first. A tolerance
// below the spacing of doubles at that size therefore demands equal doubles.
void ExpectNear(const Point3& a, const Point3& b, Real tolerance, const char* what) {
    EXPECT_NEAR(double(a.x), double(b.x), double(tolerance)) << what;
    EXPECT_NEAR(double(a.y), double(b.y), double(tolerance)) << what;
    EXPECT_NEAR(double(a.z), double(b.z), double(tolerance)) << what;
}

TEST(PlanetStep, TwoBodiesAfterAFewStepsMatchValuesComputedApart) {
    struct Case {
        const char* what;
        Real g, h;
        int steps;
        Body a, b;
        Point3 pa, pb, va, vb; // after the steps
    };
    // The numbers fix the order within a step: positions move with the old velocity, and forces
    // use the old positions. In the first case body 0 goes x = 0, 0.01, 0.03 while v = 0.1, 0.2,
    // 0.304123; the last gain is 0.1 / 0.98², from the distance before the third move. Updating
    // the velocity first would already give x = 0.01 after one step.
    const Case cases[] = {
        {"from rest, head on",
         1,
         0.1L,
         3,
         {{0, 0, 0}, {0, 0, 0}, 1},
         {{1, 0, 0}, {0, 0, 0}, 1},
         {0.03L, 0, 0},
         {0.97L, 0, 0},
         {0.304123281965847563515L, 0, 0},
         {-0.304123281965847563515L, 0, 0}},
        {"unequal masses, moving",
         2,
         0.05L,
         4,
         {{-1, 0.5L, 0}, {0.1L, 0.2L, 0}, 3},
         {{1.5L, -0.25L, 0}, {-0.3L, 0.4L, 0}, 0.5L},
         {-0.977865465001559037857L, 0.539361980525364984312L, 0},
         {1.42719279000935422714L, -0.166171883152189905873L, 0},
         {0.128932711117049452291L, 0.191392233632583295191L, 0},
         {-0.473596266702296713747L, 0.451646598204500228856L, 0}},
        {"across, small G",
         0.5L,
         0.2L,
         2,
         {{0, 0, 0}, {0.5L, 0, 0}, 1},
         {{0, 2, 0}, {-0.25L, 0, 0}, 2},
         {0.2L, 0.01L, 0},
         {-0.1L, 1.995L, 0},
         {0.496281419602653363378L, 0.0995810719646218216263L, 0},
         {-0.248140709801326681689L, -0.0497905359823109108131L, 0}},
    };
    for (const Case& c : cases) {
        PlotItem e = MakeSystem({c.a, c.b}, c.g, c.h);
        PlanetSystem s(e);
        for (int k = 0; k < c.steps; ++k)
            ASSERT_EQ(s.Step(), StepFault::None) << c.what;
        ExpectNear(s.Row(kPosition, 0), c.pa, 1e-15L, c.what);
        ExpectNear(s.Row(kPosition, 1), c.pb, 1e-15L, c.what);
        ExpectNear(s.Row(kVelocity, 0), c.va, 1e-15L, c.what);
        ExpectNear(s.Row(kVelocity, 1), c.vb, 1e-15L, c.what);
    }
}

// The relative orbit of body 1 about body 0 satisfies |r| + e·r = p, the focal equation of a
// conic with the eccentricity vector e and the semi-latus rectum p of its start values.
TEST(PlanetStep, AnOrbitAboutACentredBodyIsAConicUpToTheStepError) {
    struct Case {
        const char* what;
        Real speed;
        Real eccentricity;
    };
    // With G = 1 and two masses of 1 this is 1 · (1 + 1); changing either in MakeSystem's
    // arguments below means changing it here.
    const Real mu = 2; // G (m0 + m1)
    const Case cases[] = {
        {"ellipse", 0.8L, 0.68L},
        {"parabola", 2, 1},
        {"hyperbola", 2.4L, 1.88L},
    };
    for (const Case& c : cases) {
        PlotItem e =
            MakeSystem({{{0, 0, 0}, {0, 0, 0}, 1}, {{1, 0, 0}, {0, c.speed, 0}, 1}}, 1, 1e-5L);
        PlanetSystem s(e);
        const Point3 r0 = s.Row(kPosition, 1), v0 = s.Row(kVelocity, 1);
        const Real l = r0.x * v0.y - r0.y * v0.x;
        // The second term should be r0 / |r0|, and r0 alone serves only because the start distance
        // is 1. For speed 0.8, l = 0.8 and ecc.x = 0.64 / 2 - 1 = -0.68, which gives the 0.68 of
        // the table.
        const Point3 ecc{v0.y * l / mu - r0.x, -v0.x * l / mu - r0.y, 0};
        EXPECT_NEAR(double(std::hypot(ecc.x, ecc.y)), double(c.eccentricity), 1e-12) << c.what;
        const Real p = l * l / mu;
        Real worst = 0;
        // 200,000 steps of 1e-5 cover a time of 2, almost one revolution of the ellipse, whose
        // period is about 2.04, so its closest approach is included.
        for (int k = 0; k < 200'000; ++k) {
            ASSERT_EQ(s.Step(), StepFault::None) << c.what;
            const Point3 r = s.Row(kPosition, 1) - s.Row(kPosition, 0);
            // Body 0 is pulled as well and moves away from the origin, so r has to be the
            // difference of both rows. At the ellipse's start the terms are 1 - 0.68 - 0.32 = 0.
            worst = std::max(worst, std::fabs(std::hypot(r.x, r.y) + Dot3(ecc, r) - p));
        }
        EXPECT_LT(double(worst), 5e-3) << c.what;
        EXPECT_GT(double(worst), 0) << c.what << ": the step error shows";
    }
}

TEST(PlanetStep, MassesTimesKDrawTheOrbitsOfGTimesK) {
    const std::vector<Body> bodies{{{2.4L, 0, 0}, {0, 0.3L, 0}, 1},
                                   {{-1.2L, 2, 0}, {-0.25L, -0.15L, 0}, 2},
                                   {{-1, -2, 0}, {0.2L, 0, 0}, 0.5L}};
    const Real k = 3;
    std::vector<Body> heavy = bodies;
    for (Body& b : heavy)
        b.m *= k;
    PlotItem byMass = MakeSystem(heavy, 1, 0.001L);
    PlotItem byG = MakeSystem(bodies, k, 0.001L);
    PlanetSystem a(byMass), b(byG);
    // Both centres are (-0.5 / 3.5, 3 / 3.5), as the factor 3 cancels. Doubles near 0.14 lie about
    // 3e-17 apart, so this tolerance asks for equality.
    ExpectNear(a.Row(kStartPosition, 3), b.Row(kStartPosition, 3), 1e-18L,
               "the centre of mass uses the relative masses only");
    for (int step = 0; step < 5000; ++step) {
        ASSERT_EQ(a.Step(), StepFault::None);
        ASSERT_EQ(b.Step(), StepFault::None);
    }
    // Index 3 takes in the centre of mass besides the three bodies.
    for (int i = 0; i <= 3; ++i) {
        ExpectNear(a.Row(kPosition, i), b.Row(kPosition, i), 1e-14L, "positions");
        ExpectNear(a.Row(kVelocity, i), b.Row(kVelocity, i), 1e-14L, "velocities");
    }
}

TEST(PlanetStep, AStepIntoACollisionOrAnOverflowIsNotTaken) {
    struct Case {
        const char* what;
        Real distance, g;
        StepFault fault;
    };
    // For the overflow, G itself still fits an 80-bit long double, whose largest value is about
    // 1.19e4932, but G · m / r² = 1e4932 / 0.25 does not. The distances 0.0009 and 0.0011 enclose
    // the collision limit from both sides.
    const Case cases[] = {
        {"closer than 0.001", 0.0009L, 1, StepFault::Collision},
        {"one place", 0, 1, StepFault::Collision},
        {"a force beyond every number", 0.5L, 1e4932L, StepFault::BeyondLimits},
        {"just far enough", 0.0011L, 1, StepFault::None},
    };
    for (const Case& c : cases) {
        PlotItem e = MakeSystem({{{0, 0, 0}, {0, 1, 0}, 1}, {{c.distance, 0, 0}, {0, -1, 0}, 1}},
                                c.g, 0.01L);
        PlanetSystem s(e);
        // This has to be a copy, because Step writes into the entry's own points.
        const std::vector<Point3> before(e.points.begin(), e.points.begin() + 24);
        EXPECT_EQ(s.Step(), c.fault) << c.what;
        if (c.fault != StepFault::None) {
            EXPECT_EQ(std::vector<Point3>(e.points.begin(), e.points.begin() + 24), before)
                << c.what << ": positions and velocities stay as they were";
        }
        // This also covers the step that is taken: at 0.0011 the velocity gains about 0.01 /
        // 0.0011² = 8264, large but finite.
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(std::isfinite(s.Row(kVelocity, i).x)) << c.what;
    }
}

} // namespace
