/*
 * Loads a point into the formula variables and evaluates trees there, reporting an undefined value
 * through the result. SetPointVars writes the letters that EvaluateField and ConditionHolds depend
 * on; TreeField sets the time first and then goes through these two. The letters keep the point
 * afterwards, so the order of calls decides what a later evaluation sees.
 */
#include "graphcore/PointEvaluation.h"

#include <cmath>

#include "formula/VarTable.h"

namespace {

Complex& Var(TFuncWin& w, int slot) {
    return w.Engine().vars.values[slot];
}

// The tree's real value; an empty tree is 0.
bool RealValue(TFuncWin& w, ExprNode* tree, Real& value) {
    value = 0;
    if (tree == nullptr)
        return true;
    if (!w.Evaluate(tree))
        return false;
    value = tree->value.re;
    return true;
}

} // namespace

void SetPointVars(TFuncWin& w, std::int16_t dimension, const Point3& p) {
    if (w.ComplexMode()) {
        // The height p.z and the dimension play no part in a complex window.
        Var(w, VarTable::kZ) = {p.x, p.y};
        return;
    }
    Var(w, VarTable::kX).re = p.x;
    Var(w, VarTable::kY).re = p.y;
    if (dimension == kDimension3D)
        Var(w, VarTable::kZ).re = p.z;
}

bool EvaluatePair(TFuncWin& w, Real x, Real y, ExprNode* const trees[2], Point2& r) {
    Var(w, VarTable::kX).re = x;
    Var(w, VarTable::kY).re = y;
    // Unlike in SetPointVars, X and Y are set in a complex window too.
    if (w.ComplexMode())
        Var(w, VarTable::kZ) = {x, y};
    if (RealValue(w, trees[0], r.x) && RealValue(w, trees[1], r.y))
        return true;
    // The first tree may already have filled r.x, so the pair is cleared as a whole.
    r = {0, 0};
    return false;
}

bool EvaluateField(TFuncWin& w, std::int16_t dimension, const Point3& p, ExprNode* const trees[3],
                   Point3& v) {
    SetPointVars(w, dimension, p);
    if (RealValue(w, trees[0], v.x) && RealValue(w, trees[1], v.y) && RealValue(w, trees[2], v.z))
        return true;
    v = {};
    return false;
}

bool ConditionHolds(TFuncWin& w, std::int16_t dimension, const Point3& p, ExprNode* condition) {
    if (condition == nullptr)
        return true;
    SetPointVars(w, dimension, p);
    // A value of exactly 0 fails, while an undefined one passes.
    return !w.Evaluate(condition) || condition->value.re > 0;
}

bool TreeField::Field(const Point3& p, Real t, Point3& v) {
    Var(w_, kSlotT).re = t;
    return EvaluateField(w_, projection_.Dimension, p, trees_.data(), v);
}

bool TreeField::Passes(const Point3& p, Real t) {
    Var(w_, kSlotT).re = t;
    return ConditionHolds(w_, projection_.Dimension, p, trees_[3]) &&
           ConditionHolds(w_, projection_.Dimension, p, trees_[4]);
}

bool TreeField::InView(const Point3& p) {
    Point2 q;
    projection_.TransformPoint(p, q, 0);
    return w_.InView(q.x, q.y);
}

bool FiniteValue(TFuncWin& w, ExprNode* tree, Complex& z) {
    // An empty tree fails here, where RealValue gives 0; z is left untouched on failure.
    if (tree == nullptr || !w.Evaluate(tree) || !std::isfinite(tree->value.re) ||
        !std::isfinite(tree->value.im))
        return false;
    z = tree->value;
    return true;
}
