#pragma once
// Building blocks of the two tree walks (EvaluatorRealWalk.cpp, EvaluatorComplexWalk.cpp).
//
// Each node's value is stored in the node, as callers and simplification read it there. A
// walk also hands the value to the parent in the x87 registers: an 80-bit value that was
// stored a moment ago is slow to load again. The helpers are forced in line, because a value
// passed to a function that is not in line goes through memory too.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/Complex.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorNodes.h"
#include "formula/KernelsLog.h"
#include "formula/NodeCodes.h"

namespace evaluator {

inline constexpr Real kQuotientJumpSize = 0.001L;   // divisors below this make a sign change a jump

using Reg = __complex__ long double;   // a value handed on in the registers st0 and st1

QV_EVAL_INLINE Reg ToReg(Real re, Real im) {
    Reg v;
    __real__ v = re;
    __imag__ v = im;
    return v;
}
QV_EVAL_INLINE Reg ToReg(const Complex& c) { return ToReg(c.re, c.im); }
QV_EVAL_INLINE Complex ToComplex(Reg v) { return {__real__ v, __imag__ v}; }

// Sets a part to 0 by copying bytes, which is cheaper than an x87 store.
QV_EVAL_INLINE void SetZero(Real& part) {
    static constexpr Real kZeroPart = 0;
    std::memcpy(&part, &kZeroPart, sizeof part);
}

// Stores the node's value and hands it on.
QV_EVAL_INLINE Reg Keep(ExprNode* n, Reg v) {
    n->value = ToComplex(v);
    return v;
}

// Sums have no limit check, but one beyond the extended range (or not a number) is no value.
QV_EVAL_INLINE bool IsFiniteReal(Real x) {
    return std::fabs(x) <= std::numeric_limits<Real>::max();
}

QV_EVAL_INLINE bool IsLeaf(const ExprNode* n) {
    return n->left == nullptr && n->right == nullptr && n->third == nullptr;
}

QV_EVAL_INLINE bool IsVariableLeaf(const ExprNode* n) {
    return IsLetterCode(n->code) && IsLeaf(n);
}

// The quotient's sign is the jump state of "/" in real mode; a change counts only near the pole.
QV_EVAL_INLINE void NoteQuotientSign(FormulaEngine& w, ExprNode* n,
                                                    std::int32_t sign, Real divisor) {
    if (static_cast<std::int32_t>(n->ref) != sign) {
        n->ref = static_cast<std::uint32_t>(sign);
        if (std::fabs(divisor) < kQuotientJumpSize && w.jumpDetection)
            w.jumpFlag = true;
    }
}

// ---- operations shared by both walks; l and r are the values of left and right ----

using Operation = Reg (*)(FormulaEngine&, ExprNode*, Reg l, Reg r, bool& ok);
// A child's value: each walk reads constants and variable leaves itself and walks the rest.
using ChildWalk = Reg (*)(FormulaEngine&, ExprNode*, bool& ok);
// base^e for a whole e, in the walk's mode.
using WholePowerOf = Reg (*)(const FormulaEngine&, ExprNode*, std::int32_t e, Reg base, bool& ok);

QV_EVAL_INLINE Reg Add(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    const Reg v = l + r;
    if (!IsFiniteReal(__real__ v) || !IsFiniteReal(__imag__ v))
        ok = false;
    return Keep(n, v);
}

QV_EVAL_INLINE Reg Subtract(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    const Reg v = l - r;
    if (!IsFiniteReal(__real__ v) || !IsFiniteReal(__imag__ v))
        ok = false;
    return Keep(n, v);
}

// The square node: the argument times itself.
template <Operation Multiply>
QV_EVAL_INLINE Reg Square(FormulaEngine& w, ExprNode* n, Reg, Reg r, bool& ok) {
    return Multiply(w, n, r, r, ok);
}

// The operator "^": whole exponents by repeated multiplication, others by the kernel.
template <WholePowerOf WholePower>
QV_EVAL_INLINE Reg PowerOperator(FormulaEngine& w, ExprNode* n, Reg l, Reg r,
                                                bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(ToComplex(r), e))
        return WholePower(w, n, e, l, ok);
    if (!EvalPowerOp(w, ToComplex(l), ToComplex(r), n->value))
        ok = false;
    return ToReg(n->value);
}

