/*
 * Chooses the pen and fill colours of a surface patch. With a gradient, the height is mapped
 * linearly to a share between kGradientFloor and 1 that darkens the base colour; without one, the
 * fill depends on the side seen.
 */
#include "plot3d/ColourGradient.h"

#include <cmath>

#include "base/NumberHelpers.h"

HeightRange HeightRange::Of(Real zMin, Real zMax) {
    const Real extent = zMax - zMin;
    // A flat, reversed or undefined range gets the inverse 0, which avoids dividing by zero and
    // gives finite heights the floor share.
    if (!(extent > 0) || !std::isfinite(extent))
        return {std::isfinite(zMin) ? zMin : 0, 0};
    return {zMin, 1 / extent};
}

Real GradientShare(const HeightRange& heights, Real z) {
    // zMin maps to kGradientFloor and zMax to 1.
    const Real t =
        (z - heights.zMin) * (1 - kGradientFloor) * heights.inverseExtent + kGradientFloor;
    if (!(t >= kGradientFloor)) // below the floor, or undefined
        return kGradientFloor;
    // The small addition lets values a rounding error below 1 count as 1.
    return t + 1e-16L > 1 ? 1 : t;
}

ColourRef ShadedColour(ColourRef colour, Real share) {
    return MakeColour(RoundToInt(RedOf(colour) * share), RoundToInt(GreenOf(colour) * share),
                      RoundToInt(BlueOf(colour) * share));
}

ColourRef ShadedGrey(int grey, Real share) {
    // Truncates, unlike the rounding in ShadedColour: 255 at share 0.5 gives 127.
    const int v = static_cast<int>(grey * share);
    return MakeColour(v, v, v);
}

namespace {

bool Monochrome(const ColourOutputState& output) {
    return output.printing && !output.colourPrinter;
}

} // namespace

PatchColours ChoosePatchColours(const SurfaceStyle& style, const Palette& palette,
                                const ColourOutputState& output, const HeightRange& heights,
                                Real cornerZ, bool otherSide) {
    PatchColours c;
    if (style.gradient) {
        const Real t = GradientShare(heights, cornerZ);
        const int index = CheckedPaletteIndex(style.colour);
        c.fill = Monochrome(output) ? ShadedGrey(palette.grey[std::size_t(index)], t)
                                    : ShadedColour(palette.Colour(index), t);
        // Without a grid the outline takes the fill colour, so it does not stand out.
        c.pen = style.grid ? palette.Colour(style.gridColour) : c.fill;
        return c;
    }
    c.pen = palette.Colour(ValidColourIndex(output, style.colour));
    c.fill = style.twoSided
                 ? OutputColour(palette, output, style.sideColours[otherSide ? 1 : 0], true)
                 : palette.Colour(kPaletteWhite);
    return c;
}
