// Where two graphs of the 2-D window meet, one crossing per request and in turn, with the angle
// between the graphs there, for every pairing of explicit graphs, segments, lines, polar and
// parametric curves and implicit curves; and no crossing where they do not meet.
#include <cmath>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "base/Random.h"
#include "plot2d/IntersectSearch.h"
#include "plot2d/IntersectTrace.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using geometry::kPi;
using IntersectSearchTest = Plot2DWindowTest;

// One inventory entry in short form. The type decides which text slots count: 201 has its formula
// in slot 1, 202 and 204 in slot 2, and 203 has x(t) and y(t) in slots 0 and 1. A 205 lists the
// coordinates of its two end points, and a 208 holds a, b, c of the line ax + by = c, so {"1",
// "0", "2"} is x = 2.
struct Graph {
    std::uint16_t type;
    std::vector<std::string> texts;
    Real lo = -5; // x-range of an explicit graph, t-range of a curve
    Real hi = 5;
};

// The angle is in radians and lies between directions, so it may exceed a right angle.
struct Expected {
    Real x, y, angle;
};

// The outcome is compared only in rows without crossings. A row with crossings demands
// kCrossingFound from each of its requests.
struct CrossingCaseRow {
    const char* name;
    Graph f, g;
    int outcome;
    std::vector<Expected> crossings; // the answers of successive requests
};

const Real r3 = std::sqrt(Real(3)), r2 = std::sqrt(Real(2));
// The angle between the directions (1, m1) and (1, m2).
Real SlopeAngle(Real m1, Real m2) {
    // For the slopes 4 and 1 this is acos(5 / sqrt(34)) = 0.54042. Both directions point to the
    // right, so slopes of opposite sign can give more than pi/2: -2 and 1 give 1.89255.
    return std::acos((1 + m1 * m2) / std::sqrt((1 + m1 * m1) * (1 + m2 * m2)));
}

const Graph kParabola{201, {"", "x^2"}};
const Graph kCircle{204, {"", "", "x^2+y^2-4"}};
// One full turn from t = 0, so the search meets the crossings in the order of t, not of x. With y
// = 1 it finds x = r3 at t = pi/6 before x = -r3 at 5 pi/6.
const Graph kParamCircle{203, {"2cos(t)", "2sin(t)"}, 0, 2 * kPi};