// POW(e, x): e must be a whole number.
template <WholePowerOf WholePower>
QV_EVAL_INLINE Reg PowFunction(FormulaEngine& w, ExprNode* n, Reg l, Reg r,
                                              bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(ToComplex(l), e))
        return WholePower(w, n, e, r, ok);
    ok = false;
    return r;
}

// A node computed in line by a walk. Each operation has its own small function, so that a
// step of the walk saves and restores no more than it needs. L and R must be defined; a third
// child is evaluated but not needed.
template <ChildWalk Child, Operation Op>
[[gnu::noinline]] Reg WalkOperation(FormulaEngine& w, ExprNode* n, bool& ok) {
    ExprNode* const left = n->left;
    ExprNode* const right = n->right;
    bool operandsOk = true;   // cleared by an undefined left or right operand
    if (n->third == nullptr) {
        // A constant operand is read after the other one, with no call in between, so that
        // the other value stays in the registers (a constant has nothing to evaluate, so the
        // order makes no difference).
        if (right != nullptr && right->code == kConst) {
            const Reg l = left != nullptr ? Child(w, left, operandsOk) : Reg{};
            if (!operandsOk) {
                ok = false;
                return l;
            }
            return Op(w, n, l, ToReg(right->value), ok);
        }
        // The same for an absent left operand (the functions of one argument).
        if (left == nullptr || left->code == kConst) {
            const Reg r = right != nullptr ? Child(w, right, operandsOk) : Reg{};
            if (!operandsOk) {
                ok = false;
                return r;
            }
            return Op(w, n, left != nullptr ? ToReg(left->value) : Reg{}, r, ok);
        }
    }
    Reg l = 0;
    Reg r = 0;
    if (left != nullptr)
        l = Child(w, left, operandsOk);
    if (n->third != nullptr) {
        bool thirdOk = true;   // evaluated, but these nodes do not need it
        Child(w, n->third, thirdOk);
    }
    if (right != nullptr)
        r = Child(w, right, operandsOk);
    if (!operandsOk) {
        ok = false;
        return r;
    }
    return Op(w, n, l, r, ok);
}

// The walk of every node that the walks do not compute themselves: the children in the order
// left, third, right (the periodic node walks its graph itself), then ComputeNode. IFPOS and
// the joins decide with the branch they take; the fallback needs only its second child; every
// other code both. Returns whether the node is defined.
bool EvalOther(FormulaEngine& w, ExprNode* n);

// The steps that both walks share: a constant and the term node of SUM and PROD keep their
// value; every other code without a step of its own goes to EvalOther.
inline Reg KeepsValue(FormulaEngine&, ExprNode* n, bool&) { return ToReg(n->value); }
inline Reg OtherNode(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (!EvalOther(w, n))
        ok = false;
    return ToReg(n->value);
}

// A step of a walk for one node code.
using NodeWalk = Reg (*)(FormulaEngine&, ExprNode*, bool& ok);

// Node codes with a step of their own, and the step for all others; walks dispatch through a
// table indexed by the code instead of a switch.
struct WalkEntry {
    NodeCode code;
    NodeWalk walk;
};

template <std::size_t N>
constexpr std::array<NodeWalk, 256> WalkTable(const WalkEntry (&entries)[N]) {
    std::array<NodeWalk, 256> table{};
    table.fill(OtherNode);
    table[kConst] = KeepsValue;
    table[kSumTerm] = KeepsValue;
    for (const WalkEntry& e : entries)
        table[e.code] = e.walk;
    return table;
}

// One step of a walk through its table.
QV_EVAL_INLINE Reg Dispatch(const std::array<NodeWalk, 256>& table,
                                           FormulaEngine& w, ExprNode* n, bool& ok) {
    const NodeCode code = n->code;
    return (code < table.size() ? table[code] : OtherNode)(w, n, ok);
}

// The walk in real mode and in complex mode (EvalNode picks by the engine's mode).
bool EvalReal(FormulaEngine& w, ExprNode* n);
bool EvalComplex(FormulaEngine& w, ExprNode* n);

}  // namespace evaluator
