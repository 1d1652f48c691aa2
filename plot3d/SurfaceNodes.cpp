/*
 * Computes the points of a surface mesh row by row, evaluating the entry's trees in batches
 * instead of one node at a time. TreesOf picks the trees and the variable slots for the two
 * parameters, the batch runs them over a chunk of a row, and SurfacePointAt builds each point from
 * the values. Where the batch cannot be used, the nodes are walked through ProjectSurfacePoint.
 */
#include "plot3d/SurfaceNodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "formula/VarTable.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointBatch.h"
#include "graphcore/PointEvaluation.h"

namespace {

constexpr unsigned kSurfaceSlotU = 21; // the second parameter of a parametric surface

// The trees an entry's points are evaluated from, in the order ProjectSurfacePoint walks them,
// and the letters (t, u) go to.
struct SurfaceTrees {
    std::array<ExprNode*, 3> trees{};
    int count = 0;
    unsigned slotT = 0;
    unsigned slotU = 0;
};

SurfaceTrees TreesOf(const PlotItem& e) {
    using namespace type_code;
    if (e.type == kExplicitSurface)
        return {{e.trees[2].get()}, 1, VarTable::kX, VarTable::kY};
    if (e.type == kCylindricalSurface)
        return {{e.trees[2].get()}, 1, kSlotR, kSlotT};
    return {{e.trees[0].get(), e.trees[1].get(), e.trees[2].get()}, 3, kSlotT, kSurfaceSlotU};
}

// The point ProjectSurfacePoint makes of the values at (t, u).
Point3 SurfacePointAt(const PlotItem& e, const PointBatch& batch, int j, Real t, Real u) {
    using namespace type_code;
    if (e.type == kExplicitSurface)
        return {t, u, batch.Value(0, j)};
    // Here t is the radius and u the angle: t = 2, u = 0 gives x = 2, y = 0.
    if (e.type == kCylindricalSurface)
        return {t * std::cos(u), t * std::sin(u), batch.Value(0, j)};
    return {batch.Value(0, j), batch.Value(1, j), batch.Value(2, j)};
}

} // namespace

bool FillSurfaceNodes(TPlot11Win& w, int index, MeshSize mesh, const MeshRange& range,
                      std::span<Point3> nodes, const std::function<bool()>& stop) {
    bool stopped = false;
    const auto walk = [&](Real t, Real u, Point3& p) {
        stopped = stopped || stop();
        return !stopped && w.ProjectSurfacePoint(index, p, t, u);
    };
    const PlotItem& e = w.Inventory[index];
    const SurfaceTrees s = TreesOf(e);
    const std::span<ExprNode* const> trees(s.trees.data(), static_cast<std::size_t>(s.count));
    // An empty tree gives no point, where the batch would read it as 0: the walk takes it.
    if (std::find(trees.begin(), trees.end(), nullptr) != trees.end() || mesh.rows < 1 ||
        mesh.columns < 1 || std::size_t(mesh.Nodes()) > nodes.size())
        return FillMeshNodes(mesh, range, nodes, walk);
    PointBatch batch(w, trees, s.slotT, s.slotU, true);
    const Real dt = (range.hi1 - range.lo1) / mesh.rows;
    const Real du = (range.hi2 - range.lo2) / mesh.columns;
    std::vector<Point2> chunk;
    chunk.reserve(kBatchSamples);
    Point3* node = nodes.data();
    for (int i = 0; i <= mesh.rows; ++i) {
        // Computed from the row number rather than by adding dt up, so rounding errors do not
        // accumulate; from 0 to 2 in 4 rows, row 3 lies at 1.5.
        const Real t = range.lo1 + i * dt;
        // A row has columns + 1 nodes, so with columns equal to kBatchSamples a second chunk holds
        // the one node left.
        for (int j0 = 0; j0 <= mesh.columns; j0 += kBatchSamples) {
            chunk.clear();
            for (int j = j0; j <= std::min(mesh.columns, j0 + kBatchSamples - 1); ++j)
                chunk.push_back({t, range.lo2 + j * du});
            stopped = stopped || stop();
            const bool batched = !stopped && batch.Run(chunk);
            for (std::size_t k = 0; k < chunk.size(); ++k, ++node) {
                const Real u = chunk[k].y;
                const int j = static_cast<int>(k);
                // A failed batch sends its chunk through walk node by node; a node without a value
                // gets its parameters as x and y, with z = 0.
                if (stopped || (batched ? !batch.Defined(j) : !walk(t, u, *node)))
                    *node = {t, u, 0};
                else if (batched)
                    *node = SurfacePointAt(e, batch, j, t, u);
            }
        }
    }
    // Also true after a stop, when the nodes left hold only their parameters and 0.
    return true;
}