TEST_F(IntersectSearchTest, CrossingsComeInTurnWithTheAngleBetweenTheGraphs) {
    // The crossings stand in the order in which the search must return them, and a repeated one
    // shows that the requests start over after the last. Some rows guard special cases: touching
    // graphs cross without a change of sign, 1/x changes sign at its pole without a crossing, and
    // a curve may meet a line outside the view, as (t^2, t^3) meets x = 4 at t = -2 and 2, that is
    // at y = -8 and 8.
    const std::vector<CrossingCaseRow> rows{
        {"parabola and line y = x + 2",
         kParabola,
         {201, {"", "x+2"}},
         kCrossingFound,
         {{-1, 1, SlopeAngle(-2, 1)}, {2, 4, SlopeAngle(4, 1)}, {-1, 1, SlopeAngle(-2, 1)}}},
        {"parabola and 2 - x^2",
         kParabola,
         {201, {"", "2-x^2"}},
         kCrossingFound,
         {{-1, 1, std::acos(Real(-0.6))}, {1, 1, std::acos(Real(-0.6))}}},
        {"y = x and the vertical line x = 2",
         {201, {"", "x"}},
         {208, {"1", "0", "2"}},
         kCrossingFound,
         {{2, 2, kPi / 4}, {2, 2, kPi / 4}}},
        {"two lines",
         {208, {"1", "1", "1"}},
         {208, {"1", "-1", "0"}},
         kCrossingFound,
         {{0.5L, 0.5L, kPi / 2}}},
        {"segment and explicit",
         {205, {"0", "0", "4", "2"}},
         {201, {"", "2-x"}},
         kCrossingFound,
         {{4 / Real(3), 2 / Real(3), SlopeAngle(0.5L, -1)}}},
        {"implicit circle and y = 1",
         kCircle,
         {201, {"", "1"}},
         kCrossingFound,
         {{-r3, 1, 2 * kPi / 3}, {r3, 1, 2 * kPi / 3}}},
        {"y = 1 and parametric circle",
         {201, {"", "1"}},
         kParamCircle,
         kCrossingFound,
         {{r3, 1, 2 * kPi / 3}, {-r3, 1, 2 * kPi / 3}}},
        {"polar circle and y = x",
         {202, {"", "", "2"}, 0, 2 * kPi},
         {201, {"", "x"}},
         kCrossingFound,
         {{r2, r2, kPi / 2}, {-r2, -r2, kPi / 2}}},
        {"vertical line and implicit circle",
         {208, {"1", "0", "1"}},
         kCircle,
         kCrossingFound,
         {{1, -r3, kPi / 3}, {1, r3, kPi / 3}}},
        {"parametric circle and vertical line",
         kParamCircle,
         {208, {"1", "0", "1"}},
         kCrossingFound,
         {{1, r3, kPi / 3}, {1, -r3, kPi / 3}}},
        {"vertical line and a curve, above and below the view",
         {208, {"1", "0", "4"}},
         {203, {"t^2", "t^3"}, -3, 3},
         kCrossingFound,
         {{4, -8, std::acos(12 / std::sqrt(Real(160)))},
          {4, 8, std::acos(12 / std::sqrt(Real(160)))}}},
        {"line y = 2 and a curve, right of the view",
         {208, {"0", "1", "2"}},
         {203, {"t^3", "t"}, -3, 3},
         kCrossingFound,
         {{8, 2, std::atan(1 / Real(12))}}},
        {"parametric diagonal and implicit circle",
         {203, {"t", "t"}, -3, 3},
         kCircle,
         kCrossingFound,
         {{-r2, -r2, kPi / 2}, {r2, r2, kPi / 2}}},
        {"touching: parabola and y = 0", kParabola, {201, {"", "0"}}, kCrossingFound, {{0, 0, 0}}},
        {"parabola above a line", {201, {"", "x^2+1"}}, {201, {"", "x-1"}}, kCrossingNotFound, {}},
        {"parallel lines", {208, {"1", "1", "1"}}, {208, {"1", "1", "3"}}, kCrossingNotFound, {}},
        {"circle and y = 3", kCircle, {201, {"", "3"}}, kCrossingNotFound, {}},
        {"segment short of a vertical line",
         {205, {"0", "0", "1", "0"}},
         {208, {"1", "0", "2"}},
         kCrossingNotFound,
         {}},
        {"segment short of a curve",
         {205, {"1", "-1", "1", "1"}},
         kParamCircle,
         kCrossingNotFound,
         {}},
        {"explicit ranges apart",
         {201, {"", "x"}, -5, -1},
         {201, {"", "2-x"}, 0, 5},
         kCrossingNotFound,
         {}},
        {"pole of 1/x", {201, {"", "1/x"}}, {201, {"", "0"}}, kCrossingNotFound, {}},
        {"two curves", kParamCircle, {202, {"", "", "1"}, 0, 2 * kPi}, kCrossingNotFound, {}},
        {"same graph twice", {201, {"", "x"}}, {201, {"", "x"}}, kCrossingTooMany, {}},
    };
    for (const CrossingCaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's two graphs must become entries 0 and 1, which are read by index below.
        w_->Inventory.Clear();
        for (const Graph* graph : {&row.f, &row.g}) {
            PlotItem& e = Add(graph->type, graph->texts);
            // The ranges replace those set by Add and must be in place before the graphs are
            // described.
            e.rangeMin1 = graph->lo;
            e.rangeMax1 = graph->hi;
        }
        const Rect4 view = w_->View.viewBox;
        const CrossingGraph f = DescribeCrossingGraph(*w_, w_->Inventory[0], view);
        const CrossingGraph g = DescribeCrossingGraph(*w_, w_->Inventory[1], view);
        // These live through all requests of a row and are handed back each time, so that the
        // search can go on from its last answer. A new row starts with k = 0 again.
        std::int16_t k = 0;
        Crossing c;
        if (row.crossings.empty()) {
            EXPECT_EQ(FindNextCrossing(*w_, f, g, 5e-13L, k, c), row.outcome);
        }
        for (const Expected& e : row.crossings) {
            // A missing crossing ends the whole test here, since c would hold no answer to
            // compare. The rows after it are then not run.
            ASSERT_EQ(FindNextCrossing(*w_, f, g, 5e-13L, k, c), kCrossingFound);
            EXPECT_NEAR(c.point.x, e.x, 1e-11L);
            EXPECT_NEAR(c.point.y, e.y, 1e-11L);
            EXPECT_NEAR(c.angle, e.angle, 1e-9L);
        }
    }
}

