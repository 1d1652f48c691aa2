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
[[gnu::always_inline]] inline Reg Child(FormulaEngine& w, ExprNode* c, bool& ok) {
    if (c->code == kConst)
        return ToReg(c->value);
    if (IsVariableLeaf(c))
        return Keep(c, ToReg(w.vars.values[c->code - kVarAt]));
    return Walk(w, c, ok);
}

// ---- the operations of this mode; l and r are the values of left and right ----

// "*": the product of the real parts.
[[gnu::always_inline]] inline Reg Multiply(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    Real p = 0;
    if (!MultiplyReal(__real__ l, __real__ r, p))
        ok = false;
    return Keep(n, ToReg(p, 0));
}

// "/": the quotient of the real parts, with its sign as jump state.
[[gnu::always_inline]] inline Reg Divide(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    Real q = 0;
    std::int32_t sign = 0;
    if (!DivideReal(__real__ l, __real__ r, q, sign))
        ok = false;
    NoteQuotientSign(w, n, sign, __real__ r);
    return Keep(n, ToReg(q, 0));
}

// base^e for a whole e, on the real part of the base.
[[gnu::always_inline]] inline Reg WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                             Reg base, bool& ok) {
    Real p = 0;
    if (!(e >= 0 ? PowerReal(e, __real__ base, p) : RealIntPower(w, e, __real__ base, p)))
        ok = false;
    return Keep(n, ToReg(p, 0));
}

// SIN, COS, EXP of the real part.
template <bool (*F)(Real, Complex&)>
[[gnu::always_inline]] inline Reg Elementary(FormulaEngine&, ExprNode* n, Reg, Reg r, bool& ok) {
    Complex v;
    if (!F(__real__ r, v))
        ok = false;
    return Keep(n, ToReg(v));
}

// ---- the walk ----

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok) {
    switch (n->code) {
    case kConst:
    case kSumTerm: return ToReg(n->value);
    case kAdd: return WalkOperation<Child, Add>(w, n, ok);
    case kSub: return WalkOperation<Child, Subtract>(w, n, ok);
    case kMul: return WalkOperation<Child, Multiply>(w, n, ok);
    case kSquare: return WalkOperation<Child, Square<Multiply>>(w, n, ok);
    case kDiv: return WalkOperation<Child, Divide>(w, n, ok);
    case kPow: return WalkOperation<Child, PowerOperator<WholePower>>(w, n, ok);
    case kPowFn: return WalkOperation<Child, PowFunction<WholePower>>(w, n, ok);
    case kSin: return WalkOperation<Child, Elementary<SineReal>>(w, n, ok);
    case kCos: return WalkOperation<Child, Elementary<CosineReal>>(w, n, ok);
    case kExp: return WalkOperation<Child, Elementary<ExpReal>>(w, n, ok);
    default:
        if (!EvalOther(w, n))
            ok = false;
        return ToReg(n->value);
    }
}

}  // namespace

bool EvalReal(FormulaEngine& w, ExprNode* n) {
    bool ok = true;
    Walk(w, n, ok);
    return ok;
}

}  // namespace evaluator
