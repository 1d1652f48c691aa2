#pragma once
// The grid of levels of one axis of a surface, and the steps of the level dialog through it.
#include "base/Complex.h"

// level(k) = lower + k (upper - lower) / intervals, k = 0 .. intervals.
struct LevelGrid {
    Real lower = 0;
    Real upper = 1;
    int intervals = 1;

    Real Step() const { return (upper - lower) / intervals; }
    Real Level(int k) const { return lower + k * Step(); }
};

// The first level at least a hundredth of a step above current; lower after the last.
Real NextLevel(const LevelGrid& grid, Real current);
// The first level, counted down, at least a hundredth of a step below current; upper before the
// first.
Real PreviousLevel(const LevelGrid& grid, Real current);
