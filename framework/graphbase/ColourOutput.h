#pragma once
// Which colour a palette index is drawn with: on screen, on a colour printer and on a printer
// without colour; and the colour handed to each new graph.
#include <cstdint>

#include "framework/graphbase/Palette.h"
#include "framework/graphbase/SettingsFile.h"

// The default graph-colour sequence.
inline constexpr GraphColours kDefaultGraphColours = {24, 6, 7, 0, 10, 8, 13, 2, 14, 17};

struct ColourOutputState {
    bool printing = false;
    bool colourPrinter = false;
    std::int16_t backgroundIndex = 0; // colour slot 0
};

// 0 when new graphs are black, else entry n mod 10 of the sequence.
std::int16_t NextGraphColour(const GraphColours& sequence, bool nextGraphBlack, int n);

// The index itself when it is 1..60 and the output shows colour, else 0.
std::int16_t ValidColourIndex(const ColourOutputState& state, int index);

// On screen an index equal to the background's is swapped (0 for 1 .. 60, 1 for 0), so that
// what is drawn never disappears in the background.
ColourRef ContrastColour(const Palette& palette, const ColourOutputState& state, int index);

// Grey on a printer without colour; otherwise the contrast colour when asked, else the
// palette colour.
ColourRef OutputColour(const Palette& palette, const ColourOutputState& state, int index,
                       bool contrast);
