#pragma once
// Lengths the trajectories measure in pixels (document reals 20 to 22) and their world copies,
// which follow every change of the view.
#include "base/Complex.h"

struct PixelLengths {
    Real LoopTolerance = 0.7L;       // a trajectory closes within this of its start (taxicab)
    Real ZeroVectorTolerance = 0.1L; // shorter field vectors are stationary points
    Real LoopCheckDistance = 5;      // travel before the closing test begins
    Real LoopToleranceWorld = 0.07L; // the world copies
    Real ZeroVectorWorld = 0.01L;
    Real LoopCheckWorld = 0.5L;
    Real PixelWidth = 0.1L; // world width of a pixel: the base step of the trajectories

    // The world copies for a new world width of one pixel. A time window keeps the pixel width
    // its parent window gave it.
    void Rederive(Real worldPixelWidth, bool keepPixelWidth) {
        LoopToleranceWorld = LoopTolerance * worldPixelWidth;
        ZeroVectorWorld = ZeroVectorTolerance * worldPixelWidth;
        LoopCheckWorld = LoopCheckDistance * worldPixelWidth;
        if (!keepPixelWidth)
            PixelWidth = worldPixelWidth;
    }
};
