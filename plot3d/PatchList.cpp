/*
 * Collects patches with their depths and sorts them in a heap counted from 1, where the children
 * of k are 2k and 2k + 1. Prepare has to come first in each pass, because it empties the list and
 * sets the room that Append keeps to.
 */
#include "plot3d/PatchList.h"

#include <new>
#include <utility>

bool PatchList::Prepare(int n) {
    count_ = room_ = 0;
    if (n < 0)
        return false;
    try {
        if (slots_.size() < std::size_t(n) + 1)
            slots_.resize(std::size_t(n) + 1);
    } catch (const std::bad_alloc&) {
        // Room and count are already 0 here, so a later Append adds nothing.
        return false;
    }
    room_ = n;
    return true;
}

void PatchList::Append(const PatchRecord& patch, Real depth) {
    if (count_ >= room_)
        return; // no room was prepared for it
    ++count_;
    slots_[std::size_t(count_)] = {depth, patch};
}

void PatchList::SiftDown(int k, int n) {
    const Slot held = slots_[std::size_t(k)];
    for (int j = 2 * k; j <= n; j = 2 * k) {
        if (j < n && slots_[std::size_t(j) + 1].depth > slots_[std::size_t(j)].depth)
            ++j;
        if (!(slots_[std::size_t(j)].depth > held.depth))
            break;
        slots_[std::size_t(k)] = slots_[std::size_t(j)];
        k = j;
    }
    slots_[std::size_t(k)] = held;
}

void PatchList::SortByDepth() {
    const int n = count_;
    for (int k = n / 2; k >= 1; --k)
        SiftDown(k, n);
    // Each swap moves the deepest patch left to position m, so depths 3, 1, 2 end as 1, 2, 3.
    for (int m = n; m >= 2; --m) {
        std::swap(slots_[1], slots_[std::size_t(m)]);
        SiftDown(1, m - 1);
    }
}
