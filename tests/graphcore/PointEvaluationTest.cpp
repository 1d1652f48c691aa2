// Model points in a window's formula variables, the values of its trees there, and a trajectory
// of parsed formulas run through the window.
#include <array>
#include <vector>

#include "formula/VarTable.h"
#include "framework/funcwin/FuncWin.h"
#include "graphcore/PointEvaluation.h"
#include "tests/graphcore/FormulaWindowTest.h"

namespace {

// The tests below share one window, whose formula variables carry the point being evaluated. Each
// helper writes a point there and then evaluates the parsed trees, so values left by an earlier
// call stay until something overwrites them.
class PointEvaluationTest : public FormulaWindowTest<TFuncWin> {
protected:
    Complex Var(int slot) { return w_.Engine().vars.values[slot]; }
};

// Every slot starts at {9, 7}, so a slot that SetPointVars leaves alone can be told from one it
// writes. For the point {1, 2, 3} a real window takes new real parts only, and Z stays {9, 7} in
// two dimensions. In complex mode X and Y stay as they were and Z becomes 1 + 2i, even with
// dimension 3.
TEST_F(PointEvaluationTest, PointsSetTheVariablesByDimensionAndMode) {
    struct Case {
        bool complexMode;
        std::int16_t dimension;
        Complex x, y, z;
    };
    for (const Case& c :
         {Case{false, 2, {1, 7}, {2, 7}, {9, 7}}, Case{false, 3, {1, 7}, {2, 7}, {3, 7}},
          Case{true, 3, {9, 7}, {9, 7}, {1, 2}}}) {
        w_.SetComplexMode(c.complexMode);
        for (int slot : {VarTable::kX, VarTable::kY, VarTable::kZ})
            w_.Engine().vars.values[slot] = {9, 7};
        SetPointVars(w_, c.dimension, {1, 2, 3});
        EXPECT_EQ(Var(VarTable::kX), c.x);
        EXPECT_EQ(Var(VarTable::kY), c.y);
        EXPECT_EQ(Var(VarTable::kZ), c.z);
    }
}

TEST_F(PointEvaluationTest, UndefinedValuesAtAPoint) {
    TreePtr below = Tree("1-x"), reciprocal = Tree("1/x"), log = Tree("ln(x)"), y = Tree("y");
    struct Case {
        ExprNode* condition;
        Point3 p;
        bool holds;
    };
    // A condition fails only on a defined value that is not positive: 1-x gives 1 at x = 0 and -1
    // at x = 2. An undefined value, such as 1/x at 0, counts as holding, and so does an empty
    // tree.
    for (const Case& c : {Case{below.get(), {0, 0, 0}, true}, Case{below.get(), {2, 0, 0}, false},
                          Case{reciprocal.get(), {0, 0, 0}, true},
                          Case{log.get(), {-1, 0, 0}, true}, Case{nullptr, {0, 0, 0}, true}})
        EXPECT_EQ(ConditionHolds(w_, 2, c.p, c.condition), c.holds) << double(c.p.x);

    ExprNode* pair[2] = {y.get(), reciprocal.get()};
    Point2 r{5, 5};
    EXPECT_TRUE(EvaluatePair(w_, 2, 3, pair, r));
    EXPECT_EQ(r, (Point2{3, 0.5L}));
    // At x = 0 only the second tree is undefined, yet the whole pair is refused and both results
    // are zeroed, although y alone would give 3.
    EXPECT_FALSE(EvaluatePair(w_, 0, 3, pair, r));
    EXPECT_EQ(r, (Point2{0, 0}));

    // An empty component tree counts as 0 and does not make the field undefined.
    ExprNode* field[3] = {y.get(), reciprocal.get(), nullptr};
    Point3 v{5, 5, 5};
    EXPECT_TRUE(EvaluateField(w_, 2, {4, 3, 0}, field, v));
    EXPECT_EQ(v, (Point3{3, 0.25L, 0}));
    EXPECT_FALSE(EvaluateField(w_, 2, {0, 3, 0}, field, v));
    EXPECT_EQ(v, (Point3{0, 0, 0}));
}

// Starts only where the first point lies in the view.
struct StartInView : TrajectorySink {
    // The sink holds only a reference, so the field must outlive it.
    explicit StartInView(VectorField& field) : field(field) {}
    bool Begin(const Point3& p, Real) override { return field.InView(p); }
    VectorField& field;
};

TEST_F(PointEvaluationTest, ParsedLimitCycleClosesInTheWindow) {
    // On the unit circle the bracket vanishes and the field is (-y, x), so a run from (1, 0) goes
    // round counterclockwise and comes back to its start.
    TreePtr f = Tree("-y+x(1-x^2-y^2)"), g = Tree("x+y(1-x^2-y^2)");
    TreePtr restriction = Tree("y+0.5");
    Projection projection;
    TreeField field(w_, projection, {f.get(), g.get(), nullptr, nullptr, nullptr});
    RunSettings s;
    s.step = 0.01L;
    s.rules.zeroVector = 0.001L;
    s.loopCheck = 0.05L;
    s.loopTolerance = 0.007L;
    // Far enough away that the run ends by closing and not by time.
    s.endTime = 1e18L;
    StartInView sink(field);
    EXPECT_EQ(RunTrajectory(field, s, {1, 0, 0}, 0, sink).end, RunEnd::Closed);
    EXPECT_EQ(RunTrajectory(field, s, {6, 0, 0}, 0, sink).end, RunEnd::OutsideAtStart);

    // With y > -0.5 as the tracing condition or as the restriction the curve ends where it
    // would cross below.
    for (const std::size_t slot : {3u, 4u}) {
        std::array<ExprNode*, 5> trees{f.get(), g.get(), nullptr, nullptr, nullptr};
        trees[slot] = restriction.get();
        TreeField restricted(w_, projection, trees);
        EXPECT_TRUE(restricted.HasConditions());
        EXPECT_FALSE(
            TreeField(w_, projection, {f.get(), g.get(), g.get(), nullptr, nullptr}).Planar());
        const RunResult r = RunTrajectory(restricted, s, {1, 0, 0}, 0, sink);
        EXPECT_EQ(r.end, RunEnd::Ended) << slot;
        // Near the crossing at (-0.87, -0.5) a step of 0.01 lowers y by about 0.009, so the last
        // point lies within 0.011 of the limit.
        EXPECT_NEAR(double(r.last.y), -0.5, 0.011) << slot;
    }
}

// A run of a field without conditions leaves out their tests; it reaches the same points, the
// same time and the same T as a run that tests a condition that always holds.
TEST_F(PointEvaluationTest, RunWithoutConditionsStepsAsOneTestingThem) {
    TreePtr f = Tree("-y+x(1-x^2-y^2)+t/9"), g = Tree("x+y(1-x^2-y^2)"), always = Tree("1");
    Projection projection;
    struct Points : TrajectorySink {
        int Stepped(const Point3& p, Real t, bool) override {
            points.push_back(p);
            times.push_back(t);
            return 0;
        }
        std::vector<Point3> points;
        std::vector<Real> times;
    };
    RunSettings s;
    s.step = 0.01L;
    s.endTime = 3;
    s.rules.autonomous = false;
    const auto run = [&](ExprNode* condition, Points& sink, Real& lastT) {
        TreeField field(w_, projection, {f.get(), g.get(), nullptr, condition, nullptr});
        EXPECT_EQ(field.HasConditions(), condition != nullptr);
        EXPECT_TRUE(field.Planar());
        const RunResult r = RunTrajectory(field, s, {0.5L, 0, 0}, 0, sink);
        // Both runs use the same window, so T must be read before the next run overwrites it.
        lastT = w_.Engine().vars.values[kSlotT].re;
        return r;
    };
    Points bare, tested;
    Real bareT = 0, testedT = 0;
    const RunResult a = run(nullptr, bare, bareT), b = run(always.get(), tested, testedT);
    // Guards against two runs that stop at once and agree trivially.
    EXPECT_GT(a.steps, 100);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.last, b.last);
    EXPECT_EQ(a.t, b.t);
    EXPECT_EQ(bareT, testedT);
    EXPECT_EQ(bare.points, tested.points);
    EXPECT_EQ(bare.times, tested.times);
}

} // namespace
