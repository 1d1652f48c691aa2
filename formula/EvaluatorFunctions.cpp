// The computation of every node code that the walk does not do in line: the built-in
// functions through their kernels, the functions the evaluator computes itself, the special
// value nodes and the dispatch to the control nodes.
#include <cmath>
#include <cstdint>

#include "base/ComplexArg.h"
#include "base/GlobalConstants.h"
#include "base/NumberHelpers.h"
#include "base/PiFraction.h"
#include "base/Random.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/EvaluatorNodes.h"
#include "formula/KernelsGammaErf.h"
#include "formula/KernelsHyperbolic.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsRounding.h"
#include "formula/KernelsTrig.h"
#include "formula/NodeCodes.h"

namespace evaluator {

namespace {

constexpr Real kGcdRange = 2147483647;

// Kernels with a jump state: the state goes through the node's reference word. realOnly:
// the jump check happens in real mode only.
template <typename Kernel>
bool WithState(FormulaEngine& w, ExprNode* n, bool realOnly, Kernel kernel) {
    auto state = static_cast<std::int32_t>(n->ref);
    const bool ok = kernel(state);
    if (realOnly && w.complexMode)
        n->ref = static_cast<std::uint32_t>(state);
    else
        NoteState(w, n, state);
    return ok;
}

// FACT and GAMMA keep the floor of their argument; only a change to a value below the given
// limit counts as a jump (the poles lie there), and only in real mode.
void NotePoleState(FormulaEngine& w, ExprNode* n, std::int32_t floorValue, std::int32_t below) {
    const bool changed = static_cast<std::int32_t>(n->ref) != floorValue;
    n->ref = static_cast<std::uint32_t>(floorValue);
    if (changed && floorValue < below && !w.complexMode && w.jumpDetection)
        w.jumpFlag = true;
}

// INT, FRAC, FLOOR, CEIL and HVS: real-part functions with a piece index, always defined.
bool StepFunction(FormulaEngine& w, ExprNode* n, Real x,
                  void (*kernel)(const FormulaEngine&, Real, Real&, std::int32_t&)) {
    auto index = static_cast<std::int32_t>(n->ref);
    n->value.im = 0;
    kernel(w, x, n->value.re, index);
    NoteState(w, n, index);
    return true;
}

// Real-part functions that cannot fail: value (f(), 0).
template <typename F>
bool RealPart(ExprNode* n, F f) {
    n->value = {f(), 0};
    return true;
}

bool EvalRootFunction(FormulaEngine& w, ExprNode* n, const Complex& l, const Complex& r) {
    std::int32_t degree = 0;
    return WholeNumber(l, degree) && EvalRoot(w, degree, r, n->value);
}

bool EvalBinomFunction(FormulaEngine& w, ExprNode* n, const Complex& l, const Complex& r) {
    std::int32_t k = 0;
    if (!WholeNumber(r, k))
        return false;
    n->value.im = 0;
    return EvalBinom(w, l.re, k, n->value.re);
}

// Absolute value; a value whose squared size is below 1e-16 counts as 0.
void EvalAbsolute(ExprNode* n, const Complex& r) {
    const Real s = r.re * r.re + r.im * r.im;
    n->value = {s < kNearZero ? Real{0} : std::sqrt(s), 0};
}

bool EvalGcdFunction(FormulaEngine& w, ExprNode* n, const Complex& l, const Complex& r) {
    const Real a = std::fabs(l.re);
    const Real b = std::fabs(r.re);
    if (!(a <= kGcdRange && b <= kGcdRange))
        return false;
    std::int32_t g = 0;
    if (a >= 0.5L && b >= 0.5L)
        g = Gcd(RoundToInt(l.re), RoundToInt(r.re));
    n->value = {static_cast<Real>(g), 0};
    NoteState(w, n, g);
    return true;
}

// ZETA keeps only its pole test; its value is 0.
bool EvalZeta(ExprNode* n, Real x) {
    n->value = kZero;
    return std::fabs(1 - x) > kNearZero;
}

// The value nodes that read the variable table outside the letters: the extra slots 27..32,
// and a letter node that has children; any other code without a computation gives zero.
bool EvalPlainValue(const FormulaEngine& w, ExprNode* n) {
    const NodeCode code = n->code;
    if (code >= kExtraSlot0 && code <= kExtraSlotLast)
        n->value = w.vars.extra[code - kExtraSlot0];
    else if (w.complexMode && code == kVarX)
        n->value = {w.vars.values[VarTable::kZ].re, 0};
    else if (w.complexMode && code == kVarY)
        n->value = {w.vars.values[VarTable::kZ].im, 0};
    else if (IsLetterCode(code))
        n->value = w.vars.values[code - kVarAt];
    else
        n->value = kZero;
    return true;
}

bool EvalTranscendental(FormulaEngine& w, ExprNode* n, const Complex& r) {
    Complex& v = n->value;
    switch (n->code) {
    case kSin: return EvalSin(w, r, v);
    case kCos: return EvalCos(w, r, v);
    case kExp: return EvalExp(w, r, v);
    case kArcTan: return EvalArcTan(w, r, v);
    case kTan: return WithState(w, n, true, [&](std::int32_t& s) { return EvalTan(w, r, v, s); });
    case kSec: return WithState(w, n, true, [&](std::int32_t& s) { return EvalSec(w, r, v, s); });
    case kCsc: return WithState(w, n, true, [&](std::int32_t& s) { return EvalCsc(w, r, v, s); });
    case kCot: return WithState(w, n, true, [&](std::int32_t& s) { return EvalCot(w, r, v, s); });
    case kCis: return EvalCis(w, r, v);
    case kArcCos: return EvalArcCos(w, r, v);
    case kArcSin: return EvalArcSin(w, r, v);
    case kSinh: return EvalSinh(w, r, v);
    case kCosh: return EvalCosh(w, r, v);
    case kTanh: return EvalTanh(w, r, v);
    case kSech: return EvalSech(w, r, v);
    case kCoth: return WithState(w, n, true, [&](std::int32_t& s) { return EvalCoth(w, r, v, s); });
    case kCsch: return WithState(w, n, true, [&](std::int32_t& s) { return EvalCsch(w, r, v, s); });
    case kArgSinh: return EvalArgSinh(w, r, v);
    case kArgCosh: return EvalArgCosh(w, r, v);
    case kArgTanh: return EvalArgTanh(w, r, v);
    case kArgCoth: return EvalArgCoth(w, r, v);
    case kArcCot: return EvalArcCot(w, r, v);
    case kLn: return EvalLn(w, r, v);
    case kLog: return EvalLog(w, r, v);
    case kSqrt: return EvalSqrt(w, r, v);
    default: return EvalPlainValue(w, n);
    }
}

bool EvalFunction(FormulaEngine& w, ExprNode* n, const Complex& l, const Complex& r) {
    const Real x = r.re;
    Complex& v = n->value;
    switch (n->code) {
    case kFact: {
        std::int32_t floorValue = 0;
        v.im = 0;
        const bool ok = EvalFact(w, x, v.re, floorValue);
        NotePoleState(w, n, floorValue, 0);
        return ok;
    }
    case kGamma: {
        auto floorValue = static_cast<std::int32_t>(n->ref);
        const bool ok = EvalGamma(w, r, v, floorValue);
        NotePoleState(w, n, floorValue, 1);
        return ok;
    }
    case kRoot: return EvalRootFunction(w, n, l, r);
    case kBinom: return EvalBinomFunction(w, n, l, r);
    case kErf: v.im = 0; return EvalErf(w, x, v.re);
    case kGauss: v.im = 0; return EvalGauss(w, x, v.re);
    case kZeta: return EvalZeta(n, x);
    case kInt: return StepFunction(w, n, x, EvalInt);
    case kFrac: return StepFunction(w, n, x, EvalFrac);
    case kFloor: return StepFunction(w, n, x, EvalFloor);
    case kCeil: return StepFunction(w, n, x, EvalCeil);
    case kHvs: return StepFunction(w, n, x, EvalHvs);
    case kSgn:
        return WithState(w, n, true, [&](std::int32_t& s) {
            EvalSgn(w, r, v, s);
            return true;
        });
    case kMod:
        v.im = 0;
        return WithState(w, n, false,
                         [&](std::int32_t& s) { return EvalMod(w, l.re, x, v.re, s); });
    case kStepDeriv: return EvalStepDerivative(w, x, *n);
    case kMax: return RealPart(n, [&] { return MaxReal(l.re, x); });
    case kMin: return RealPart(n, [&] { return MinReal(l.re, x); });
    case kGcd: return EvalGcdFunction(w, n, l, r);
    case kAbs: EvalAbsolute(n, r); return true;
    case kAbsN: return RealPart(n, [&] { return std::sqrt(l.re * l.re + x * x); });
    case kArg: return RealPart(n, [&] { return ComplexArg(r); });
    case kArg2: return RealPart(n, [&] { return ArgOf(l.re, x); });
    case kRe: return RealPart(n, [&] { return x; });
    case kIm: return RealPart(n, [&] { return r.im; });
    case kConj: v = {x, -r.im}; return true;
    case kRand: return RealPart(n, [&] { return x * (2 * RandomBetween(0, 1) - 1); });
    default: return EvalTranscendental(w, n, r);
    }
}

} // namespace

bool ComputeNode(FormulaEngine& w, ExprNode* n, const ChildResults& ok) {
    switch (n->code) {
    case kIfPos: return EvalIfPos(w, n, ok);
    case kJoin:
    case kJoinT: return EvalJoin(w, n, ok);
    case kFallback: n->value = ok.left ? Operand(n->left) : Operand(n->right); return true;
    case kHolder: n->value = kZero; return ok.third; // left and right were checked before
    case kSideMax:
    case kSideMin: return EvalSides(w, n, ok);
    case kRestrict: return EvalRestriction(n, ok);
    case kPeriodic: return EvalPeriodic(w, n);
    case kIter: return EvalIter(w, n);
    case kIterDeriv: return EvalIterDerivative(w, n);
    case kSum:
    case kProd: return EvalSumOrProduct(w, n);
    default: return EvalFunction(w, n, Operand(n->left), Operand(n->right));
    }
}

} // namespace evaluator
