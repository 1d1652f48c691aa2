#pragma once
// The inventory of a graph window: its graph entries in order, each with its name and an
// auxiliary tree (the compiled surface of explicit and implicit surfaces). Entries 0 to
// LastIndex are in use; the capacity is fixed until Resize.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/ExprTree.h"
#include "graphcore/PlotItem.h"

inline constexpr int kDefaultInventoryCapacity = 36;
// Indices are 16-bit: the highest index an inventory can have.
inline constexpr int kMaxInventoryIndex = 32766;

class PlotInventory {
public:
    explicit PlotInventory(int capacity = kDefaultInventoryCapacity);

    int Capacity() const { return static_cast<int>(items_.size()); }
    // The highest usable index: capacity - 1.
    int HighestIndex() const { return Capacity() - 1; }
    // Entries in use: LastIndex + 1.
    int Count() const { return LastIndex + 1; }
    bool Empty() const { return LastIndex < 0; }
    // True while an entry can be added at LastIndex + 1.
    bool HasRoom() const { return LastIndex < HighestIndex(); }

    PlotItem& operator[](int i) { return items_[Checked(i)]; }
    const PlotItem& operator[](int i) const { return items_[Checked(i)]; }
    ItemName& Name(int i) { return names_[Checked(i)]; }
    const ItemName& Name(int i) const { return names_[Checked(i)]; }
    TreePtr& AuxTree(int i) { return auxTrees_[Checked(i)]; }
    const ExprNode* AuxTree(int i) const { return auxTrees_[Checked(i)].get(); }

    // A new capacity of highest + 1 slots. With keep the entries in use move over with their
    // names and trees; without keep the inventory starts empty. False, with nothing changed,
    // for a highest index below 0 or above kMaxInventoryIndex, or one that would not hold the
    // entries kept.
    bool Resize(int highest, bool keep);
    // Releases every entry, name and tree; LastIndex -1. The capacity stays.
    void Clear();

    // Index of the last entry in use; -1 when the inventory is empty.
    std::int16_t LastIndex = -1;

private:
    std::size_t Checked(int i) const;

    std::vector<PlotItem> items_;
    std::vector<ItemName> names_;
    std::vector<TreePtr> auxTrees_;
};
