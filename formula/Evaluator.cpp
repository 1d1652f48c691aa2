// The tree walk of the evaluator with the arithmetic that dominates plotting done in line:
// the operators, whole powers and the real sine, cosine and exponential. Every other code is
// computed by ComputeNode (EvaluatorFunctions.cpp), the control nodes by EvaluatorControl.cpp.
//
// Each node's value is stored in the node, as callers and simplification read it there. The
// walk also hands the value to the parent in the x87 registers (a __complex__ long double is
// returned in st0 and st1), so the parent does not have to load an 80-bit value that was
// stored a moment ago, which is slow on x87.
#include "formula/Evaluator.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/GlobalConstants.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorNodes.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsTrig.h"
#include "formula/NodeCodes.h"

namespace evaluator {

namespace {

using Reg = __complex__ long double;   // a value handed on in registers

[[gnu::always_inline]] inline Reg ToReg(Real re, Real im) {
    Reg v;
    __real__ v = re;
    __imag__ v = im;
    return v;
}
[[gnu::always_inline]] inline Reg ToReg(const Complex& c) { return ToReg(c.re, c.im); }
[[gnu::always_inline]] inline Complex ToComplex(Reg v) { return {__real__ v, __imag__ v}; }

// The helpers are forced in line: a value passed to a function that is not in line goes
// through memory.

// Stores the node's value and hands it on.
[[gnu::always_inline]] inline Reg Keep(ExprNode* n, Reg v) {
    n->value = ToComplex(v);
    return v;
}

constexpr Real kQuotientJumpSize = 0.001L;   // divisors below this make a sign change a jump

// Sums have no limit check, but one beyond the extended range (or not a number) is no value.
[[gnu::always_inline]] inline bool IsFinite(Reg v) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    return std::fabs(__real__ v) <= kLargest && std::fabs(__imag__ v) <= kLargest;
}

[[gnu::always_inline]] inline bool IsLeaf(const ExprNode* n) {
    return n->left == nullptr && n->right == nullptr && n->third == nullptr;
}

// A variable: the whole slot; in complex mode X and Y read the parts of Z.
[[gnu::always_inline]] inline Reg LetterValue(const FormulaEngine& w, NodeCode code) {
    const int slot = code - kVarAt;
    if (w.complexMode && slot == VarTable::kX)
        return ToReg(w.vars.values[VarTable::kZ].re, 0);
    if (w.complexMode && slot == VarTable::kY)
        return ToReg(w.vars.values[VarTable::kZ].im, 0);
    return ToReg(w.vars.values[slot]);
}

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok);

// A child's value: constants and variable leaves are read here, other children walked.
[[gnu::always_inline]] inline Reg Child(FormulaEngine& w, ExprNode* c, bool& ok) {
    if (c->code == kConst)
        return ToReg(c->value);
    if (IsLetterCode(c->code) && IsLeaf(c))
        return Keep(c, LetterValue(w, c->code));
    return Walk(w, c, ok);
}

// "*" and the square: in real mode the product of the real parts.
[[gnu::always_inline]] inline Reg Multiply(const FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    if (w.complexMode) {
        Complex p;
        if (!MultiplyComplex(ToComplex(l), ToComplex(r), p))
            ok = false;
        return Keep(n, ToReg(p));
    }
    Real p = 0;
    if (!MultiplyReal(__real__ l, __real__ r, p))
        ok = false;
    return Keep(n, ToReg(p, 0));
}

// "/": in real mode the quotient of the real parts, with the sign as jump state.
[[gnu::always_inline]] inline Reg Divide(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    if (w.complexMode) {
        if (!ComplexDivide(w, ToComplex(l), ToComplex(r), n->value))
            ok = false;
        return ToReg(n->value);
    }
    Real q = 0;
    std::int32_t sign = 0;
    if (!DivideReal(__real__ l, __real__ r, q, sign))
        ok = false;
    if (static_cast<std::int32_t>(n->ref) != sign) {
        n->ref = static_cast<std::uint32_t>(sign);
        if (std::fabs(__real__ r) < kQuotientJumpSize && w.jumpDetection)
            w.jumpFlag = true;
    }
    return Keep(n, ToReg(q, 0));
}

