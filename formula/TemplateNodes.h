#pragma once
// Prebuilt trees of a formula engine that callers copy or substitute: the leaves X, Y, Z,
// T and U, a leaf of code 27 (reads the first extra slot) and the tree 0 - X.
#include "formula/ExprTree.h"

struct TemplateNodes {
    TreePtr x{NewNode(kVarX)};
    TreePtr y{NewNode(kVarY)};
    TreePtr z{NewNode(kVarZ)};
    TreePtr t{NewNode(kVarT)};
    TreePtr u{NewNode(kVarU)};
    TreePtr extra0{NewNode(kExtraSlot0)};
    TreePtr minusX{NewNode(kSub, NewConstantNode(0), NewNode(kVarX))};
};
