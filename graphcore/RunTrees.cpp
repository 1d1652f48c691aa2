/*
 * Builds the trees for one trajectory run by turning each of an item's three selectors into an
 * owned copy of an entry's tree.
 */
#include "graphcore/RunTrees.h"

#include "formula/TreeBuilders.h"

namespace {

constexpr std::int16_t kNegatedSelectors = 8;
constexpr int kRestrictionTree = 3;

} // namespace

TreePtr ComponentTree(const PlotItem& entry, std::int16_t selector) {
    const bool negated = selector >= kNegatedSelectors;
    const int k = negated ? selector - kNegatedSelectors : selector;
    if (k < 0 || k >= kFormulaCount || entry.trees[k] == nullptr)
        return TreePtr(NewConstantNode(0));
    const ExprNode* tree = entry.trees[k].get();
    // Selector 10 gives minus tree 2, selector 2 a plain copy of it.
    return TreePtr(negated ? ScaleTree(-1, tree) : CloneTree(tree));
}

RunTrees BuildRunTrees(const PlotItem& entry, const PlotSubRec& item) {
    RunTrees trees;
    for (int i = 0; i < 3; ++i)
        trees.components[i] = ComponentTree(entry, item.selectors[i]);
    // The restriction is borrowed, so the entry's tree must outlive the returned RunTrees.
    if (entry.restricted != 0)
        trees.restriction = entry.trees[kRestrictionTree].get();
    return trees;
}
