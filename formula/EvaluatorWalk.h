#pragma once
// Building blocks of the two tree walks (EvaluatorRealWalk.cpp, EvaluatorComplexWalk.cpp).
//
// Each node's value is stored in the node, as callers and simplification read it there. A
// walk also hands the value to the parent in the x87 registers. 80-bit loads and stores are
// the dearest steps on the x87 unit, so the walks avoid every one they can: an operand that
// must wait while its sibling is walked is read back from its node rather than spilled, and
// constant exponents are read from their bits. The helpers are forced in line, because a
// value passed to a function that is not in line goes through memory too.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/Complex.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorNodes.h"
#include "formula/NodeCodes.h"

namespace evaluator {

inline constexpr Real kQuotientJumpSize = 0.001L; // divisors below this make a sign change a jump

// Sets a part to 0 by copying bytes, which is cheaper than an x87 store.
QV_EVAL_INLINE void SetZero(Real& part) {
    static constexpr Real kZeroPart = 0;
    std::memcpy(&part, &kZeroPart, sizeof part);
}

// Sums have no limit check, but one beyond the extended range (or not a number) is no value.
// x - x is 0 for every finite x and not a number otherwise; no limit has to be loaded.
QV_EVAL_INLINE bool IsFiniteReal(Real x) {
    return x - x == 0;
}

QV_EVAL_INLINE bool IsLeaf(const ExprNode* n) {
    return n->left == nullptr && n->right == nullptr && n->third == nullptr;
}

QV_EVAL_INLINE bool IsVariableLeaf(const ExprNode* n) {
    return IsLetterCode(n->code) && IsLeaf(n);
}

// The quotient's sign is the jump state of "/" in real mode; a change counts only near the pole.
QV_EVAL_INLINE void NoteQuotientSign(FormulaEngine& w, ExprNode* n, std::int32_t sign,
                                     Real divisor) {
    if (static_cast<std::int32_t>(n->ref) != sign) {
        n->ref = static_cast<std::uint32_t>(sign);
        if (std::fabs(divisor) < kQuotientJumpSize && w.jumpDetection)
            w.jumpFlag = true;
    }
}

// A child that can be read without walking: absent, a constant or a variable leaf.
QV_EVAL_INLINE bool IsReadable(const ExprNode* c) {
    return c == nullptr || c->code == kConst || IsVariableLeaf(c);
}

// ---- the steps of both walks ----
//
// Mode is the walk's mode, with
//   Value                         the type a step hands on (real part, or both parts),
//   Walk(w, n, ok)                the step of a node through the walk's table,
//   ReadVariable(w, c)            a variable leaf's value, also copied into its node,
//   Constant(c)                   a constant's value,
//   Stored(c)                     the value a walked child left in its node,
//   Zero()                        the value of an absent child,
//   WholePower(w, n, e, x, ok)    x^e for a whole e, kept in n,
//   Multiply(w, n, l, r, ok)      the product, kept in n.
// An Op takes (w, n, l, r, ok), the values of left and right, keeps the node's value and
// hands it on; it clears ok when the node is undefined.

// A whole power of a variable with a constant exponent, x^n or POW(n, x), the building block
// of polynomials: the variable leaf and the exponent as n. The exponent is read from its bits.
QV_EVAL_INLINE ExprNode* MonomialVariable(const ExprNode* c, std::int32_t& n) {
    if (c->third != nullptr || c->left == nullptr || c->right == nullptr)
        return nullptr;
    ExprNode* exponent;
    ExprNode* base;
    if (c->code == kPowFn) {
        exponent = c->left;
        base = c->right;
    } else if (c->code == kPow) {
        exponent = c->right;
        base = c->left;
    } else {
        return nullptr;
    }
    if (exponent->code != kConst || !IsVariableLeaf(base) ||
        !WholeNumberInMemory(exponent->value, n))
        return nullptr;
    return base;
}

// A variable or a whole power of a variable: its value, computed in the caller's step.
template <typename Mode>
QV_EVAL_INLINE bool ReadPowerOfVariable(FormulaEngine& w, ExprNode* c, typename Mode::Value& v,
                                        bool& ok) {
    if (IsVariableLeaf(c)) {
        v = Mode::ReadVariable(w, c);
        return true;
    }
    std::int32_t e = 0;
    if (ExprNode* const variable = MonomialVariable(c, e)) {
        v = Mode::WholePower(w, c, e, Mode::ReadVariable(w, variable), ok);
        return true;
    }
    return false;
}

// A child's value: constants, variables, whole powers of a variable and their products with
// a constant (the terms of polynomials) are computed here, other children walked.
template <typename Mode>
QV_EVAL_INLINE typename Mode::Value Child(FormulaEngine& w, ExprNode* c, bool& ok) {
    if (c->code == kConst)
        return Mode::Constant(c);
    typename Mode::Value v;
    if (ReadPowerOfVariable<Mode>(w, c, v, ok))
        return v;
    if (c->code == kMul && c->third == nullptr && c->left != nullptr && c->right != nullptr &&
        c->left->code == kConst && ReadPowerOfVariable<Mode>(w, c->right, v, ok))
        return Mode::Multiply(w, c, Mode::Constant(c->left), v, ok);
    return Mode::Walk(w, c, ok);
}

// Brings a child's value into its node without handing it on.
template <typename Mode>
QV_EVAL_INLINE void Settle(FormulaEngine& w, ExprNode* c, bool& ok) {
    Child<Mode>(w, c, ok);
}

// A node with a third child: left, third and right in that order, the third one unused.
template <typename Mode, auto Op>
[[gnu::noinline]] typename Mode::Value StepWithThird(FormulaEngine& w, ExprNode* n, bool& ok) {
    bool operandsOk = true;
    if (n->left != nullptr)
        Settle<Mode>(w, n->left, operandsOk);
    bool thirdOk = true; // evaluated, but these nodes do not need it
    Settle<Mode>(w, n->third, thirdOk);
    const auto r = n->right != nullptr ? Child<Mode>(w, n->right, operandsOk) : Mode::Zero();
    if (!operandsOk) {
        ok = false;
        return r;
    }
    return Op(w, n, n->left != nullptr ? Mode::Stored(n->left) : Mode::Zero(), r, ok);
}

// A node computed in line: left, then right, then the operation; both must be defined.
// An operand that can be read without a walk is read last, so the other one stays in the
// registers; a walked left operand waits in its node while the right one is walked.
template <typename Mode, auto Op>
[[gnu::noinline]] typename Mode::Value Step(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (n->third != nullptr)
        return StepWithThird<Mode, Op>(w, n, ok);
    ExprNode* const left = n->left;
    ExprNode* const right = n->right;
    bool operandsOk = true; // cleared by an undefined left or right operand
    typename Mode::Value l, r;
    if (IsReadable(right)) {
        l = left != nullptr ? Child<Mode>(w, left, operandsOk) : Mode::Zero();
        r = right != nullptr ? Child<Mode>(w, right, operandsOk) : Mode::Zero();
    } else if (left == nullptr || left->code == kConst) {
        // A constant has nothing to evaluate, so reading it after the right operand changes
        // nothing (a variable could be changed by a sum on the right).
        r = Child<Mode>(w, right, operandsOk);
        l = left != nullptr ? Mode::Constant(left) : Mode::Zero();
    } else {
        Settle<Mode>(w, left, operandsOk);
        r = Child<Mode>(w, right, operandsOk);
        l = Mode::Stored(left);
    }
    if (!operandsOk) {
        ok = false;
        return r;
    }
    return Op(w, n, l, r, ok);
}

// "^" and POW with a constant whole exponent: the exponent is read from its bits and never
// loaded; other exponents take the general step.
template <typename Mode, bool ExponentOnLeft, auto General>
[[gnu::noinline]] typename Mode::Value PowerStep(FormulaEngine& w, ExprNode* n, bool& ok) {
    ExprNode* const exponent = ExponentOnLeft ? n->left : n->right;
    ExprNode* const base = ExponentOnLeft ? n->right : n->left;
    std::int32_t e = 0;
    if (n->third == nullptr && base != nullptr && exponent != nullptr && exponent->code == kConst &&
        WholeNumberInMemory(exponent->value, e)) {
        bool baseOk = true;
        const auto x = Child<Mode>(w, base, baseOk);
        if (!baseOk) {
            ok = false;
            return x;
        }
        return Mode::WholePower(w, n, e, x, ok);
    }
    return Step<Mode, General>(w, n, ok);
}

// The walk of every node that the walks do not compute themselves: the children in the order
// left, third, right (the periodic node walks its graph itself), then ComputeNode. IFPOS and
// the joins decide with the branch they take; the fallback needs only its second child; every
// other code both. Returns whether the node is defined.
bool EvalOther(FormulaEngine& w, ExprNode* n);

// Node codes with a step of their own; walks dispatch through a table indexed by the code
// instead of a switch. StepFn is the walk's step type.
template <typename StepFn>
struct WalkEntry {
    NodeCode code;
    StepFn walk;
};

// The table of a walk: the given steps, keeps for constants and the term node of SUM and
// PROD, other for every remaining code.
template <typename StepFn, std::size_t N>
constexpr std::array<StepFn, 256> WalkTable(const WalkEntry<StepFn> (&entries)[N], StepFn keeps,
                                            StepFn other) {
    std::array<StepFn, 256> table{};
    table.fill(other);
    table[kConst] = keeps;
    table[kSumTerm] = keeps;
    for (const WalkEntry<StepFn>& e : entries)
        table[e.code] = e.walk;
    return table;
}

// One step of a walk through its table.
template <typename StepFn>
QV_EVAL_INLINE auto Dispatch(const std::array<StepFn, 256>& table, StepFn other, FormulaEngine& w,
                             ExprNode* n, bool& ok) {
    const NodeCode code = n->code;
    return (code < table.size() ? table[code] : other)(w, n, ok);
}

// The walk in real mode and in complex mode (EvalNode picks by the engine's mode).
bool EvalReal(FormulaEngine& w, ExprNode* n);
bool EvalComplex(FormulaEngine& w, ExprNode* n);

} // namespace evaluator
