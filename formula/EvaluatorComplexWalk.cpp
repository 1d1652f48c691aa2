// The tree walk in complex mode. The operators and whole powers are computed here in line;
// each value travels to the parent in st0 and st1 (a __complex__ long double return value).
#include <cmath>
#include <cstdint>
#include <cstring>

#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsTrig.h"

namespace evaluator {

namespace {

// A variable leaf: the whole slot, except that X and Y read the parts of Z. The node's value
// is copied as plain bytes, which is cheaper than an x87 store.
QV_EVAL_INLINE Reg ReadVariable(const FormulaEngine& w, ExprNode* c) {
    const Complex& z = w.vars.values[VarTable::kZ];
    const Real* part = c->code == kVarX ? &z.re : c->code == kVarY ? &z.im : nullptr;
    if (part == nullptr) {
        const Complex& slot = w.vars.values[c->code - kVarAt];
        c->value = slot;
        return ToReg(slot);
    }
    std::memcpy(&c->value.re, part, sizeof(Real));
    SetZero(c->value.im);
    return ToReg(*part, 0);
}

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok);

// A child's value: constants and variable leaves are read here, other children walked.
QV_EVAL_INLINE Reg Child(FormulaEngine& w, ExprNode* c, bool& ok) {
    if (c->code == kConst)
        return ToReg(c->value);
    if (IsVariableLeaf(c))
        return ReadVariable(w, c);
    return Walk(w, c, ok);
}

// ---- the operations of this mode; l and r are the values of left and right ----

QV_EVAL_INLINE Reg Multiply(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    Complex p;
    if (!MultiplyComplex(ToComplex(l), ToComplex(r), p))
        ok = false;
    return Keep(n, ToReg(p));
}

QV_EVAL_INLINE Reg Divide(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    if (!ComplexDivide(w, ToComplex(l), ToComplex(r), n->value))
        ok = false;
    return ToReg(n->value);
}

// base^e for a whole e.
QV_EVAL_INLINE Reg WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                             Reg base, bool& ok) {
    Complex p;
    if (!(e >= 0 ? PowerComplex(e, ToComplex(base), p) : ComplexIntPower(w, e, ToComplex(base), p)))
        ok = false;
    return Keep(n, ToReg(p));
}

// ---- the walk ----

constexpr WalkEntry kSteps[] = {
    {kAdd, WalkOperation<Child, Add>},
    {kSub, WalkOperation<Child, Subtract>},
    {kMul, WalkOperation<Child, Multiply>},
    {kSquare, WalkOperation<Child, Square<Multiply>>},
    {kDiv, WalkOperation<Child, Divide>},
    {kPow, WalkOperation<Child, PowerOperator<WholePower>>},
    {kPowFn, WalkOperation<Child, PowFunction<WholePower>>},
};
constexpr auto kWalkTable = WalkTable(kSteps);

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok) { return Dispatch(kWalkTable, w, n, ok); }

}  // namespace

bool EvalComplex(FormulaEngine& w, ExprNode* n) {
    bool ok = true;
    Walk(w, n, ok);
    return ok;
}

}  // namespace evaluator
