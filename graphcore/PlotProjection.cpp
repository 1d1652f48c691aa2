// TPlotWin: the view set-up with the world lengths of the trajectories, the pixel of a projected
// point, model points in the formula variables, and the trajectory steps and runs of the
// window.
#include <limits>

#include "formula/VarTable.h"
#include "framework/frame2d/FrameDrawing.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/RunTrees.h"
#include "graphcore/SignChange.h"
#include "graphcore/TableRow.h"

namespace {

// Bisection ends this fraction of a pixel's width plus height from the curve.
constexpr Real kSignChangePrecision = 0.0001L;

// The tree as the F of a sign-change search.
class TreeScalar : public ScalarField {
public:
    // Borrows the window and the tree, so both must outlive the search that uses this object.
    TreeScalar(TPlotWin& w, ExprNode* tree) : w_(w), tree_(tree) {}
    // Each call overwrites the window's coordinate variables with p and leaves them so. A point
    // where the tree has no value returns false with f untouched. Only the real part counts, so a
    // change of sign in the imaginary part goes unseen.
    bool Value(const Point3& p, Real& f) override {
        w_.SetPointVars(p);
        if (!w_.Evaluate(tree_))
            return false;
        f = tree_->value.re;
        return true;
    }

private:
    TPlotWin& w_;
    ExprNode* tree_;
};

// A run that only computes.
struct NoDrawing final : TrajectorySink {};

} // namespace

void TPlotWin::SetupView() {
    TFuncWin::SetupView();
    // Has to follow the base set-up, because the lengths are derived from View.pixelSize.x. The
    // second argument is true for kProjectTimeX and the modes numbered after it.
    Rederive(View.pixelSize.x, ProjectionMode >= kProjectTimeX);
}

void TPlotWin::ProjectToPixel(const Point3& p, TPoint& pixel) const {
    pixel = ToTPoint(Projection::ProjectToPixel(p, View));
}

// The leading :: matters in this and the next forwarding methods: inside the class the plain name
// finds the member first and hides the free function.
void TPlotWin::SetPointVars(const Point3& p) {
    ::SetPointVars(*this, Dimension, p);
}

bool TPlotWin::EvaluatePair(Real x, Real y, ExprNode* const trees[2], Point2& r) {
    return ::EvaluatePair(*this, x, y, trees, r);
}

bool TPlotWin::EvaluateField(const Point3& p, ExprNode* const trees[3], Point3& v) {
    return ::EvaluateField(*this, Dimension, p, trees, v);
}

bool TPlotWin::ConditionHolds(const Point3& p, ExprNode* condition) {
    return ::ConditionHolds(*this, Dimension, p, condition);
}

// Tests the projected point and not p itself, with 0 as the index that TransformPoint takes for
// sequence terms.
bool TPlotWin::PointInView(const Point3& p) const {
    Point2 q;
    TransformPoint(p, q, 0);
    return InView(q.x, q.y);
}

// The faces belong to the box: with BoxMax.x at 2, a point at x = 2 is inside. A NaN coordinate
// fails its comparisons and counts as outside.
bool TPlotWin::InBox3(const Point3& p) const {
    return p.x >= BoxMin.x && p.x <= BoxMax.x && p.y >= BoxMin.y && p.y <= BoxMax.y &&
           p.z >= BoxMin.z && p.z <= BoxMax.z;
}

// A null d leaves out the last value: a plane sequence passes n, x and y with d null, a space
// sequence adds z. Sequences also set firstIsInteger, because their first column is the term
// number.
void TPlotWin::FormatTableRow(std::string& table, int width, int decimals, Real a, Real b,
                              const Real* c, const Real* d, bool firstIsInteger) const {
    AppendTableRow(table, width, decimals, a, b, c, d, firstIsInteger, TableSeparator);
}

// The two arguments vary by call, while the rest comes from window settings. Both TrajectoryStep
// and TrajectoryPointAt take their rules here, so a new rule set here reaches both.
StepRules TPlotWin::TrajectoryRules(bool autonomous, bool viewTest) const {
    StepRules rules;
    rules.autonomous = autonomous;
    rules.limits = viewTest;
    rules.mapped = MapperWindow != 0;
    rules.timeWindow = TimeWindow != 0;
    rules.criticalAngle = CriticalAngle != 0;
    rules.zeroVector = ZeroVectorWorld;
    return rules;
}

