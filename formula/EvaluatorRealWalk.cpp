// The tree walk in real mode. The operators, whole powers, sine, cosine and exponential are
// computed here in line. Real mode works on real parts, so a step hands only the real part
// of its value to the parent, in st0; the imaginary part stays in the node. Values may still
// carry imaginary parts ("+" and "-" add them, and some functions test them); the parent
// reads them from its children's nodes, mostly as zero bytes that need no x87 work.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/KernelsLog.h"

namespace evaluator {

namespace {

using RealStep = Real (*)(FormulaEngine&, ExprNode*, bool& ok);

// The imaginary part a child left in its node (an absent child is zero).
QV_EVAL_INLINE const Real& ImagOf(const ExprNode* c) {
    return c != nullptr ? c->value.im : kZero.im;
}

// Stores a real result (imaginary part 0) and hands it on.
QV_EVAL_INLINE Real KeepReal(ExprNode* n, Real re) {
    n->value.re = re;
    SetZero(n->value.im);
    return re;
}

// base^e for a whole e where a limit may be reached or e is negative. A negative power by
// "^" goes through the complex kernel, as in every mode: the reciprocal is the complex one,
// taken of both parts of the base.
[[gnu::noinline]] Real CheckedWholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                         Real base, bool& ok) {
    if (e < 0 && n->code == kPow) {
        if (!ComplexIntPower(w, e, {base, ImagOf(n->left)}, n->value))
            ok = false;
        return n->value.re;
    }
    Real p = 0;
    if (!(e >= 0 ? PowerReal(e, base, p) : RealIntPower(w, e, base, p)))
        ok = false;
    return KeepReal(n, p);
}

// base^e for a whole e, on the real part of the base.
QV_EVAL_INLINE Real WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e, Real base,
                               bool& ok) {
    if (IsCheckFreePower(e, base))
        return KeepReal(n, CheckFreePower(e, base));
    return CheckedWholePower(w, n, e, base, ok);
}

Real Walk(FormulaEngine& w, ExprNode* n, bool& ok);

struct RealMode {
    using Value = Real;
    static Real Walk(FormulaEngine& w, ExprNode* n, bool& ok) { return evaluator::Walk(w, n, ok); }
    // The node takes the whole slot as plain bytes.
    QV_EVAL_INLINE static Real ReadVariable(FormulaEngine& w, ExprNode* c) {
        const Complex& slot = w.vars.values[c->code - kVarAt];
        std::memcpy(&c->value, &slot, sizeof slot);
        return slot.re;
    }
    QV_EVAL_INLINE static Real Constant(const ExprNode* c) { return LoadExtended(c->value.re); }
    QV_EVAL_INLINE static Real Stored(const ExprNode* c) { return c->value.re; }
    QV_EVAL_INLINE static Real Zero() { return 0; }
    QV_EVAL_INLINE static Real WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                          Real base, bool& ok) {
        return evaluator::WholePower(w, n, e, base, ok);
    }
    QV_EVAL_INLINE static Real Multiply(FormulaEngine& w, ExprNode* n, Real l, Real r, bool& ok);
};

// ---- the operations of this mode; l and r are the real parts of left and right ----

// "+" and "-" on both parts. Two zero imaginary parts give a zero with the sign the x87 sum
// would give (negative only for -0 + -0 and -0 - +0).
template <bool Subtracting>
QV_EVAL_INLINE Real AddOrSubtract(FormulaEngine&, ExprNode* n, Real l, Real r, bool& ok) {
    const Real v = Subtracting ? l - r : l + r;
    if (!IsFiniteReal(v))
        ok = false;
    n->value.re = v;
    const Real& li = ImagOf(n->left);
    const Real& ri = ImagOf(n->right);
    if (IsZeroInMemory(li) && IsZeroInMemory(ri)) {
        const bool rightNegative = IsNegativeInMemory(ri) != Subtracting;
        SetZero(n->value.im);
        if (IsNegativeInMemory(li) && rightNegative)
            n->value.im = -n->value.im;
        return v;
    }
    const Real im = Subtracting ? li - ri : li + ri;
    if (!IsFiniteReal(im))
        ok = false;
    n->value.im = im;
    return v;
}

// "*": the product of the real parts.
QV_EVAL_INLINE Real Multiply(FormulaEngine&, ExprNode* n, Real l, Real r, bool& ok) {
    Real p = 0;
    if (!MultiplyReal(l, r, p))
        ok = false;
    return KeepReal(n, p);
}

QV_EVAL_INLINE Real RealMode::Multiply(FormulaEngine& w, ExprNode* n, Real l, Real r, bool& ok) {
    return evaluator::Multiply(w, n, l, r, ok);
}

