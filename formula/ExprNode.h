#pragma once
// A node of a compiled formula tree. A node owns the subtrees its links point to.
#include <cstdint>

#include "base/Complex.h"

struct ExprNode {
    std::uint16_t code = 0;
    Complex value;             // constant of a constant node, else the last evaluated result
    std::uint32_t ref = 0;     // join letter index, ITER count, evaluator state
    std::uint16_t aux1 = 0;
    std::uint16_t aux2 = 0;
    ExprNode* left = nullptr;
    ExprNode* right = nullptr;
    ExprNode* third = nullptr;
    ExprNode* fourth = nullptr;
};
