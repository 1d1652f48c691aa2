#pragma once
// Simplification of formula trees: the tree is evaluated at a random point, integer powers
// become POW, quotients by circular and hyperbolic functions become products with their
// reciprocal functions, and every subtree without variables is folded into a constant.
#include "formula/ExprNode.h"

class FormulaEngine;

// Simplifies the tree in place. Up to 100 trial evaluations with X, Y and Z drawn from
// [-5, 5) (in complex mode with imaginary parts from [-5, 5) too); true when one was defined
// and the tree was simplified, false when it was left as built. In complex mode every I
// becomes the constant i first. The variable table and the engine's abort hook are the same
// afterwards. All evaluations together get a fixed budget of loop steps (a few hundred
// thousand): when the trials spend it, the tree is simplified as if defined, and a loop that
// does not finish within the budget is left unfolded, so parsing returns at once however long
// the formula's loops are.
bool Simplify(FormulaEngine& w, ExprNode* tree);

// Folds constant subtrees: a node whose operands are (or fold to) constants is evaluated on
// its own and becomes the constant of its value when that is defined. Subtrees under ITER,
// RAND, joins, IFPOS and SUM/PROD bounds are left alone.
void FoldConstants(FormulaEngine& w, ExprNode* node);
