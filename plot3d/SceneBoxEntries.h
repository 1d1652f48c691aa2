#pragma once
// The boxes of the entries of a 3-D window, computed from their graphs: curves, segments and
// points by sampling, surfaces by evaluating their node mesh into the point cache; and the
// union of the visible entries' boxes.
#include <cstdint>

#include "graphcore/PlotInventory.h"
#include "graphcore/PlotItem.h"
#include "plot3d/SceneBox.h"

class TPlot11Win;

// The entry's box is computed from its graph (1) or fixed at its corners (0); kept in the
// entry's option byte, on for a new entry.
inline std::uint8_t& AutoBox(PlotFields& e) {
    return e.optionByte;
}
inline bool HasAutoBox(const PlotFields& e) {
    return e.optionByte != 0;
}
// The parts of a surface outside its fixed box are covered by the box faces; kept in the
// entry's fixed-interval byte, which the 3-D types do not use otherwise.
inline std::uint8_t& CoverExtremes(PlotFields& e) {
    return e.fixedInterval;
}
inline bool CoversExtremes(const PlotFields& e) {
    return e.fixedInterval != 0;
}

// Space curves (304) and segments (308) sampled over their first range, points (309) as the
// point plus and minus 0.25; other types and fixed boxes are left alone.
void ComputeCurveBox(TPlot11Win& w, int index);
// The node mesh of a surface into its point cache (a node that cannot be evaluated becomes
// (t, u, 0)); an automatic box takes in every node, a fixed one pins the nodes outside it just
// beyond its faces. Counts that do not fit the cache leave cache and box as they are. The nodes
// are computed in a loop that polls the keys: A stops it, and the nodes not yet computed are
// left undefined (false then); without evaluate every node is left undefined at once, for the
// surfaces that follow one A stopped.
bool ComputeSurfaceBox(TPlot11Win& w, int index, bool evaluate = true);
// The node count of the entry's mesh, 0 when its counts do not fit its point cache.
int MeshNodeCount(const PlotItem& e);
// The box of one changed entry: computed, with a margin when automatic, fixed when the aspect
// limit had to shorten it (its nodes then computed again against the short box), and widened
// to the origin when the axes are shown. Types whose box does not come from their graph
// (implicit surfaces, differential equations, recursions) keep their box.
void RecomputeEntryBox(TPlot11Win& w, int index, bool axesShown);
// A box of finite corners, not below its minimum on any axis.
bool IsUsableBox(const Point3& boxMin, const Point3& boxMax);
// The union of the boxes of the visible entries (empty when none is visible).
SpaceBox VisibleEntriesBox(const PlotInventory& inventory);
