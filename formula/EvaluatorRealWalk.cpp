// The tree walk in real mode. The operators, whole powers, sine, cosine and exponential are
// computed here in line; each value travels to the parent in st0 and st1 (a __complex__ long
// double return value). Real mode mostly works on real parts, but values may carry imaginary
// parts: "+" and "-" add them, and some functions test them.
#include <cmath>
#include <cstdint>

#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/KernelsLog.h"

namespace evaluator {

namespace {

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok);

// A child's value: constants and variable leaves are read here, other children walked.
// A variable reads its whole slot.
QV_EVAL_INLINE Reg Child(FormulaEngine& w, ExprNode* c, bool& ok) {
    if (c->code == kConst)
        return ToReg(c->value);
    if (IsVariableLeaf(c)) {
        const Complex& slot = w.vars.values[c->code - kVarAt];
        c->value = slot;   // a plain copy: no x87 store
        return ToReg(slot);
    }
    return Walk(w, c, ok);
}

// Stores a real result (imaginary part 0) and hands it on.
QV_EVAL_INLINE Reg KeepReal(ExprNode* n, Real re) {
    n->value.re = re;
    SetZero(n->value.im);
    return ToReg(re, 0);
}

// ---- the operations of this mode; l and r are the values of left and right ----

// "*": the product of the real parts.
QV_EVAL_INLINE Reg Multiply(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    Real p = 0;
    if (!MultiplyReal(__real__ l, __real__ r, p))
        ok = false;
    return KeepReal(n, p);
}

// "/": the quotient of the real parts, with its sign as jump state.
QV_EVAL_INLINE Reg Divide(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    Real q = 0;
    std::int32_t sign = 0;
    if (!DivideReal(__real__ l, __real__ r, q, sign))
        ok = false;
    NoteQuotientSign(w, n, sign, __real__ r);
    return KeepReal(n, q);
}

// base^e for a whole e, on the real part of the base.
QV_EVAL_INLINE Reg WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                             Reg base, bool& ok) {
    Real p = 0;
    if (!(e >= 0 ? PowerReal(e, __real__ base, p) : RealIntPower(w, e, __real__ base, p)))
        ok = false;
    return KeepReal(n, p);
}

// SIN, COS, EXP of the real part.
template <bool (*F)(Real, Complex&)>
QV_EVAL_INLINE Reg Elementary(FormulaEngine&, ExprNode* n, Reg, Reg r, bool& ok) {
    Complex v;   // the real forms give no imaginary part
    if (!F(__real__ r, v))
        ok = false;
    return KeepReal(n, v.re);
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
    {kSin, WalkOperation<Child, Elementary<SineReal>>},
    {kCos, WalkOperation<Child, Elementary<CosineReal>>},
    {kExp, WalkOperation<Child, Elementary<ExpReal>>},
};
constexpr auto kWalkTable = WalkTable(kSteps);

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok) { return Dispatch(kWalkTable, w, n, ok); }

}  // namespace

bool EvalReal(FormulaEngine& w, ExprNode* n) {
    bool ok = true;
    Walk(w, n, ok);
    return ok;
}

}  // namespace evaluator
