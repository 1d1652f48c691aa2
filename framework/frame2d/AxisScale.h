#pragma once
// Adapting the tick intervals and decimals of the axes to the view, and the range of lattice
// indices (multiples of the intervals) that the view shows.
#include <cstdint>

#include "framework/frame2d/AxisSettings.h"
#include "framework/frame2d/ViewFrame.h"

// i0..i1 on the x axis, j0..j1 on the y axis, each truncated toward zero. An axis whose
// indices left the int range (or whose interval is no usable number) is not valid, and the
// lattice loops skip it.
struct LatticeRange {
    std::int32_t i0 = 0;
    std::int32_t i1 = -1;
    std::int32_t j0 = 0;
    std::int32_t j1 = -1;
    bool xValid = false;
    bool yValid = false;
};

inline constexpr int kScaleIntervalGrew = 16;
inline constexpr int kScaleIndexOverflow = 4;

// Grows an interval tenfold while more than `maxIntervals` intervals cross the view, halves it
// once when ticks are shown and it exceeds the view, raises the decimals (up to 4) while they
// cannot show the labelled steps, and fills the index range. An interval that is zero,
// negative or not finite starts again from 1. Returns 0, 16 when an interval grew, or 4 when an
// index left the int range (the ticks are then switched off). The changes persist.
int PrepareAxisScale(AxisSettings& settings, const ViewFrame& view, LatticeRange& range);
