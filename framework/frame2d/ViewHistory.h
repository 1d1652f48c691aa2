#pragma once
// The earlier views of a graph window, most recent first, walked back by "Letztes Fenster".
#include <cstddef>
#include <vector>

#include "framework/frame2d/ViewFrame.h"

// One earlier view: centre and half sizes in centre mode, the box in corner mode.
struct ViewHistoryEntry {
    Real a = 0; // centre x or xmin
    Real b = 0; // centre y or xmax
    Real c = 0; // half-width or ymin
    Real d = 0; // half-height or ymax
    bool cornerMode = false;
    Real aspect = 1;
};

class ViewHistoryStack {
public:
    void Push(const ViewFrame& view);
    // Restores the most recent view's defining fields (the caller sets the view up); false,
    // view unchanged, when the history is empty.
    bool Pop(ViewFrame& view);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Depth() const { return entries_.size(); }

private:
    std::vector<ViewHistoryEntry> entries_; // oldest first
};
