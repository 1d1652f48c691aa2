/*
 * Differentiates a formula tree by recursion. Derivative tries leaves and shortcuts first, then
 * the chain or quotient rule, then the operator rules, and these call it again for their subtrees.
 * The variable is read from w.diffVar, which Differentiate sets before it starts; a direct call of
 * DiffNode uses the value already there.
 */
#include "formula/Derivative.h"

#include "formula/DerivativeParts.h"
#include "formula/FormulaEngine.h"
#include "formula/Simplify.h"

namespace deriv {

TreePtr Num(Real x) {
    return TreePtr(NewConstantNode(x));
}
TreePtr Num(const Complex& v) {
    return TreePtr(NewComplexConstant(v));
}
TreePtr Copy(const ExprNode* tree) {
    return TreePtr(CloneTree(tree));
}

TreePtr Node(NodeCode code, TreePtr left, TreePtr right, TreePtr third) {
    TreePtr n(NewNode(code));
    n->left = left.release();
    n->right = right.release();
    n->third = third.release();
    return n;
}

TreePtr Fn(NodeCode code, TreePtr argument) {
    return Node(code, nullptr, std::move(argument));
}
TreePtr Sq(TreePtr x) {
    return Fn(kSquare, std::move(x));
}

TreePtr Derivative(FormulaEngine& w, const ExprNode* s) {
    if (!s)
        return Num(0);
    if (TreePtr t = DiffLeafOrShortcut(w, *s))
        return t;
    TreePtr t = w.keywords.classes.isChain[s->code] ? DiffChain(w, *s) : DiffQuotient(w, *s);
    if (!t)
        t = DiffByRule(w, *s);
    // ChainFactor and Divisor leave out the minus sign of these three: COS(u) arrives here as u' *
    // SIN(u).
    if (s->code == kCos || s->code == kArcCos || s->code == kArcCot)
        NegateTree(t.get());
    return t;
}

TreePtr TimesDerivative(FormulaEngine& w, const ExprNode* a, const ExprNode* b) {
    return Node(kMul, Copy(a), Derivative(w, b));
}

TreePtr QuotientNumerator(FormulaEngine& w, const ExprNode* a, const ExprNode* b) {
    return Node(kSub, TimesDerivative(w, b, a), TimesDerivative(w, a, b));
}

} // namespace deriv

bool IsConstantCode(const FormulaEngine& w, NodeCode code) {
    if (code == kConst)
        return true;
    if (code < kVarA || code > kVarZ || code == w.diffVar)
        return false;
    // In complex mode Z moves with X and Y, so by X it is not constant: DiffLeaf gives it 1.
    const bool partOfZ = w.diffVar == kVarX || w.diffVar == kVarY;
    return !(w.complexMode && code == kVarZ && partOfZ);
}

bool DiffNode(FormulaEngine& w, const ExprNode* source, ExprNode* target) {
    if (target)
        TakeOver(target, deriv::Derivative(w, source).release());
    return true;
}

bool Differentiate(FormulaEngine& w, const ExprNode* source, NodeCode var, TreePtr& result) {
    w.diffVar = var;
    // Frees the old result before source is read, so source must not lie in that tree; DiffNode
    // needs this node as its target.
    result = deriv::Num(0);
    DiffNode(w, source, result.get());
    if (w.simplifyOn)
        Simplify(w, result.get());
    return true;
}
