// Leaves and the shortcuts that settle a node of differentiation without its general rule.
#include "formula/Derivative.h"
#include "formula/DerivativeParts.h"
#include "formula/FormulaEngine.h"

namespace deriv {
namespace {

bool IsConstantOperand(const FormulaEngine& w, const ExprNode* n) {
    return !n || IsConstantCode(w, n->code);
}

// 0, 1 for the variable itself, and in complex mode Z by X gives 1 and Z by Y gives i.
TreePtr DiffLeaf(const FormulaEngine& w, NodeCode code) {
    if (code == w.diffVar)
        return Num(1);
    if (w.complexMode && code == kVarZ && w.diffVar == kVarX)
        return Num(1);
    if (w.complexMode && code == kVarZ && w.diffVar == kVarY)
        return Num(Complex{0, 1});
    return Num(0);
}

bool IsSumShape(const ExprNode& s) {
    return s.left && s.left->code == kSumTerm && s.right && s.right->code == kSumBounds;
}

// A SUM or PROD whose index letter is the variable (or Z while the variable is a part of
// Z) does not depend on the variable: the loop overwrites it.
bool IndexIsVariable(const FormulaEngine& w, const ExprNode& s) {
    const ExprNode* index = s.left->right;
    return index && IsLetterCode(index->code) && !IsConstantCode(w, index->code);
}

// SUM(f, i, a, b)' = SUM(f', i, a, b).
TreePtr DiffSum(FormulaEngine& w, const ExprNode& s) {
    const ExprNode& term = *s.left;
    TreePtr newTerm = Node(kSumTerm, Derivative(w, term.left), Copy(term.right));
    return Node(kSum, std::move(newTerm), Copy(s.right));
}

// PROD(f, i, a, b)' = PROD(f, i, a, b) * SUM(f'/f, i, a, b).
TreePtr DiffProd(FormulaEngine& w, const ExprNode& s) {
    const ExprNode& term = *s.left;
    TreePtr ratio = Node(kDiv, Derivative(w, term.left), Copy(term.left));
    TreePtr sum = Node(kSum, Node(kSumTerm, std::move(ratio), Copy(term.right)), Copy(s.right));
    return Node(kMul, Copy(&s), std::move(sum));
}

bool IsConstantTimesPower(const ExprNode& s) {
    return s.code == kMul && s.left && s.left->code == kConst && s.right &&
           s.right->code == kPowFn && s.right->left && s.right->left->code == kConst;
}

// c * POW(n, u) gives ((c n) * POW(n - 1, u)) * u'. The factor c n is the complex product,
// so a complex coefficient keeps its imaginary part.
TreePtr DiffConstantTimesPower(FormulaEngine& w, const ExprNode& s) {
    const Complex c = s.left->value;
    const Complex n = s.right->left->value;
    const Complex cn{c.re * n.re - c.im * n.im, c.re * n.im + c.im * n.re};
    TreePtr power = Copy(s.right);
    power->left->value.re -= 1;
    return Node(kMul, Node(kMul, Num(cn), std::move(power)), Derivative(w, s.right->right));
}

} // namespace

TreePtr DiffLeafOrShortcut(FormulaEngine& w, const ExprNode& s) {
    const CodeClasses& cls = w.keywords.classes;
    const NodeCode code = s.code;
    if (cls.isLeaf[code])
        return DiffLeaf(w, code);
    if (cls.isTwoOperand[code] && IsConstantOperand(w, s.left) && IsConstantOperand(w, s.right))
        return Num(0);
    if ((code == kAdd || code == kSub) && IsConstantOperand(w, s.right))
        return Derivative(w, s.left);
    if (code == kAdd && IsConstantOperand(w, s.left))
        return Derivative(w, s.right);
    if (code == kRe || code == kIm || code == kConj)
        return Fn(code, Derivative(w, s.right));
    if ((code == kSum || code == kProd) && !IsSumShape(s))
        return Num(0);
    if ((code == kSum || code == kProd) && IndexIsVariable(w, s))
        return Num(0);
    if (code == kSum)
        return DiffSum(w, s);
    if (code == kProd)
        return DiffProd(w, s);
    if (IsConstantTimesPower(s))
        return DiffConstantTimesPower(w, s);
    return nullptr;
}

} // namespace deriv
