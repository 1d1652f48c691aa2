#pragma once
// The colours of a surface patch: shaded by height from 40 % of the surface colour at the
// lowest point of the scene to the full colour at the highest, a grey of the same share on a
// printer without colour, or one colour per side of the surface, or white with the surface
// colour as outline.
#include <cstdint>

#include "base/Complex.h"
#include "framework/graphbase/ColourOutput.h"
#include "framework/graphbase/Palette.h"

inline constexpr Real kGradientFloor = 0.4L;

// How a surface colours its patches.
struct SurfaceStyle {
    std::int16_t colour = 0; // palette index of the surface's pen
    std::int16_t width = 1;  // outline width in pixels
    bool gradient = false;   // shade by height
    bool grid = false;       // with the gradient: outline in the grid colour
    std::int16_t gridColour = 0;
    bool twoSided = false; // without the gradient: one colour per side
    std::int16_t sideColours[2] = {5, 22};
};

// The height range of the scene; an empty or unbounded range shades everything at the floor.
struct HeightRange {
    Real zMin = 0;
    Real inverseExtent = 0; // 1 / (zMax - zMin)

    static HeightRange Of(Real zMin, Real zMax);
};

// The share of the colour a patch at height z shows: 0.4 at zMin rising linearly to 1 at zMax,
// held within [0.4, 1].
Real GradientShare(const HeightRange& heights, Real z);
// Each component of the colour times the share, rounded.
ColourRef ShadedColour(ColourRef colour, Real share);
// (v, v, v) with v the grey level times the share, cut toward zero.
ColourRef ShadedGrey(int grey, Real share);

struct PatchColours {
    ColourRef pen = 0;
    ColourRef fill = 0;
};

// What a patch of the surface is drawn with. cornerZ is the height of its first corner,
// otherSide tells that the observer sees the side the second side colour belongs to.
PatchColours ChoosePatchColours(const SurfaceStyle& style, const Palette& palette,
                                const ColourOutputState& output, const HeightRange& heights,
                                Real cornerZ, bool otherSide);
