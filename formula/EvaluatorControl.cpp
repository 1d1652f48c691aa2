// Control nodes of the evaluator: joins, IFPOS, the sides of MAX/MIN derivatives, the
// restriction, the periodic continuation, SUM, PROD, ITER and the derivative of ITER.
#include <cmath>
#include <cstdint>

#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"
#include "formula/EvaluatorNodes.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsRounding.h"
#include "formula/NodeCodes.h"

namespace evaluator {

namespace {

void RaiseJump(FormulaEngine& w) {
    if (w.jumpDetection)
        w.jumpFlag = true;
}

// The real value of a letter as a formula reads it: in complex mode X and Y are the real
// and imaginary parts of Z.
Real LetterReal(const FormulaEngine& w, int slot) {
    if (w.complexMode && slot == VarTable::kX)
        return w.vars.values[VarTable::kZ].re;
    if (w.complexMode && slot == VarTable::kY)
        return w.vars.values[VarTable::kZ].im;
    return w.vars.values[slot].re;
}

// The slot through which ITER feeds its iterates back into the formula: X in real mode, Z in
// complex mode, where a formula reads its variable from Z.
int IterationSlot(const FormulaEngine& w) {
    return w.complexMode ? VarTable::kZ : VarTable::kX;
}

// Keeps a slot of the variable table and puts it back when the scope ends.
class SlotGuard {
public:
    SlotGuard(FormulaEngine& w, int slot) : slot_(w.vars.values[slot]), saved_(slot_) {}
    ~SlotGuard() { slot_ = saved_; }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    Complex& slot_;
    Complex saved_;
};

} // namespace

// IFPOS and the joins take their first branch (left) or the second (right), which must be
// defined; aux1 keeps the branch taken. A switch to the second branch raises the jump flag,
// and so, where jumpToFirst, does a switch back.
bool TakeBranch(FormulaEngine& w, ExprNode* n, const ChildResults& ok, bool second,
                bool jumpToFirst) {
    if (!(second ? ok.right : ok.left))
        return false;
    const auto former = static_cast<std::int16_t>(n->aux1);
    if (second ? former < 1 : jumpToFirst && former > 0)
        RaiseJump(w);
    n->value = Operand(second ? n->right : n->left);
    n->aux1 = second ? 1 : 0;
    return true;
}

bool EvalIfPos(FormulaEngine& w, ExprNode* n, const ChildResults& ok) {
    if (!ok.third)
        return false;
    return TakeBranch(w, n, ok, !(Operand(n->third).re > 0), true);
}

bool EvalJoin(FormulaEngine& w, ExprNode* n, const ChildResults& ok) {
    if (!ok.third)
        return false;
    // A join renamed by RenameXToT is the same join in the variable T.
    const std::uint32_t letter = n->code == kJoinT ? kVarT - kVarAt : n->ref;
    if (letter < 1 || letter > VarTable::kZ)
        return false;
    return TakeBranch(w, n, ok, !(Operand(n->third).re > LetterReal(w, static_cast<int>(letter))),
                      false);
}

bool EvalSides(FormulaEngine& w, ExprNode* n, const ChildResults& ok) {
    if (!ok.third)
        return false;
    const bool negative = Operand(n->third).re < 0;
    const bool takeLeft = (n->code == kSideMax) != negative;
    n->value = takeLeft ? Operand(n->left) : Operand(n->right);
    NoteState(w, n, negative ? -1 : 1);
    return true;
}

bool EvalRestriction(ExprNode* n, const ChildResults& ok) {
    if (!ok.third)
        return false;
    const Complex& m = Operand(n->third);
    if (!(Operand(n->left).re <= m.re && m.re <= Operand(n->right).re))
        return false;
    n->value = m;
    return true;
}

bool EvalPeriodic(FormulaEngine& w, ExprNode* n) {
    Complex& x = w.vars.values[VarTable::kX];
    const Real start = Operand(n->left).re;
    const Real period = Operand(n->third).re;
    // A zero period has no continuation; a quotient beyond the extended range neither.
    if (period == 0)
        return false;
    const Real k = std::floor((x.re - start) / period);
    if (!std::isfinite(k))
        return false;
    NoteState(w, n, PieceIndex(k));
    SlotGuard keep(w, VarTable::kX);
    x.re = x.re - k * period;
    if (n->right == nullptr) {
        n->value = kZero;
        return true;
    }
    if (!EvalNode(w, n->right))
        return false;
    n->value = n->right->value;
    return true;
}

bool EvalSumOrProduct(FormulaEngine& w, ExprNode* n) {
    const bool product = n->code == kProd;
    n->value = product ? kComplexOne : kZero;
    const ExprNode* term = n->left;
    const ExprNode* bounds = n->right;
    if (term == nullptr || bounds == nullptr || term->right == nullptr ||
        !IsLetterCode(term->right->code) || term->right->code == kVarAt)
        return false;
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    if (!ComplexAsInteger(Operand(bounds->left), lower) ||
        !ComplexAsInteger(Operand(bounds->right), upper) || upper < lower)
        return false;
    Complex& index = w.vars.values[term->right->code - kVarAt];
    ExprNode* summand = term->left;
    for (std::int64_t k = lower; k <= upper; ++k) {
        if (w.evalAbort.Step())
            return false;
        index = {static_cast<Real>(k), 0};
        if (summand != nullptr && !EvalNode(w, summand))
            return false;
        const Complex& t = Operand(summand);
        if (!product) {
            n->value.re += t.re;
            n->value.im += t.im;
        } else if (!ComplexMultiply(w, n->value, t, n->value)) {
            return false;
        }
    }
    w.jumpFlag = false;
    return true;
}

bool EvalIter(FormulaEngine& w, ExprNode* n) {
    const int slot = IterationSlot(w);
    const auto count = static_cast<std::int32_t>(n->ref);
    if (count < 1 || n->right == nullptr) {
        n->value = count < 1 ? w.vars.values[slot] : kZero;
        return true;
    }
    SlotGuard keep(w, slot);
    for (std::int32_t i = 1; i < count; ++i) {
        if (w.evalAbort.Step())
            return false;
        w.vars.values[slot] = n->right->value;
        if (!EvalNode(w, n->right))
            return false;
    }
    n->value = n->right->value;
    return true;
}

bool EvalIterDerivative(FormulaEngine& w, ExprNode* n) {
    const int slot = IterationSlot(w);
    const auto count = static_cast<std::int32_t>(n->ref);
    if (count < 1) {
        n->value = kComplexOne;
        return true;
    }
    if (n->left == nullptr || n->right == nullptr) {
        n->value = kZero;
        return true;
    }
    SlotGuard keep(w, slot);
    Complex product = n->left->value;
    for (std::int32_t i = 1; i < count; ++i) {
        if (w.evalAbort.Step())
            return false;
        w.vars.values[slot] = n->right->value;
        const bool derivativeOk = EvalNode(w, n->left);
        const bool functionOk = EvalNode(w, n->right);
        if (!derivativeOk || !functionOk)
            return false;
        if (!ComplexMultiply(w, n->left->value, product, product))
            return false;
    }
    n->value = product;
    return true;
}

} // namespace evaluator
