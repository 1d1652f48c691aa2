#pragma once
// The references between the entries of an inventory: the source entries a derived entry is
// built from. Deleting and reordering entries keep them valid: sources always stand before
// the entries derived from them.
#include <span>
#include <vector>

#include "formula/NodeCodes.h"
#include "formula/VarTable.h"
#include "graphcore/PlotInventory.h"

inline constexpr int kLastParameterSlot = kLastParamLetter - '@';
// The derived kind of a segment's end point: its second source names the segment's text pair.
inline constexpr std::int16_t kDerivedSegmentEnd = 125;

// Calls f(source field) for each source field of the entry that names another entry (none for
// a negative derived kind; a segment end point's second field is a text pair).
template <class Item, class F>
void ForEachSourceRef(Item& entry, F&& f) {
    if (entry.derivedKind < 0)
        return;
    if (entry.firstSource >= 0)
        f(entry.firstSource);
    if (entry.secondSource >= 0 && entry.derivedKind != kDerivedSegmentEnd)
        f(entry.secondSource);
}

// Old index to new index after deleting the listed entries and every entry that depends on
// them, directly or through a chain; -1 for a deleted entry. Indices outside the inventory in
// the list are ignored.
std::vector<int> DeletionMap(const PlotInventory& inventory, std::span<const int> indices);
// The entry's source fields take their new indices.
void RemapSources(PlotItem& entry, const std::vector<int>& map);
// Exchanging entries lo and hi leaves every source before the entries built from it.
bool SwapKeepsSourcesFirst(const PlotInventory& inventory, int lo, int hi);
// One of the entry's trees holds a node of the code.
bool EntryUsesCode(const PlotItem& entry, NodeCode code);
