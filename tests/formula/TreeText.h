#pragma once
// Test helper: a compact text form of a formula tree, for comparing shapes.
// Operators print as (l op r); constants as numbers, (re,im) when complex; letters as
// themselves; other nodes as #code[left;third;right] with empty links as "_", a join
// with its letter index as #180/n[...].
#include <cstdio>
#include <string>

#include "formula/ExprNode.h"
#include "formula/NodeCodes.h"

inline std::string TreeText(const ExprNode* n) {
    if (!n)
        return "_";
    char buf[80];
    switch (n->code) {
    case kConst:
        if (n->value.im != 0)
            std::snprintf(buf, sizeof buf, "(%Lg,%Lg)", n->value.re, n->value.im);
        else
            std::snprintf(buf, sizeof buf, "%Lg", n->value.re);
        return buf;
    case kMul:
    case kAdd:
    case kSub:
    case kDiv:
    case kPow:
        return "(" + TreeText(n->left) + static_cast<char>(n->code) + TreeText(n->right) + ")";
    case kSin: return "sin(" + TreeText(n->right) + ")";
    case kCos: return "cos(" + TreeText(n->right) + ")";
    case kSqrt: return "sqrt(" + TreeText(n->right) + ")";
    case kSquare: return "sq(" + TreeText(n->right) + ")";
    default: break;
    }
    if (IsLetterCode(n->code))
        return std::string(1, static_cast<char>(n->code));
    if (n->code == kJoin || n->code == kJoinT)
        std::snprintf(buf, sizeof buf, "#%u/%u", unsigned{n->code}, unsigned{n->ref});
    else
        std::snprintf(buf, sizeof buf, "#%u", unsigned{n->code});
    if (!n->left && !n->third && !n->right)
        return buf;
    return std::string(buf) + "[" + TreeText(n->left) + ";" + TreeText(n->third) + ";" +
           TreeText(n->right) + "]";
}
