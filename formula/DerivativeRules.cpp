// The rules of the operators and of the nodes that differentiate into nodes of their own
// (MAX, MIN, ITER, IFPOS, joins, the two-argument ABS and ARG, periodic continuation).
#include "formula/DerivativeParts.h"
#include "formula/FormulaEngine.h"

namespace deriv {
namespace {

// (a^b)' = a^b * ((b' * LN(a)) + (b * (a' / a))).
TreePtr DiffPower(FormulaEngine& w, const ExprNode& s) {
    const ExprNode* a = s.left;
    const ExprNode* b = s.right;
    TreePtr viaExponent = Node(kMul, Derivative(w, b), Fn(kLn, Copy(a)));
    TreePtr viaBase = Node(kMul, Copy(b), Node(kDiv, Derivative(w, a), Copy(a)));
    return Node(kMul, Copy(&s), Node(kAdd, std::move(viaExponent), std::move(viaBase)));
}

// A node of the code over the derivatives of the two operands; a node of the source's own
// code keeps its ref (the letter index of a join).
TreePtr DiffOperands(FormulaEngine& w, const ExprNode& s, NodeCode code, TreePtr third) {
    TreePtr t = Node(code, Derivative(w, s.left), Derivative(w, s.right), std::move(third));
    if (code == s.code)
        t->ref = s.ref;
    return t;
}

// MAX and MIN: the side taken is decided by the sign of a - b.
TreePtr DiffSide(FormulaEngine& w, const ExprNode& s, NodeCode code) {
    return DiffOperands(w, s, code, Node(kSub, Copy(s.left), Copy(s.right)));
}

// ITER(n, f)': node 199 with f' and f, the count kept.
TreePtr DiffIter(FormulaEngine& w, const ExprNode& s) {
    TreePtr t = Node(kIterDeriv, Derivative(w, s.right), Copy(s.right));
    t->ref = s.ref;
    return t;
}

// ABS(x, y)' = ((x * x') + (y * y')) / ABS(x, y).
TreePtr DiffAbs2(FormulaEngine& w, const ExprNode& s) {
    TreePtr dot =
        Node(kAdd, TimesDerivative(w, s.left, s.left), TimesDerivative(w, s.right, s.right));
    return Node(kDiv, std::move(dot), Copy(&s));
}

// ARG(x, y)' = ((x * y') - (y * x')) / (sq(x) + sq(y)).
TreePtr DiffArg2(FormulaEngine& w, const ExprNode& s) {
    TreePtr norm = Node(kAdd, Sq(Copy(s.left)), Sq(Copy(s.right)));
    return Node(kDiv, QuotientNumerator(w, s.right, s.left), std::move(norm));
}

Complex ValueOf(const ExprNode* n) {
    return n ? n->value : Complex{};
}

// The periodic continuation of the derivative: same start and period.
TreePtr DiffPeriodic(FormulaEngine& w, const ExprNode& s) {
    return Node(kPeriodic, Num(ValueOf(s.left)), Derivative(w, s.right), Num(ValueOf(s.third)));
}

} // namespace

TreePtr DiffByRule(FormulaEngine& w, const ExprNode& s) {
    const ExprNode* a = s.left;
    const ExprNode* b = s.right;
    switch (s.code) {
    case kMul: return Node(kAdd, TimesDerivative(w, a, b), TimesDerivative(w, b, a));
    case kAdd:
    case kSub: return DiffOperands(w, s, s.code, nullptr);
    case kDiv: return Node(kDiv, QuotientNumerator(w, a, b), Sq(Copy(b)));
    case kPow: return DiffPower(w, s);
    case kIter: return DiffIter(w, s);
    case kMax: return DiffSide(w, s, kSideMax);
    case kMin: return DiffSide(w, s, kSideMin);
    case kIfPos: return DiffOperands(w, s, kIfPos, Copy(s.third));
    case kJoin: return DiffOperands(w, s, kJoin, Copy(s.third));
    case kAbsN: return DiffAbs2(w, s);
    case kArg2: return DiffArg2(w, s);
    case kPeriodic: return DiffPeriodic(w, s);
    default: return Num(0);
    }
}

} // namespace deriv
