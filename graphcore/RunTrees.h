#pragma once
// The trees of one trajectory run: private copies of the field components that an initial
// value selects from its entry's trees, and the conditions the run tests.
#include <array>
#include <cstdint>

#include "formula/ExprTree.h"
#include "graphcore/PlotItem.h"
#include "graphcore/PlotSubRec.h"

struct RunTrees {
    std::array<TreePtr, 3> components;
    ExprNode* tracing = nullptr;     // the prepared tree while an implicit curve is traced
    ExprNode* restriction = nullptr; // the entry's restriction "0 <", not a copy

    // Trees 0 to 2 the components, 3 the tracing condition, 4 the restriction.
    std::array<ExprNode*, 5> Pointers() const {
        return {components[0].get(), components[1].get(), components[2].get(), tracing,
                restriction};
    }
};

// The component a selector names: 0 to 6 a copy of the entry's tree, 8 to 14 minus tree
// k - 8; the constant 0 for a negative selector, an unused value or a missing tree.
TreePtr ComponentTree(const PlotItem& entry, std::int16_t selector);
// The components of the item and, when the entry is restricted, its restriction.
RunTrees BuildRunTrees(const PlotItem& entry, const PlotSubRec& item);
