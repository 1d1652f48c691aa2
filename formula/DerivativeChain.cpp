// The chain rule (u' * factor) and the quotient rule of the inverse functions
// (u' / divisor); u is the function's argument, its right link.
#include "base/GlobalConstants.h"
#include "formula/DerivativeParts.h"
#include "formula/FormulaEngine.h"

namespace deriv {
namespace {

// The factor of the trigonometric and hyperbolic functions: (copy of s) * c(u) when s is
// given, else sq(c(u)); negated as (-1) * factor when c is TANH, CSC, COT, COTH or CSCH.
TreePtr BuildTrigFactor(NodeCode c, const ExprNode* s, const ExprNode* u) {
    TreePtr factor = s ? Node(kMul, Copy(s), Fn(c, Copy(u))) : Sq(Fn(c, Copy(u)));
    const bool negated = c == kTanh || c == kCsc || c == kCot || c == kCoth || c == kCsch;
    return negated ? Node(kMul, Num(-1), std::move(factor)) : std::move(factor);
}

// ROOT(n, u) / (n * u).
TreePtr RootFactor(const ExprNode& s) {
    TreePtr product = Copy(&s);
    product->code = kMul;
    return Node(kDiv, Copy(&s), std::move(product));
}

// n * POW(n - 1, u): the exponent n counts as constant.
TreePtr PowFactor(const ExprNode& s) {
    TreePtr lowered = Node(kSub, Copy(s.left), Num(1));
    return Node(kMul, Copy(s.left), Node(kPowFn, std::move(lowered), Copy(s.right)));
}

// The step-derivative node of FRAC: 1, undefined at the steps.
TreePtr StepFactor(const ExprNode* u) {
    TreePtr step = Fn(kStepDeriv, Copy(u));
    step->aux2 = kFrac;
    return step;
}

TreePtr ChainFactor(const ExprNode& s) {
    const ExprNode* u = s.right;
    switch (s.code) {
    case kTan: return BuildTrigFactor(kSec, nullptr, u);
    case kCos: return Fn(kSin, Copy(u));
    case kExp: return Copy(&s);
    case kSinh: return Fn(kCosh, Copy(u));
    case kCosh: return Fn(kSinh, Copy(u));
    case kTanh: return BuildTrigFactor(kSech, nullptr, u);
    case kLn: return Node(kPowFn, Num(-1), Copy(u));
    case kAbs: return Fn(kSgn, Copy(u));
    case kSin: return Fn(kCos, Copy(u));
    case kSec: return BuildTrigFactor(kTan, &s, u);
    case kCsc: return BuildTrigFactor(kCot, &s, u);
    case kCot: return BuildTrigFactor(kCsc, nullptr, u);
    case kFrac: return StepFactor(u);
    case kRoot: return RootFactor(s);
    case kSech: return BuildTrigFactor(kTanh, &s, u);
    case kCoth: return BuildTrigFactor(kCsch, nullptr, u);
    case kCsch: return BuildTrigFactor(kCoth, &s, u);
    case kPowFn: return PowFactor(s);
    case kErf: return Node(kMul, Num(kTwoOverSqrtPi), Fn(kExp, Node(kMul, Num(-1), Sq(Copy(u)))));
    case kCis: return Node(kMul, Num(Complex{0, 1}), Copy(&s));
    case kGauss: return Node(kMul, Num(-1), Node(kMul, Copy(u), Copy(&s)));
    case kSquare: return Node(kMul, Num(2), Copy(u));
    default: return Num(0);
    }
}

// (RE(u) * first(u')) op (IM(u) * second(u')).
TreePtr CombineParts(FormulaEngine& w, const ExprNode* u, NodeCode op, NodeCode first,
                     NodeCode second) {
    TreePtr du = Derivative(w, u);
    TreePtr du2 = Copy(du.get());
    return Node(op, Node(kMul, Fn(kRe, Copy(u)), Fn(first, std::move(du))),
                Node(kMul, Fn(kIm, Copy(u)), Fn(second, std::move(du2))));
}

// |u|' in complex mode: (RE(u) * RE(u') + IM(u) * IM(u')) / ABS(u).
TreePtr DiffAbsComplex(FormulaEngine& w, const ExprNode& s) {
    return Node(kDiv, CombineParts(w, s.right, kAdd, kRe, kIm), Copy(&s));
}

// ARG(u)' = (RE(u) * IM(u') - IM(u) * RE(u')) / sq(ABS(u)), in either mode.
TreePtr DiffArg(FormulaEngine& w, const ExprNode& s) {
    return Node(kDiv, CombineParts(w, s.right, kSub, kIm, kRe), Sq(Fn(kAbs, Copy(s.right))));
}

TreePtr OneMinusSquare(const ExprNode* u) {
    return Node(kSub, Num(1), Sq(Copy(u)));
}

TreePtr Divisor(const ExprNode& s) {
    const ExprNode* u = s.right;
    switch (s.code) {
    case kArcTan:
    case kArcCot: return Node(kAdd, Num(1), Sq(Copy(u)));
    case kArcCos:
    case kArcSin: return Fn(kSqrt, OneMinusSquare(u));
    case kLog: return Node(kMul, Num(kLn10), Copy(u));
    case kSqrt: return Node(kMul, Num(2), Copy(&s));
    case kArgSinh: return Fn(kSqrt, Node(kAdd, Sq(Copy(u)), Num(1)));
    case kArgCosh:
        return Node(kMul, Fn(kSqrt, Node(kSub, Copy(u), Num(1))),
                    Fn(kSqrt, Node(kAdd, Copy(u), Num(1))));
    case kArgTanh: return Sq(Fn(kSqrt, OneMinusSquare(u)));
    case kArgCoth: return Node(kMul, Num(-1), Sq(Fn(kSqrt, Node(kSub, Sq(Copy(u)), Num(1)))));
    default: return nullptr;
    }
}

} // namespace

TreePtr DiffChain(FormulaEngine& w, const ExprNode& s) {
    if (s.code == kArg)
        return DiffArg(w, s);
    if (s.code == kAbs && w.complexMode)
        return DiffAbsComplex(w, s);
    return Node(kMul, Derivative(w, s.right), ChainFactor(s));
}

TreePtr DiffQuotient(FormulaEngine& w, const ExprNode& s) {
    TreePtr divisor = Divisor(s);
    if (!divisor)
        return nullptr;
    return Node(kDiv, Derivative(w, s.right), std::move(divisor));
}

} // namespace deriv
