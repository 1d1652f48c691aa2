/*
 * Finds the neighbouring grid level of any value, also one between two levels, wrapping round at
 * both ends.
 */
#include "plot3d/LevelSteps.h"

namespace {

constexpr Real kStepShare = 0.01L; // a level this share of a step away counts as another

} // namespace

Real NextLevel(const LevelGrid& grid, Real current) {
    // With levels 0, 1 .. 10, current 3 gives 3.01 and so 4; current 10 gives 10.01 and wraps to
    // 0.
    const Real above = current + grid.Step() * kStepShare;
    if (above > grid.upper)
        return grid.lower;
    for (int k = 0; k <= grid.intervals; ++k)
        if (grid.Level(k) >= above)
            return grid.Level(k);
    return grid.lower;
}

Real PreviousLevel(const LevelGrid& grid, Real current) {
    // Likewise 3.5 gives 3.49 and so 3.
    const Real below = current - grid.Step() * kStepShare;
    if (below < grid.lower)
        return grid.upper;
    for (int k = grid.intervals; k >= 0; --k)
        if (grid.Level(k) <= below)
            return grid.Level(k);
    return grid.upper;
}