QV_EVAL_INLINE Real Square(FormulaEngine& w, ExprNode* n, Real, Real r, bool& ok) {
    return Multiply(w, n, r, r, ok);
}

// "/": the quotient of the real parts, with its sign as jump state.
QV_EVAL_INLINE Real Divide(FormulaEngine& w, ExprNode* n, Real l, Real r, bool& ok) {
    Real q = 0;
    std::int32_t sign = 0;
    if (!DivideReal(l, r, q, sign))
        ok = false;
    NoteQuotientSign(w, n, sign, r);
    return KeepReal(n, q);
}

// The operator "^" where the exponent is not a constant whole number: whole exponents by
// repeated multiplication, others by the kernel.
QV_EVAL_INLINE Real PowerOperator(FormulaEngine& w, ExprNode* n, Real l, Real r, bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(r, ImagOf(n->right), e))
        return WholePower(w, n, e, l, ok);
    if (!EvalPowerOp(w, {l, ImagOf(n->left)}, {r, ImagOf(n->right)}, n->value))
        ok = false;
    return n->value.re;
}

// POW(e, x) where e is not a constant whole number: e must still be one.
QV_EVAL_INLINE Real PowFunction(FormulaEngine& w, ExprNode* n, Real l, Real r, bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(l, ImagOf(n->left), e))
        return WholePower(w, n, e, r, ok);
    ok = false;
    return r;
}

// The elementary functions computed in line, named by a tag: a tag is a constant in every
// compiler mode, where a comparison of function pointers is not.
enum class ElementaryKind { Sine, Cosine, Exp };

template <ElementaryKind K>
QV_EVAL_INLINE bool ElementaryReal(Real x, Complex& out) {
    if constexpr (K == ElementaryKind::Sine)
        return SineReal(x, out);
    else if constexpr (K == ElementaryKind::Cosine)
        return CosineReal(x, out);
    else
        return ExpReal(x, out);
}

// SIN, COS, EXP of the real part. EXP is undefined only where e^x is too large.
template <ElementaryKind K>
QV_EVAL_INLINE Real Elementary(FormulaEngine& w, ExprNode* n, Real, Real r, bool& ok) {
    Complex v; // the real forms give no imaginary part
    if (!ElementaryReal<K>(r, v)) {
        ok = false;
        if constexpr (K == ElementaryKind::Exp)
            w.overflow = true;
    }
    return KeepReal(n, v.re);
}

// ---- the walk ----

Real KeepsValue(FormulaEngine&, ExprNode* n, bool&) {
    return n->value.re;
}
Real OtherNode(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (!EvalOther(w, n))
        ok = false;
    return n->value.re;
}

// A letter or an extra slot (27..32) as a leaf of its own, such as the whole tree of "x" or a
// mapper grid's line: the slot's value, always defined (as EvalOther gives it); one with
// children takes EvalOther.
Real LetterLeaf(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (!IsLeaf(n))
        return OtherNode(w, n, ok);
    n->value = w.vars.values[n->code - kVarAt];
    return n->value.re;
}
Real ExtraSlotLeaf(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (!IsLeaf(n))
        return OtherNode(w, n, ok);
    n->value = w.vars.extra[n->code - kExtraSlot0];
    return n->value.re;
}

constexpr WalkEntry<RealStep> kSteps[] = {
    {kAdd, Step<RealMode, AddOrSubtract<false>>},
    {kSub, Step<RealMode, AddOrSubtract<true>>},
    {kMul, Step<RealMode, Multiply>},
    {kSquare, Step<RealMode, Square>},
    {kDiv, Step<RealMode, Divide>},
    {kPow, PowerStep<RealMode, false, PowerOperator>},
    {kPowFn, PowerStep<RealMode, true, PowFunction>},
    {kSin, Step<RealMode, Elementary<ElementaryKind::Sine>>},
    {kCos, Step<RealMode, Elementary<ElementaryKind::Cosine>>},
    {kExp, Step<RealMode, Elementary<ElementaryKind::Exp>>},
};
constexpr auto kWalkTable = [] {
    auto table = WalkTable<RealStep>(kSteps, KeepsValue, OtherNode);
    for (NodeCode c = kVarAt; c <= kVarZ; ++c)
        table[c] = LetterLeaf;
    for (NodeCode c = kExtraSlot0; c <= kExtraSlotLast; ++c)
        table[c] = ExtraSlotLeaf;
    return table;
}();

Real Walk(FormulaEngine& w, ExprNode* n, bool& ok) {
    return Dispatch<RealStep>(kWalkTable, OtherNode, w, n, ok);
}

} // namespace

bool EvalReal(FormulaEngine& w, ExprNode* n) {
    bool ok = true;
    Walk(w, n, ok);
    return ok;
}

} // namespace evaluator
