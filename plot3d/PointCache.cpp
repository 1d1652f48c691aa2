/*
 * Cuts the four buffers of an entry down to one mesh, or refuses and leaves out untouched; a 2 x 3
 * mesh takes 12 nodes and pixel pairs, 6 depths and side flags.
 */
#include "plot3d/PointCache.h"

bool MeshCachesOf(PlotItem& entry, MeshSize mesh, MeshCaches& out) {
    if (mesh.rows < 1 || mesh.columns < 1)
        return false;
    const std::size_t nodes = std::size_t(mesh.Nodes());
    const std::size_t patches = std::size_t(mesh.Patches());
    if (nodes > entry.points.size() || nodes > entry.pixelPairs.size() ||
        patches > entry.reals.size() || patches > entry.bytes.size())
        return false;
    out = {std::span(entry.points).first(nodes), std::span(entry.pixelPairs).first(nodes),
           std::span(entry.reals).first(patches), std::span(entry.bytes).first(patches)};
    return true;
}
