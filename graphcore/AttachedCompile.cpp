/*
 * Works in two passes per item: all texts are parsed first, then the resulting trees are handed to
 * the marking callback.
 */
#include "graphcore/AttachedCompile.h"

#include "framework/funcwin/FuncWin.h"

void CompileAttachedItem(TFuncWin& win, PlotSubRec& item, const MarkTreeUsed& markUsed) {
    if (!item.texts)
        return;
    for (std::size_t k = 0; k < item.trees.size(); ++k) {
        ParseResult parsed = win.Parse((*item.texts)[k]);
        // Assigned in both cases, so a tree from an earlier compile does not survive a text that
        // no longer parses.
        item.trees[k] = parsed.code == 0 ? std::move(parsed.tree) : TreePtr();
    }
    if (!markUsed)
        return;
    for (const TreePtr& tree : item.trees)
        if (tree)
            markUsed(*tree);
}

void CompileAttachedItems(TFuncWin& win, std::vector<PlotSubRec>& items,
                          const MarkTreeUsed& markUsed) {
    for (PlotSubRec& item : items)
        if (item.IsTermItem())
            CompileAttachedItem(win, item, markUsed);
}
