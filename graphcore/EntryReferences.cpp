#include "graphcore/EntryReferences.h"

#include <utility>

#include "formula/ExprTree.h"

std::vector<int> DeletionMap(const PlotInventory& inventory, std::span<const int> indices) {
    const int count = inventory.Count();
    std::vector<int> map(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        map[i] = i;
    for (const int i : indices)
        if (i >= 0 && i < count)
            map[i] = -1;
    // Sources stand before their derived entries, so one forward pass reaches whole chains;
    // the pass repeats for an inventory that breaks the order, so nothing dangling remains.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < count; ++i) {
            if (map[i] < 0)
                continue;
            ForEachSourceRef(inventory[i], [&](int r) {
                if (r < count && map[r] < 0 && map[i] >= 0) {
                    map[i] = -1;
                    changed = true;
                }
            });
        }
    }
    int next = 0;
    for (int& m : map)
        if (m >= 0)
            m = next++;
    return map;
}

void RemapSources(PlotItem& entry, const std::vector<int>& map) {
    ForEachSourceRef(entry, [&map](std::int16_t& r) {
        r = r < static_cast<int>(map.size()) ? static_cast<std::int16_t>(map[r]) : -1;
    });
}

bool SwapKeepsSourcesFirst(const PlotInventory& inventory, int lo, int hi) {
    const auto moved = [lo, hi](int i) { return i == lo ? hi : i == hi ? lo : i; };
    bool ok = true;
    for (int i = lo; i <= inventory.LastIndex; ++i)
        ForEachSourceRef(inventory[i], [&](int r) {
            // Only references that were in order before are held to it.
            if (r < i && moved(r) >= moved(i))
                ok = false;
        });
    return ok;
}

bool EntryUsesCode(const PlotItem& entry, NodeCode code) {
    bool found = false;
    for (const TreePtr& tree : entry.trees)
        VisitPostOrder(tree.get(), [&](const ExprNode& n) { found = found || n.code == code; });
    return found;
}
