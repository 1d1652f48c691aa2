#pragma once
// Lengths the trajectories measure in pixels (document settings) and their world copies, which
// follow every change of the view.
#include "base/Complex.h"

struct PixelLengths {
    Real loopTolerancePixels = 0.7L; // a trajectory closes within this of its start (taxicab)
    Real zeroVectorPixels = 0.1L;    // shorter field vectors are stationary points
    Real loopCheckPixels = 5;        // travel before the closing test begins
    Real loopTolerance = 0.07L;      // the world copies
    Real zeroVector = 0.01L;
    Real loopCheck = 0.5L;
    Real pixelWidth = 0.1L; // world width of one pixel: the base step of the trajectories

    // The world copies for a new world width of one pixel. A time window keeps the pixel width
    // its parent window gave it.
    void Rederive(Real worldPixelWidth, bool keepPixelWidth) {
        loopTolerance = loopTolerancePixels * worldPixelWidth;
        zeroVector = zeroVectorPixels * worldPixelWidth;
        loopCheck = loopCheckPixels * worldPixelWidth;
        if (!keepPixelWidth)
            pixelWidth = worldPixelWidth;
    }
};
