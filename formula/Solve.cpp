/*
 * Evaluates trees at a chosen value of one variable and finds zeros by bisection on top of that.
 * FindIntersections cuts its range into n steps and runs SolveNumeric on f - g in each, after
 * setting the engine's solverTolerance, which SolveNumeric reads as its stopping width.
 * SolveNumeric puts the variable back; the EvaluateAt functions leave it at the new value.
 */
#include "formula/Solve.h"

#include <cmath>

#include "base/GlobalConstants.h"
#include "formula/Evaluator.h"
#include "formula/EvaluatorSample.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"

namespace {

constexpr int kMaxBisections = 101;
constexpr Real kZeroCheck = 1e-5L; // a converged point with a larger value is no zero

// The slot that EvaluateAt writes: a letter slot or an extra slot; nullptr for any other.
Complex* DirectSlot(FormulaEngine& w, unsigned slot) {
    if (slot < VarTable::kSlots)
        return &w.vars.values[slot];
    if (slot < VarTable::kSlots + VarTable::kExtra)
        return &w.vars.extra[slot - VarTable::kSlots];
    return nullptr;
}

// The variable set through SetVar and the tree evaluated through its program; value receives
// the real part.
bool EvaluateVia(FormulaEngine& w, const SampleProgram& tree, unsigned slot, Real x, Real& value) {
    w.SetVar(slot, x);
    const bool ok = tree.Evaluate(w);
    // Written even when the evaluation failed, so the returned flag decides whether the value
    // counts.
    value = tree.Tree() != nullptr ? tree.Tree()->value.re : 0;
    return ok;
}

} // namespace

bool EvaluateAt(FormulaEngine& w, ExprNode* tree, unsigned slot, Real x, Real& out) {
    if (Complex* s = DirectSlot(w, slot))
        *s = {x, 0};
    const bool ok = Evaluate(w, tree);
    out = tree != nullptr ? tree->value.re : 0;
    return ok;
}

bool EvaluateAt(FormulaEngine& w, const SampleProgram& tree, unsigned slot, Real x, Real& out) {
    if (Complex* s = DirectSlot(w, slot))
        *s = {x, 0};
    const bool ok = tree.Evaluate(w);
    out = tree.Tree() != nullptr ? tree.Tree()->value.re : 0;
    return ok;
}

bool EvaluateAtComplex(FormulaEngine& w, ExprNode* tree, unsigned slot, const Complex& z,
                       Complex& out) {
    if (Complex* s = DirectSlot(w, slot))
        *s = z;
    const bool ok = Evaluate(w, tree);
    out = tree != nullptr ? tree->value : Complex{};
    return ok;
}

// Expects a < b: with reversed ends b - a is negative and passes the width test after the first
// halving.
std::int16_t SolveNumeric(FormulaEngine& w, ExprNode* f, unsigned slot, Real a, Real& out, Real b) {
    const Real former = w.GetVar(slot);
    SampleProgram tree(f); // the bisection's samples
    std::int16_t code = kSolveFound;
    bool found = false;
    Real valueAtOut = 0; // f at the point now in out

    Real fa = 0;
    if (!EvaluateVia(w, tree, slot, a, fa)) {
        code = kSolveUndefined;
    } else if (std::fabs(fa) < kNearZero) {
        out = a;
        valueAtOut = fa;
        found = true;
    }
    const bool positiveAtA = fa > 0;
    Real fb = 0;
    if (!EvaluateVia(w, tree, slot, b, fb)) {
        code = kSolveUndefined;
    } else if (std::fabs(fb) < kNearZero) {
        out = b;
        valueAtOut = fb;
        found = true;
    }
    // Zero counts as not positive, so an end that is exactly 0 may still differ in sign from the
    // other and stay kSolveFound.
    if (code == kSolveFound && (fb > 0) == positiveAtA)
        code = found ? kSolveZeroAtEnd : kSolveNoSignChange;

    for (int step = 1; code == kSolveFound && !found; ++step) {
        const Real x = (a + b) * 0.5L;
        out = x;
        if (!EvaluateVia(w, tree, slot, x, valueAtOut)) {
            code = kSolveUndefined;
            break;
        }
        if ((valueAtOut > 0) == positiveAtA)
            a = x;
        else
            b = x;
        // Each pass halves the interval; a tolerance of 1e-16 of its width is reached after about
        // 54 halvings. The step limit ends the loop when the tolerance is too small to reach.
        if (b - a < w.solverTolerance || step >= kMaxBisections)
            found = true;
    }
    // A sign change can also be a pole: 1/x on [-1, 2] closes in on 0 with ever larger values.
    if (code == kSolveFound && std::fabs(valueAtOut) > kZeroCheck)
        code = kSolveNotAZero;
    w.SetVar(slot, former);
    return code;
}

bool FindIntersections(FormulaEngine& w, const ExprNode* f, const ExprNode* g, Real a, Real b,
                       Real* out, int& count, int n, unsigned slot) {
    w.solverTolerance = (b - a) * 1e-16L;
    // On entry count holds the room in out, on return the number of zeros stored.
    const int capacity = count;
    count = 0;
    if (n < 1)
        return false;
    TreePtr difference{NewNode(kSub, CloneTree(f), CloneTree(g))};
    const Real step = (b - a) / n;
    Real x0 = a;
    for (int i = 0; i < n && count < capacity; ++i) {
        const Real x1 = x0 + step;
        Real root = 0;
        // An exact zero on the border of two steps, where the sign changes, is stored once: the
        // step whose other end is positive reports kSolveFound, the other one kSolveZeroAtEnd.
        if (SolveNumeric(w, difference.get(), slot, x0, root, x1) == kSolveFound)
            out[count++] = root;
        x0 += step;
    }
    return count > 0;
}
