#pragma once
// How both batch programs (formula/EvaluatorBatch.h, EvaluatorComplexBatch.h) are made from a
// tree: Program::Add appends the steps of a subtree after those of its children and says where
// its value is, and the program's result is the register of the root.
#include <optional>

#include "formula/EvaluatorWalk.h"

// The program of the tree; none when the root is a leaf (the walk takes it alone) or Add does
// not cover one of its nodes.
template <typename Program, typename Node>
std::optional<Program> CompileBatch(Node* tree) {
    if (tree == nullptr || evaluator::IsLeaf(tree))
        return std::nullopt;
    Program program;
    typename Program::Operand root;
    if (!program.Add(tree, root) || root.reg < 0)
        return std::nullopt;
    program.root_ = root.reg;
    return program;
}
