#pragma once
// Inside differentiation: node builders that own what they are given (so a failed
// allocation frees the pieces already built) and the rule groups. Used only by the
// Derivative*.cpp files.
#include "base/Complex.h"
#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"

class FormulaEngine;

namespace deriv {

TreePtr Num(Real x);
TreePtr Num(const Complex& v);
TreePtr Copy(const ExprNode* tree);
// A node of the code over the given links.
TreePtr Node(NodeCode code, TreePtr left, TreePtr right, TreePtr third = nullptr);
// One-argument function: the argument goes into right.
TreePtr Fn(NodeCode code, TreePtr argument);
TreePtr Sq(TreePtr x);

// The derivative of a subtree by the engine's differentiation variable (an empty subtree
// gives 0).
TreePtr Derivative(FormulaEngine& w, const ExprNode* s);

// a * b'.
TreePtr TimesDerivative(FormulaEngine& w, const ExprNode* a, const ExprNode* b);
// (b * a') - (a * b').
TreePtr QuotientNumerator(FormulaEngine& w, const ExprNode* a, const ExprNode* b);

// Leaves and shortcuts; empty when the node needs its rule.
TreePtr DiffLeafOrShortcut(FormulaEngine& w, const ExprNode& s);
// Chain codes: u' * factor (ABS in complex mode and ARG build their own quotient).
TreePtr DiffChain(FormulaEngine& w, const ExprNode& s);
// Quotient codes: u' / divisor; empty for any other code.
TreePtr DiffQuotient(FormulaEngine& w, const ExprNode& s);
// Operators and the nodes with their own rule; the constant 0 for codes without a rule.
TreePtr DiffByRule(FormulaEngine& w, const ExprNode& s);

} // namespace deriv
