#pragma once
// Small owning node builders for the tree builders of graphcore: every piece is a TreePtr, so
// a builder that gives up half-way frees what it made.
#include <utility>

#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"

namespace tree_parts {

inline TreePtr Num(Real x) {
    return TreePtr{NewConstantNode(x)};
}
inline TreePtr Copy(const ExprNode* tree) {
    return TreePtr{CloneTree(tree)};
}
inline TreePtr Leaf(NodeCode code) {
    return TreePtr{NewNode(code)};
}
// A node of the code over the given links (first and second operand).
inline TreePtr Node(NodeCode code, TreePtr left, TreePtr right) {
    return TreePtr{NewNode(code, left.release(), right.release())};
}
// A one-argument function: the argument goes to the second link.
inline TreePtr Fn(NodeCode code, TreePtr argument) {
    return Node(code, nullptr, std::move(argument));
}
inline TreePtr Add(TreePtr a, TreePtr b) {
    return Node(kAdd, std::move(a), std::move(b));
}
inline TreePtr Sub(TreePtr a, TreePtr b) {
    return Node(kSub, std::move(a), std::move(b));
}
inline TreePtr Mul(TreePtr a, TreePtr b) {
    return Node(kMul, std::move(a), std::move(b));
}
inline TreePtr Div(TreePtr a, TreePtr b) {
    return Node(kDiv, std::move(a), std::move(b));
}
inline TreePtr Neg(TreePtr a) {
    return Sub(Num(0), std::move(a));
}
// a^3 as a power node with the constant exponent 3.
inline TreePtr Cube(TreePtr a) {
    return Node(kPow, std::move(a), Num(3));
}
// Takes over a tree that a formula builder returned.
inline TreePtr Own(ExprNode* tree) {
    return TreePtr{tree};
}

} // namespace tree_parts
