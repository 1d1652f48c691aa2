/*
 * Keeps items, names and auxiliary trees in three vectors of equal length, so that one index
 * addresses an entry in each of them. Resize and Clear treat the three together and adjust
 * LastIndex, which marks where the used part ends.
 */
#include "graphcore/PlotInventory.h"

#include <cassert>

PlotInventory::PlotInventory(int capacity)
    : items_(static_cast<std::size_t>(capacity)), names_(static_cast<std::size_t>(capacity)),
      auxTrees_(static_cast<std::size_t>(capacity)) {}

std::size_t PlotInventory::Checked(int i) const {
    assert(i >= 0 && i < Capacity());
    return static_cast<std::size_t>(i);
}

bool PlotInventory::Resize(int highest, bool keep) {
    if (highest < 0 || highest > kMaxInventoryIndex || (keep && highest < LastIndex))
        return false;
    const auto size = static_cast<std::size_t>(highest) + 1;
    // All three allocations come before the first move, so one that throws leaves the inventory as
    // it was. Slots above LastIndex are not carried over.
    std::vector<PlotItem> items(size);
    std::vector<ItemName> names(size);
    std::vector<TreePtr> trees(size);
    if (keep) {
        for (int i = 0; i <= LastIndex; ++i) {
            items[i] = std::move(items_[i]);
            names[i] = std::move(names_[i]);
            trees[i] = std::move(auxTrees_[i]);
        }
    } else {
        LastIndex = -1;
    }
    items_ = std::move(items);
    names_ = std::move(names);
    auxTrees_ = std::move(trees);
    return true;
}

void PlotInventory::Clear() {
    for (int i = 0; i < Capacity(); ++i) {
        items_[i] = PlotItem{};
        names_[i].Clear();
        auxTrees_[i].reset();
    }
    LastIndex = -1;
}