// The time is no argument: it is read from the variable at kSlotT and written back after the step,
// so the caller must set that variable before the first step and leave it alone between steps.
void TPlotWin::TrajectoryStep(ExprNode* const trees[5], Point3& p, Real& h, Real limit, bool& stop,
                              bool& ok, bool autonomous, bool viewTest) {
    TreeField field(*this, *this, {trees[0], trees[1], trees[2], trees[3], trees[4]});
    Real t = GetVar(kSlotT);
    const StepOutcome o = HeunStep(field, TrajectoryRules(autonomous, viewTest), p, t, h, limit);
    // Writes the real part alone; the imaginary part of the variable keeps its value.
    Engine().vars.values[kSlotT].re = t;
    stop = o.stop;
    ok = o.ok;
}

void TPlotWin::RandomPointInBox(const Point3& min, const Point3& size, Point3& out) const {
    out = ::RandomPointInBox(ProgramRandom(), min, size);
}

bool TPlotWin::FindSignChange(ExprNode* f, const Point3& min, const Point3& size, Point3& out) {
    TreeScalar field(*this, f);
    // Ties the precision to the zoom: pixels of 0.02 by 0.03 world units give 0.0001 * 0.05 =
    // 0.000005.
    const Real precision = kSignChangePrecision * (View.pixelSize.x + View.pixelSize.y);
    return ::FindSignChange(field, ProgramRandom(), min, size, precision, out);
}

// Overwrites the start values in the item itself. A formula that is missing or has no value leaves
// its field as it was, so an item can end up with some fields new and others old. Parameters that
// the formulas use must be set before the call.
void TPlotWin::EvaluateItemFormulas(PlotSubRec& item) {
    if (!item.IsTermItem())
        return;
    // The order is that of the item's trees: formula 3 gives the start time.
    Real* fields[kTermTextCount] = {&item.start.x, &item.start.y, &item.start.z, &item.startTime};
    for (int k = 0; k < kTermTextCount; ++k)
        if (ExprNode* tree = item.trees[k].get(); tree != nullptr && Evaluate(tree))
            *fields[k] = tree->value.re;
}

// The step kept in the entry has no direction; the sign is added only on return. With a stored
// step of 0.01, an item running from 0 to -5 gets -0.01. A range window skips the calculation and
// reuses the stored step.
Real TPlotWin::RunStepSize(PlotItem& entry, const PlotSubRec& item) {
    Real& last = entry.extraReals[kLastStepReal];
    Real step = last;
    if (RangeWindow == 0) {
        step = TrajectoryStepSize(PixelWidth, entry.density, false);
        // A time window shows its owner's runs with a step of its own: the entry keeps the
        // owner's step, which the trajectory trace takes.
        if (TimeWindow == 0)
            last = step;
    }
    return item.endTime < item.startTime ? -step : step;
}

// Finds the point by running the trajectory again from its start, without drawing. The step is
// given without direction, since a backward item negates it here; a result of RunStepSize already
// has its sign and would be turned round. A step of 0 takes the one stored in the entry.
void TPlotWin::TrajectoryPointAt(int entry, PlotSubRec& item, Real t, Point3& out, Real step) {
    const PlotItem& e = Inventory[entry];
    const RunTrees trees = BuildRunTrees(e, item);
    // Comes before the formulas are evaluated, since they may contain this parameter.
    if (item.paramSlot > 0)
        SetVar(item.paramSlot, item.paramValue);
    RunSettings s;
    s.rules = TrajectoryRules(e.autonomous != 0, e.boundsOn != 0);
    s.step = step != 0 ? step : e.extraReals[kLastStepReal];
    if (item.endTime < item.startTime)
        s.step = -s.step;
    s.endTime = t;
    s.loopCheck = std::numeric_limits<Real>::infinity(); // no closing test
    EvaluateItemFormulas(item);
    // Must follow EvaluateItemFormulas, which may just have replaced startTime.
    SetVar(kSlotT, item.startTime);
    TreeField field(*this, *this, trees.Pointers());
    NoDrawing none;
    const RunResult r = RunTrajectory(field, s, item.start, item.startTime, none);
    // Leaves the time variable at the time the run reached, so that it matches the point returned
    // in out.
    Engine().vars.values[kSlotT].re = r.t;
    out = r.last;
}
