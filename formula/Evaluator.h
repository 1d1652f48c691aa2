#pragma once
// The tree walk that gives a compiled formula its value at the current variables.
#include "formula/ExprNode.h"

class FormulaEngine;

// Evaluates the tree against the engine's variable table in the engine's mode (real or
// complex). True: defined, the root's value holds the result. False: undefined at this point;
// the values left in the nodes are then not meaningful. An empty tree is defined.
// Every visited node keeps its latest value; nodes with jump watch keep their state between
// calls and raise the engine's jump flag when it changes.
bool Evaluate(FormulaEngine& w, ExprNode* tree);
