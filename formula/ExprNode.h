#pragma once
// A node of a compiled formula tree. A node owns the subtrees its links point to, so it is
// not copied by assignment: CloneTree (formula/ExprTree.h) copies a whole tree, and
// TakeContent moves one node's content with its links into another.
#include <cstdint>

#include "base/Complex.h"

struct ExprNode {
    ExprNode() = default;
    ExprNode(const ExprNode&) = delete;
    ExprNode& operator=(const ExprNode&) = delete;

    std::uint16_t code = 0;
    Complex value;         // constant of a constant node, else the last evaluated result
    std::uint32_t ref = 0; // join letter index, ITER count, evaluator state
    std::uint16_t aux1 = 0;
    std::uint16_t aux2 = 0;
    ExprNode* left = nullptr;   // first operand; first argument of a two-argument function
    ExprNode* right = nullptr;  // second operand; the argument of a one-argument function
    ExprNode* third = nullptr;  // break value of a join, middle part of IFPOS
    ExprNode* fourth = nullptr; // freed with the node, never copied

    // Set code and value and clear ref, aux1, aux2 and all links (the former
    // subtrees are not freed: meant for fresh nodes).
    void InitComplex(std::uint16_t newCode, const Complex& v);
    void Init(std::uint16_t newCode, Real x) { InitComplex(newCode, {x, 0}); }
    // Turn the node into a constant; frees its left, right and third subtrees.
    void MakeConstant(const Complex& v);
    // Takes code, value, ref, aux1, aux2 and the four links of src, which is left as a fresh
    // node without links. The node's former links must be empty or owned elsewhere.
    void TakeContent(ExprNode& src);
};
