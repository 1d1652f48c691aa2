// Entry of the evaluator: picks the walk of the engine's mode, and walks the nodes that the
// two walks leave to ComputeNode (EvaluatorFunctions.cpp, EvaluatorControl.cpp).
#include "formula/Evaluator.h"

#include "formula/EvaluatorWalk.h"

namespace evaluator {

bool EvalNode(FormulaEngine& w, ExprNode* n) {
    return w.complexMode ? EvalComplex(w, n) : EvalReal(w, n);
}

bool EvalOther(FormulaEngine& w, ExprNode* n) {
    const NodeCode code = n->code;
    ChildResults defined;
    if (n->left != nullptr)
        defined.left = EvalNode(w, n->left);
    if (n->third != nullptr)
        defined.third = EvalNode(w, n->third);
    if (n->right != nullptr && code != kPeriodic)
        defined.right = EvalNode(w, n->right);
    const bool branching = code == kIfPos || code == kJoin || code == kJoinT;
    if (!branching && (!defined.right || (!defined.left && code != kFallback)))
        return false;
    return ComputeNode(w, n, defined);
}

} // namespace evaluator

bool Evaluate(FormulaEngine& w, ExprNode* tree) {
    return tree == nullptr || evaluator::EvalNode(w, tree);
}
