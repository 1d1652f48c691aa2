#pragma once
// Regions given by inequalities. An implicit entry L = R is compiled as F = R - L; its relation
// turns it into the inequality L < R (+1) or L > R (-1), which a point satisfies where
// relation * F >= 0. Here: the test of a point against one inequality or all of them, and the
// random sampling of a region, whose mean point is its centroid.
#include <cstdint>

#include "base/SpaceGeometry.h"
#include "graphcore/PlotItem.h"

class TDC;
class TPlotWin;

inline constexpr std::uint16_t kImplicitType = 204;
inline constexpr std::int16_t kRelationLess = 1;     // L < R
inline constexpr std::int16_t kRelationGreater = -1; // L > R
// The window's colour slot of regions and sample points.
inline constexpr int kSlotRegion = 11;
// Bits of the window's WindowWord (document word 50): centroid instead of hatching, and each
// inequality on its own instead of their intersection.
inline constexpr std::int32_t kRegionCentroid = 1;
inline constexpr std::int32_t kRegionSeparate = 2;

// An implicit entry keeps its relation in the type-dependent choice word and its region colour
// (a palette index) in the word that meshes use for their grid colour.
inline std::int16_t& Relation(PlotFields& e) {
    return e.typeChoice;
}
inline std::int16_t Relation(const PlotFields& e) {
    return e.typeChoice;
}
inline std::int16_t& RegionColour(PlotFields& e) {
    return e.gridColour;
}
inline std::int16_t RegionColour(const PlotFields& e) {
    return e.gridColour;
}
inline bool IsInequality(const PlotFields& e) {
    return e.type == kImplicitType && Relation(e) != 0;
}

// The window's inventory holds an inequality.
bool HasInequality(const TPlotWin& w);

// p satisfies the inequality `entry`, or every inequality with entry -1; false when no
// inequality was tested. Where F has no value the point lies outside. X, Y and Z are left at p.
bool PointInRegion(TPlotWin& w, const Point3& p, int entry);

// The outcome of a sampling.
struct RegionSample {
    Point3 centroid{}; // the mean of the points inside (valid when hits > 0)
    std::int64_t hits = 0;
    bool stopped = false; // a key ended it
    bool Succeeded() const { return hits > 0 && !stopped; }
};

// RegionPointCount random points of the view (z in [0, 1)) tested against the inequality
// `entry` (-1 all); with drawPoints those inside are painted onto dc in the region colour (the
// entry's, or the window's for all). Any key stops it. Nothing is sampled without an
// inequality. The parameters and the caption are as they were afterwards; nothing is kept or
// allocated per sample, whatever the count.
RegionSample SampleRegion(TPlotWin& w, TDC& dc, int entry, bool drawPoints);
// The window's cached picture onto the screen, then SampleRegion into the window itself: the
// points stand there until the next repaint.
RegionSample SampleRegionOnScreen(TPlotWin& w, int entry, bool drawPoints);
