#pragma once
// The caches of a surface mesh: its node points, their pixels, the depth and the side flag of
// each patch. A mesh of rows x columns patches has (rows + 1) x (columns + 1) nodes; node
// (r, c) lies at index r * (columns + 1) + c, patch (r, c) at index r * columns + c. A mesh
// that does not fit the entry's buffers is refused, never written past them.
#include <cstdint>
#include <span>

#include "base/SpaceGeometry.h"
#include "graphcore/PlotItem.h"

// The x of a projected node that is left out of the drawing.
inline constexpr std::int32_t kNodeLeftOut = -1;

struct MeshSize {
    int rows = 0;
    int columns = 0;

    int Nodes() const { return (rows + 1) * (columns + 1); }
    int Patches() const { return rows * columns; }
    int NodeIndex(int r, int c) const { return r * (columns + 1) + c; }
    int PatchIndex(int r, int c) const { return r * columns + c; }
};

// The mesh an entry's counts describe (first and second mesh divisions).
inline MeshSize MeshSizeOf(const PlotItem& entry) {
    return {entry.meshDivisions1, entry.meshDivisions2};
}

struct MeshCaches {
    std::span<Point3> nodes;
    std::span<PixelPair> pixels;
    std::span<Real> depths;
    std::span<std::uint8_t> sides;
};

// The entry's caches cut to the mesh; false when the mesh has no patch or does not fit them.
bool MeshCachesOf(PlotItem& entry, MeshSize mesh, MeshCaches& out);

// The parameter ranges of a mesh: the first variable runs along the rows, the second along the
// columns.
struct MeshRange {
    Real lo1 = 0;
    Real hi1 = 1;
    Real lo2 = 0;
    Real hi2 = 1;
};

// Node (i, j) := surfacePoint(t, u, p) at t = lo1 + i (hi1 - lo1) / rows and
// u = lo2 + j (hi2 - lo2) / columns, or (t, u, 0) where the surface is undefined. False, and
// nothing written, when the nodes do not fit.
template <typename SurfacePoint>
bool FillMeshNodes(MeshSize mesh, const MeshRange& range, std::span<Point3> nodes,
                   SurfacePoint&& surfacePoint) {
    if (mesh.rows < 1 || mesh.columns < 1 || std::size_t(mesh.Nodes()) > nodes.size())
        return false;
    const Real dt = (range.hi1 - range.lo1) / mesh.rows;
    const Real du = (range.hi2 - range.lo2) / mesh.columns;
    Point3* node = nodes.data();
    for (int i = 0; i <= mesh.rows; ++i) {
        const Real t = range.lo1 + i * dt;
        for (int j = 0; j <= mesh.columns; ++j, ++node) {
            const Real u = range.lo2 + j * du;
            if (!surfacePoint(t, u, *node))
                *node = {t, u, 0};
        }
    }
    return true;
}
