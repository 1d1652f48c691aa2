#pragma once
// Test helpers that build formula trees by hand; every result is owned by the caller.
#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"

// A leaf: a letter, a variable or a named constant.
inline ExprNode* L(NodeCode c) {
    return NewNode(c);
}
// A number.
inline ExprNode* K(Real x) {
    return NewConstantNode(x);
}
// A node with two operands.
inline ExprNode* B(NodeCode op, ExprNode* l, ExprNode* r) {
    return NewNode(op, l, r);
}
