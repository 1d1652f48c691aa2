/*
 * Chooses colours from a palette, the output state and an index, without keeping state of its own.
 * OutputColour decides first between grey and colour, and only then asks ContrastColour.
 */
#include "framework/graphbase/ColourOutput.h"

std::int16_t NextGraphColour(const GraphColours& sequence, bool nextGraphBlack, int n) {
    if (nextGraphBlack)
        return 0;
    // The remainder keeps the sign of n: -1 gives -1, which becomes entry 9.
    const int i = n % kGraphColourCount;
    return sequence[i < 0 ? i + kGraphColourCount : i];
}

std::int16_t ValidColourIndex(const ColourOutputState& state, int index) {
    const bool colour = !state.printing || state.colourPrinter;
    return static_cast<std::int16_t>(colour && index >= 1 && index < kPaletteSize ? index : 0);
}

ColourRef ContrastColour(const Palette& palette, const ColourOutputState& state, int index) {
    // Index 5 on background 5 becomes 0, and 0 on background 0 becomes 1.
    if (!state.printing && index == state.backgroundIndex)
        index = index == 0 ? 1 : 0;
    return palette.Colour(index);
}

ColourRef OutputColour(const Palette& palette, const ColourOutputState& state, int index,
                       bool contrast) {
    if (state.printing && !state.colourPrinter)
        return palette.GreyOf(index);
    return contrast ? ContrastColour(palette, state, index) : palette.Colour(index);
}
