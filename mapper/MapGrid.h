#pragma once
// The mapper's grid: a rectangle cut into cells by two families of lines, x = k and y = k. The
// domain window draws it as its first two entries (parametric curves whose curve and family
// parameters live in the extra variable slots, so that the user's T and K stay free).
#include <cstdint>

#include "base/Complex.h"
#include "base/SmallRecords.h"

struct PlotItem;

inline constexpr int kMinGridDivisions = 1;
inline constexpr int kMaxGridDivisions = 200;
// The extra variable slots of the grid's curve parameter and family parameter.
inline constexpr int kGridCurveSlot = 27;
inline constexpr int kGridFamilySlot = 28;
// Entries 0 (lines x = k) and 1 (lines y = k) of the domain's inventory.
inline constexpr int kLinesX = 0;
inline constexpr int kLinesY = 1;

struct GridSpec {
    Real xMin = -5;
    Real yMin = -5;
    Real xMax = 5;
    Real yMax = 5;
    std::int16_t xDivisions = 10;
    std::int16_t yDivisions = 10;

    // Both counts in 1..200 and every edge finite.
    bool CountsAndEdgesValid() const;
    // As CountsAndEdgesValid, and each maximum at least 1e-13 above its minimum (what a stored
    // default must be).
    bool IsOrderedValid() const;
    Rect4 Rectangle() const { return {xMin, xMax, yMin, yMax}; }
    friend bool operator==(const GridSpec&, const GridSpec&) = default;
};

// The entry as the lines x = k (linesX) or y = k of the grid, in the colour, visible, never
// listed in the inventory; its texts still to be compiled.
void InitGridEntry(PlotItem& entry, const GridSpec& grid, bool linesX, std::int16_t colour);
// The rectangle and counts as the two grid entries hold them.
GridSpec GridOfEntries(const PlotItem& linesX, const PlotItem& linesY);
// The rectangle and counts into existing grid entries, their colours and visibility kept.
void SetGridOfEntries(PlotItem& linesX, PlotItem& linesY, const GridSpec& grid);
// The entry is drawn as a grid line (a parametric curve in the grid's curve slot).
bool IsGridEntry(const PlotItem& entry);
