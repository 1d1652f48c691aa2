#pragma once
// Pieces of the tree walk shared by the evaluator's source files (not for other callers:
// they use Evaluate from formula/Evaluator.h).
#include <cstdint>

#include "base/Complex.h"
#include "formula/ExprNode.h"
#include "formula/FormulaEngine.h"

namespace evaluator {

// Evaluates a subtree with the walk of the engine's mode; true when it is defined. The value
// stays in the node.
bool EvalNode(FormulaEngine& w, ExprNode* n);

inline constexpr Complex kZero{0, 0};

// The value a child left behind; an absent child reads as zero.
inline const Complex& Operand(const ExprNode* child) {
    return child != nullptr ? child->value : kZero;
}

// Stores a watched state in the node's reference word and raises the jump flag when it
// changed while jump detection is on.
inline void NoteState(FormulaEngine& w, ExprNode* n, std::int32_t state) {
    if (static_cast<std::int32_t>(n->ref) != state) {
        n->ref = static_cast<std::uint32_t>(state);
        if (w.jumpDetection)
            w.jumpFlag = true;
    }
}

// Whether each child of a node was defined (an absent child counts as defined).
struct ChildResults {
    bool left = true;
    bool third = true;
    bool right = true;
};

// Every code that the walk does not compute in line, after the children were evaluated and,
// except for IFPOS and the joins, found defined as the code needs them. Returns whether the
// node is defined; the value is left in the node.
bool ComputeNode(FormulaEngine& w, ExprNode* n, const ChildResults& ok);

// Control nodes: piecewise joins, conditionals, sides, restriction, periodic continuation,
// sums, products and iterations. Each is called after the children were evaluated as the
// walk prescribes and returns whether the node is defined.
bool EvalIfPos(FormulaEngine& w, ExprNode* n, const ChildResults& ok);
bool EvalJoin(FormulaEngine& w, ExprNode* n, const ChildResults& ok);
bool EvalSides(FormulaEngine& w, ExprNode* n, const ChildResults& ok);
bool EvalRestriction(ExprNode* n, const ChildResults& ok);
bool EvalPeriodic(FormulaEngine& w, ExprNode* n);
bool EvalSumOrProduct(FormulaEngine& w, ExprNode* n);
bool EvalIter(FormulaEngine& w, ExprNode* n);
bool EvalIterDerivative(FormulaEngine& w, ExprNode* n);

} // namespace evaluator
