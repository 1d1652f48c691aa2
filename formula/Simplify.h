#pragma once
// Simplification of formula trees: the tree is evaluated at a random point, integer powers
// become POW, quotients by circular and hyperbolic functions become products with their
// reciprocal functions, and every subtree without variables is folded into a constant.
#include "formula/ExprNode.h"

class FormulaEngine;

// Simplifies the tree in place. Up to 100 trial evaluations with X, Y and Z drawn from
// [-5, 5) (in complex mode with imaginary parts from [-5, 5) too); true when one was defined
// and the tree was simplified, false when it was left as built. In complex mode every I
// becomes the constant i first. The variable table is the same afterwards.
bool Simplify(FormulaEngine& w, ExprNode* tree);

// Folds constant subtrees using the values that the last evaluation left in the nodes, so it
// is only meaningful right after a defined Evaluate of the tree. Subtrees under ITER, RAND,
// joins, IFPOS and SUM/PROD bounds are left alone.
void FoldConstants(FormulaEngine& w, ExprNode* node);
