// The tree walk in complex mode. The operators and whole powers are computed here in line;
// each value travels to the parent in st0 and st1 (a __complex__ long double return value).
#include <cmath>
#include <cstdint>
#include <cstring>

#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorWalk.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"

namespace evaluator {

namespace {

using Reg = __complex__ long double; // a value handed on in the registers st0 and st1
using ComplexStep = Reg (*)(FormulaEngine&, ExprNode*, bool& ok);

QV_EVAL_INLINE Reg ToReg(Real re, Real im) {
    Reg v;
    __real__ v = re;
    __imag__ v = im;
    return v;
}
QV_EVAL_INLINE Reg ToReg(const Complex& c) {
    return ToReg(c.re, c.im);
}
QV_EVAL_INLINE Complex ToComplex(Reg v) {
    return {__real__ v, __imag__ v};
}

// Stores the node's value and hands it on.
QV_EVAL_INLINE Reg Keep(ExprNode* n, Reg v) {
    n->value = ToComplex(v);
    return v;
}

// base^e for a whole e where a limit may be reached or e is negative.
[[gnu::noinline]] Reg CheckedWholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                        Complex base, bool& ok) {
    if (!(e >= 0 ? PowerComplex(e, base, n->value) : ComplexIntPower(w, e, base, n->value)))
        ok = false;
    return ToReg(n->value);
}

// base^e for a whole e; the products of the check-free powers are formed in the registers.
QV_EVAL_INLINE Reg WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e, Reg base,
                              bool& ok) {
    if (IsCheckFreePower(e, __real__ base, __imag__ base)) {
        return Keep(n, SmallPower(e, base, ToReg(1, 0), [](Reg a, Reg b) {
                        return ToReg(__real__ a * __real__ b - __imag__ a * __imag__ b,
                                     __imag__ a * __real__ b + __real__ a * __imag__ b);
                    }));
    }
    return CheckedWholePower(w, n, e, ToComplex(base), ok);
}

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok);

struct ComplexMode {
    using Value = Reg;
    static Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok) { return evaluator::Walk(w, n, ok); }
    // The whole slot, except that X and Y read the parts of Z. The node's value is copied as
    // plain bytes, which is cheaper than an x87 store.
    QV_EVAL_INLINE static Reg ReadVariable(FormulaEngine& w, ExprNode* c) {
        const Complex& z = w.vars.values[VarTable::kZ];
        const Real* part = c->code == kVarX ? &z.re : c->code == kVarY ? &z.im : nullptr;
        if (part == nullptr) {
            const Complex& slot = w.vars.values[c->code - kVarAt];
            std::memcpy(&c->value, &slot, sizeof slot);
            return ToReg(slot);
        }
        std::memcpy(&c->value.re, part, sizeof(Real));
        SetZero(c->value.im);
        return ToReg(*part, 0);
    }
    QV_EVAL_INLINE static Reg Constant(const ExprNode* c) {
        return ToReg(LoadExtended(c->value.re), LoadExtended(c->value.im));
    }
    QV_EVAL_INLINE static Reg Stored(const ExprNode* c) { return ToReg(c->value); }
    QV_EVAL_INLINE static Reg Zero() { return ToReg(0, 0); }
    QV_EVAL_INLINE static Reg WholePower(const FormulaEngine& w, ExprNode* n, std::int32_t e,
                                         Reg base, bool& ok) {
        return evaluator::WholePower(w, n, e, base, ok);
    }
    QV_EVAL_INLINE static Reg Multiply(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok);
};

// ---- the operations of this mode; l and r are the values of left and right ----

// "+" and "-" on both parts; a result beyond the extended range is undefined.
template <bool Subtracting>
QV_EVAL_INLINE Reg AddOrSubtract(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    const Reg v = Subtracting ? l - r : l + r;
    // x - x is 0 for a finite x and not a number otherwise, so one test covers both parts.
    if (!((__real__ v - __real__ v) + (__imag__ v - __imag__ v) == 0))
        ok = false;
    return Keep(n, v);
}

QV_EVAL_INLINE Reg Multiply(FormulaEngine&, ExprNode* n, Reg l, Reg r, bool& ok) {
    Complex p;
    if (!MultiplyComplex(ToComplex(l), ToComplex(r), p))
        ok = false;
    return Keep(n, ToReg(p));
}

QV_EVAL_INLINE Reg ComplexMode::Multiply(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    return evaluator::Multiply(w, n, l, r, ok);
}

QV_EVAL_INLINE Reg Square(FormulaEngine& w, ExprNode* n, Reg, Reg r, bool& ok) {
    return Multiply(w, n, r, r, ok);
}

QV_EVAL_INLINE Reg Divide(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    if (!ComplexDivide(w, ToComplex(l), ToComplex(r), n->value))
        ok = false;
    return ToReg(n->value);
}

// The operator "^" where the exponent is not a constant whole number: whole exponents by
// repeated multiplication, others by the kernel.
QV_EVAL_INLINE Reg PowerOperator(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(__real__ r, __imag__ r, e))
        return WholePower(w, n, e, l, ok);
    if (!EvalPowerOp(w, ToComplex(l), ToComplex(r), n->value))
        ok = false;
    return ToReg(n->value);
}

// POW(e, x) where e is not a constant whole number: e must still be one.
QV_EVAL_INLINE Reg PowFunction(FormulaEngine& w, ExprNode* n, Reg l, Reg r, bool& ok) {
    std::int32_t e = 0;
    if (WholeNumber(__real__ l, __imag__ l, e))
        return WholePower(w, n, e, r, ok);
    ok = false;
    return r;
}

// ---- the walk ----

Reg KeepsValue(FormulaEngine&, ExprNode* n, bool&) {
    return ToReg(n->value);
}
Reg OtherNode(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (!EvalOther(w, n))
        ok = false;
    return ToReg(n->value);
}

// An extra slot (27..32) as a leaf, such as a mapper grid's line: the slot's value, always
// defined (as EvalOther gives it); one with children takes EvalOther.
Reg ExtraSlotLeaf(FormulaEngine& w, ExprNode* n, bool& ok) {
    if (!IsLeaf(n))
        return OtherNode(w, n, ok);
    n->value = w.vars.extra[n->code - kExtraSlot0];
    return ToReg(n->value);
}

constexpr WalkEntry<ComplexStep> kSteps[] = {
    {kAdd, Step<ComplexMode, AddOrSubtract<false>>},
    {kSub, Step<ComplexMode, AddOrSubtract<true>>},
    {kMul, Step<ComplexMode, Multiply>},
    {kSquare, Step<ComplexMode, Square>},
    {kDiv, Step<ComplexMode, Divide>},
    {kPow, PowerStep<ComplexMode, false, PowerOperator>},
    {kPowFn, PowerStep<ComplexMode, true, PowFunction>},
};
constexpr auto kWalkTable = [] {
    auto table = WalkTable<ComplexStep>(kSteps, KeepsValue, OtherNode);
    for (NodeCode c = kExtraSlot0; c <= kExtraSlotLast; ++c)
        table[c] = ExtraSlotLeaf;
    return table;
}();

Reg Walk(FormulaEngine& w, ExprNode* n, bool& ok) {
    return Dispatch<ComplexStep>(kWalkTable, OtherNode, w, n, ok);
}

} // namespace

bool EvalComplex(FormulaEngine& w, ExprNode* n) {
    bool ok = true;
    Walk(w, n, ok);
    return ok;
}

} // namespace evaluator