TEST_F(IntersectSearchTest, AnAngleWithoutValueIsNotANumberAndTheVariablesStay) {
    // y = 0 meets y = sqrt(x) at 0, where the root's slope has no value.
    Add(201, {"", "0"}).rangeMax1 = 4;
    Add(201, {"", "sqrt(x)"}).rangeMax1 = 4;
    // Slot 24 is X, counting from A = 1. The search evaluates formulas in x, and the user's value
    // must survive that.
    w_->SetVar(24, 7);
    const Rect4 view = w_->View.viewBox;
    std::int16_t k = 0;
    Crossing c;
    ASSERT_EQ(FindNextCrossing(*w_, DescribeCrossingGraph(*w_, w_->Inventory[0], view),
                               DescribeCrossingGraph(*w_, w_->Inventory[1], view), 5e-13L, k, c),
              kCrossingFound);
    // The zero is compared exactly. The missing slope costs only the angle: the crossing itself is
    // still reported as found.
    EXPECT_EQ(c.point.x, 0);
    EXPECT_TRUE(std::isnan(c.angle));
    EXPECT_EQ(w_->GetVar(24), 7);
}

TEST_F(IntersectSearchTest, TwoImplicitCurvesMeetAlongTheTracedCurve) {
    // Two circles of radius 2 around (0, 0) and (2, 0). Subtracting their equations gives x = 1,
    // so y is r3 or -r3, and the radii to such a point enclose pi/3.
    for (const char* f : {"x^2+y^2-4", "(x-2)^2+y^2-4"})
        Add(204, {"", "", f}).paramOption = 1; // traced at the next drawing
    const Rect4 view = w_->View.viewBox;
    const CrossingGraph f = DescribeCrossingGraph(*w_, w_->Inventory[0], view);
    const CrossingGraph g = DescribeCrossingGraph(*w_, w_->Inventory[1], view);
    // The walk and k keep the place along the traced curve from one request to the next.
    TraceWalk walk;
    std::int16_t k = 0;
    Crossing c;
    // Not drawn yet: nothing to walk along.
    EXPECT_EQ(FindNextTracedCrossing(*w_, 1, f, g, 5e-13L, walk, k, c), kCrossingNotFound);

    // The seed is set before the trace so that each run draws the same random numbers.
    ProgramRandom().Seed(1);
    PlotCanvas canvas;
    // Only entry 1 is traced, the one named in the requests. Entry 0 serves through its
    // description alone.
    ASSERT_EQ(w_->TraceImplicit(canvas.dc, 1), 0);
    ASSERT_FALSE(w_->Inventory[1].attached.empty());
    std::vector<Real> ys;
    for (int request = 0; request < 2; ++request) {
        ASSERT_EQ(FindNextTracedCrossing(*w_, 1, f, g, 5e-13L, walk, k, c), kCrossingFound);
        // The tolerances are much wider than for the other pairings. The sign of y is left open
        // because the order of the two crossings along the trace is not fixed.
        EXPECT_NEAR(c.point.x, 1, 1e-5L);
        EXPECT_NEAR(std::fabs(c.point.y), r3, 1e-5L);
        EXPECT_NEAR(c.angle, kPi / 3, 1e-5L);
        ys.push_back(c.point.y);
    }
    // A negative product, near r3 * -r3 = -3, means that the second request did not return the
    // first crossing again.
    EXPECT_LT(ys[0] * ys[1], 0) << "both crossings in turn";
}

TEST_F(IntersectSearchTest, PairingsOfGraphKinds) {
    using enum CrossingKind;
    // The order of the pair matters: Explicit with Curve is case 1, Curve with Explicit case 9.
    // Two implicit curves have a case of their own, while two vertical lines, or a graph of kind
    // None, have no case at all.
    EXPECT_EQ(CrossingCase(Explicit, Curve), 1);
    EXPECT_EQ(CrossingCase(Curve, Explicit), 9);
    EXPECT_EQ(CrossingCase(Implicit, Vertical), 14);
    EXPECT_EQ(CrossingCase(Implicit, Implicit), kBothImplicitCase);
    EXPECT_EQ(CrossingCase(Vertical, Vertical), kNoCrossingCase);
    EXPECT_EQ(CrossingCase(None, Explicit), kNoCrossingCase);
}

} // namespace
