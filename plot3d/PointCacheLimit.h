#pragma once
// The node cache of a mesh surface holds at most 6000 points: a mesh of rows x columns
// divisions has (rows + 1) x (columns + 1) nodes, and every mesh count that reaches the window
// (from a document or a dialog) must keep within it.
#include <cstdint>

inline constexpr int kPointCacheNodes = 6000;

// The mesh of that many divisions (each at least 1) fits the node cache.
constexpr bool MeshFitsPointCache(int rows, int columns) {
    if (rows < 1 || columns < 1)
        return false;
    return static_cast<std::int64_t>(rows + 1) * (columns + 1) <= kPointCacheNodes;
}
