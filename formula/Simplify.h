#pragma once
// Simplification of formula trees: the tree is evaluated at a random point, integer powers
// become POW, quotients by circular and hyperbolic functions become products with their
// reciprocal functions, and every subtree without variables is folded into a constant.
#include <cstddef>

#include "formula/ExprNode.h"

class FormulaEngine;

// Simplifies the tree in place. Up to 100 trial evaluations with X, Y and Z drawn from
// [-5, 5) (in complex mode with imaginary parts from [-5, 5) too); true when one was defined
// and the tree was simplified, false when it was left as built. In complex mode every I
// becomes the constant i first. The variable table and the engine's abort hook are the same
// afterwards. All evaluations together get a fixed budget of work (about a quarter of a
// million additions' worth, a function counting as many as it takes, a loop step as the
// largest loop's body): when the trials spend
// it, the tree is simplified as if defined, and a loop that does not finish within the budget
// is left unfolded, so parsing returns at once however long the formula's loops are and
// however long their bodies.
bool Simplify(FormulaEngine& w, ExprNode* tree);

// The work simplification may spend on evaluating a tree's loops, in units of an addition (a
// function costs more, one of series or tables most); complex mode gets half of it.
inline constexpr std::size_t kSimplifyWorkUnits = std::size_t{1} << 18;

// The loop steps simplification allows a tree in all, and what one step costs at most (the
// cost of the costliest loop body in the tree; an inner loop's steps count on their own).
struct SimplifyBudget {
    std::size_t steps;
    std::size_t stepCost;
};
SimplifyBudget SimplifyLoopBudget(const ExprNode* tree, bool complexMode);

// Folds constant subtrees: a node whose operands are (or fold to) constants is evaluated on
// its own and becomes the constant of its value when that is defined. Subtrees under ITER,
// RAND, joins, IFPOS and SUM/PROD bounds are left alone.
void FoldConstants(FormulaEngine& w, ExprNode* node);