// base^e for a whole e: in real mode on the real part only.
[[gnu::always_inline]] inline Reg WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e, Reg base, bool& ok) {
    if (w.complexMode) {
        Complex p;
        const bool defined = e >= 0 ? PowerComplex(e, ToComplex(base), p)
                                    : ComplexIntPower(w, e, ToComplex(base), p);
        if (!defined)
            ok = false;
        return Keep(n, ToReg(p));
    }
    Real p = 0;
    const bool defined =
        e >= 0 ? PowerReal(e, __real__ base, p) : RealIntPower(w, e, __real__ base, p);
    if (!defined)
        ok = false;
    return Keep(n, ToReg(p, 0));
}

// The operator "^": whole exponents by repeated multiplication, others by the kernel.
[[gnu::always_inline]] inline Reg PowerOperator(const FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(ToComplex(r), e))
        return WholePower(w, n, e, l, ok);
    if (!EvalPowerOp(w, ToComplex(l), ToComplex(r), n->value))
        ok = false;
    return ToReg(n->value);
}

// POW(e, x): e must be a whole number.
[[gnu::always_inline]] inline Reg PowFunction(const FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(ToComplex(l), e))
        return WholePower(w, n, e, r, ok);
    ok = false;
    return r;
}

// SIN, COS and EXP: the real mode in line, the complex mode by the kernels.
template <bool (*RealForm)(Real, Complex&),
          bool (*ComplexForm)(const FormulaEngine&, Complex, Complex&)>
[[gnu::always_inline]] inline Reg Elementary(const FormulaEngine& w, ExprNode* n, Reg r,
                                              bool& ok) {
    Complex v;
    const bool defined = w.complexMode ? ComplexForm(w, ToComplex(r), v) : RealForm(__real__ r, v);
    if (!defined)
        ok = false;
    return Keep(n, ToReg(v));
}

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok) {
    const NodeCode code = n->code;
    if (code == kConst || code == kSumTerm)
        return ToReg(n->value);
    if (IsLetterCode(code) && IsLeaf(n))
        return Keep(n, LetterValue(w, code));

    // The children in the order left, third, right (the periodic node walks its graph itself).
    ChildResults defined;
    Reg l = 0;
    Reg r = 0;
    if (n->left != nullptr)
        l = Child(w, n->left, defined.left);
    if (n->third != nullptr)
        Child(w, n->third, defined.third);
    if (n->right != nullptr && code != kPeriodic)
        r = Child(w, n->right, defined.right);

    // IFPOS and the joins need only the branch they take; the fallback only its second child.
    const bool branching = code == kIfPos || code == kJoin || code == kJoinT;
    if (!branching && (!defined.right || (!defined.left && code != kFallback))) {
        ok = false;
        return r;
    }
    switch (code) {
    case kAdd: {
        const Reg v = l + r;
        if (!IsFinite(v))
            ok = false;
        return Keep(n, v);
    }
    case kSub: {
        const Reg v = l - r;
        if (!IsFinite(v))
            ok = false;
        return Keep(n, v);
    }
    case kMul: return Multiply(w, n, l, r, ok);
    case kSquare: return Multiply(w, n, r, r, ok);
    case kDiv: return Divide(w, n, l, r, ok);
    case kPow: return PowerOperator(w, n, l, r, ok);
    case kPowFn: return PowFunction(w, n, l, r, ok);
    case kSin: return Elementary<SineReal, EvalSin>(w, n, r, ok);
    case kCos: return Elementary<CosineReal, EvalCos>(w, n, r, ok);
    case kExp: return Elementary<ExpReal, EvalExp>(w, n, r, ok);
    default:
        if (!ComputeNode(w, n, defined))
            ok = false;
        return ToReg(n->value);
    }
}

}  // namespace

bool EvalNode(FormulaEngine& w, ExprNode* n) {
    bool ok = true;
    Walk(w, n, ok);
    return ok;
}

}  // namespace evaluator

bool Evaluate(FormulaEngine& w, ExprNode* tree) {
    return tree == nullptr || evaluator::EvalNode(w, tree);
}
