#pragma once
// The patches of all fast surfaces of one pass in one list, sorted by their distance from the
// observer, so that patches of different surfaces interleave when they are drawn farthest
// first. The list keeps its room from pass to pass.
#include <cstdint>
#include <vector>

#include "base/Complex.h"

struct PatchRecord {
    std::int16_t surface = 0; // position in the pass's surface list
    std::int16_t row = 0;
    std::int16_t column = 0;
};

class PatchList {
public:
    // An empty list with room for n patches; false when there is no memory for them.
    bool Prepare(int n);
    // Beyond the room prepared nothing is added.
    void Append(const PatchRecord& patch, Real depth);
    int Size() const { return count_; }
    // In place, by ascending depth (a heapsort; ties keep no particular order).
    void SortByDepth();
    // The k-th patch, k from 1 to Size(); after sorting the nearest comes first.
    const PatchRecord& At(int k) const { return slots_[std::size_t(k)].patch; }
    Real DepthAt(int k) const { return slots_[std::size_t(k)].depth; }

private:
    struct Slot {
        Real depth = 0;
        PatchRecord patch;
    };
    // Positions 1 to n form a heap with the deepest patch on top below position k.
    void SiftDown(int k, int n);

    std::vector<Slot> slots_; // position 0 holds no patch
    int count_ = 0;
    int room_ = 0;
};
