#pragma once
// Symbolic differentiation of formula trees.
//
// The derivative is a new tree built from fresh nodes and deep copies of the source's
// subtrees; the source is never changed and no node is shared. Differentiation never fails:
// a code without a rule differentiates to the constant 0, and domain problems show only when
// the derivative is evaluated (undefined there).
#include <cstdint>

#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"

class FormulaEngine;

// The derivative of the source by the letter var (X, Y, Z or T), into result (which is
// replaced). Stores var as the engine's differentiation variable and simplifies the result
// when the engine's simplification switch is on. An empty source gives the constant 0.
// Always true.
bool Differentiate(FormulaEngine& w, const ExprNode* source, NodeCode var, TreePtr& result);

// The derivative of the source subtree by the engine's differentiation variable, without
// simplification: the target node takes it over (its former subtrees are freed). Always true.
bool DiffNode(FormulaEngine& w, const ExprNode* source, ExprNode* target);

// Whether a leaf of this code counts as constant for the shortcuts of differentiation: the
// constant node; any letter A..Z except the variable itself and, in complex mode, except Z
// while the variable is X or Y. "@" and every non-letter code count as not constant.
bool IsConstantCode(const FormulaEngine& w, NodeCode code);
