#pragma once
// The 61-colour palette of a graph window with a grey level and a hatch density per entry for
// output without colour, and small colour utilities.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Complex.h"

class RandomGenerator;

// A colour value: red in the lowest byte, then green, then blue, top byte 0.
using ColourRef = std::uint32_t;

constexpr ColourRef MakeColour(int red, int green, int blue) {
    return static_cast<ColourRef>(red & 0xFF) | (static_cast<ColourRef>(green & 0xFF) << 8) |
           (static_cast<ColourRef>(blue & 0xFF) << 16);
}
constexpr int RedOf(ColourRef c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColourRef c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColourRef c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr int kPaletteSize = 61;
// Entry 0 is the default colour (black), entry 1 white.
inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteWhite = 1;
// Entry 19, light grey: the starting index of every colour slot.
inline constexpr int kPaletteLightGrey = 19;

using PaletteColours = std::array<ColourRef, kPaletteSize>;

const PaletteColours& DefaultPaletteColours();

// A palette index from a file: an index outside 0..60 reads as 0.
std::int16_t CheckedPaletteIndex(int index);

struct Palette {
    PaletteColours colours{};
    std::array<std::int16_t, kPaletteSize> grey{};    // 0 black .. 255 white
    std::array<std::int16_t, kPaletteSize> density{}; // hatch density, 0 .. 64

    Palette() { Reset(); }
    // The default colours, then ComputeGreyLevels.
    void Reset();
    // Black: grey 0, density 64; white: 255, 0; every other entry a light grey of 180 to 255
    // from its luminance, density (255 - grey) * 32 / 75.
    void ComputeGreyLevels();
    // Entry of the index for 1..60, entry 0 for every other index.
    ColourRef Colour(int index) const;
    // The grey (g, g, g) of entry index modulo 61.
    ColourRef GreyOf(int index) const;
};

// 0.3 red + 0.59 green + 0.11 blue.
Real Luminance(ColourRef colour);
ColourRef InvertColour(ColourRef colour);
// "#" and red, green, blue as two lower-case hexadecimal digits each.
std::string ColourToHex(ColourRef colour);
// Each channel 0 with probability one half, else 100 + random mod 60; never all three 0.
ColourRef RandomColour(RandomGenerator& random);
// White when the ordered-dither matrix entry at (x mod 8, y mod 8) is at least the level
// (0 all white, 64 all black), else black.
ColourRef DitherPixel(int level, int x, int y);
