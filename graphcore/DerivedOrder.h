#pragma once
// The order in which derived entries follow their sources after a change.
#include <algorithm>
#include <vector>

#include "graphcore/EntryReferences.h"
#include "graphcore/PlotInventory.h"

// Calls rebuild(i) for every derived entry (kind 1 and above) that has changed or is built from
// a changed entry, in inventory order from max(index, 0): the entry of the index has changed,
// or every entry when index < 0, and each entry rebuilt counts as changed for those after it,
// so a chain of derived entries that stand after their sources follows in one sweep.
template <class F>
void ForEachDerivedToRebuild(PlotInventory& inventory, int index, F&& rebuild) {
    const int last = inventory.LastIndex;
    if (last < 0)
        return;
    std::vector<bool> changed(std::size_t(last) + 1, false);
    const auto isChanged = [&](int j) { return j >= 0 && j <= last && changed[std::size_t(j)]; };
    for (int j = 0; j <= last; ++j)
        changed[std::size_t(j)] = j == index || index < 0;
    for (int j = std::max(index, 0); j <= last; ++j) {
        PlotItem& e = inventory[j];
        bool due = isChanged(j);
        ForEachSourceRef(e, [&](std::int16_t source) { due = due || isChanged(source); });
        if (e.derivedKind < 1 || !due)
            continue;
        changed[std::size_t(j)] = true;
        rebuild(j);
    }
}
