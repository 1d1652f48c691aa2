/*
 * Holds the default colours, derives greys and hatch densities from them, and supplies colour
 * conversions and an ordered dither. The grey and density tables are computed from the colours in
 * one pass, not on demand, so ComputeGreyLevels has to run again after an entry changes. Index
 * lookups accept any integer, but Colour and GreyOf treat those out of range differently.
 */
#include "framework/graphbase/Palette.h"

#include <cstdio>

#include "base/Random.h"

namespace {

// The position is the palette index. Reordering would break kPaletteBlack, kPaletteWhite,
// kPaletteLightGrey (192, 192, 192 at 19) and the default graph-colour sequence.
constexpr PaletteColours kDefaultColours = {
    MakeColour(0, 0, 0),       MakeColour(255, 255, 255), MakeColour(255, 0, 255),
    MakeColour(255, 255, 0),   MakeColour(255, 0, 0),     MakeColour(0, 191, 63),
    MakeColour(0, 0, 255),     MakeColour(0, 127, 127),   MakeColour(255, 127, 0),
    MakeColour(255, 0, 127),   MakeColour(160, 47, 0),    MakeColour(0, 255, 255),
    MakeColour(191, 191, 127), MakeColour(127, 0, 127),   MakeColour(32, 255, 0),
    MakeColour(255, 127, 127), MakeColour(135, 135, 0),   MakeColour(0, 60, 160),
    MakeColour(224, 224, 224), MakeColour(192, 192, 192), MakeColour(160, 160, 160),
    MakeColour(128, 128, 128), MakeColour(96, 96, 96),    MakeColour(64, 64, 64),
    MakeColour(191, 0, 63),    MakeColour(126, 222, 255), MakeColour(255, 204, 204),
    MakeColour(255, 126, 222), MakeColour(255, 222, 126), MakeColour(222, 255, 126),
    MakeColour(126, 255, 222), MakeColour(255, 255, 191), MakeColour(255, 191, 255),
    MakeColour(191, 255, 255), MakeColour(255, 255, 222), MakeColour(255, 222, 255),
    MakeColour(222, 255, 255), MakeColour(177, 222, 212), MakeColour(177, 212, 222),
    MakeColour(212, 177, 222), MakeColour(212, 222, 177), MakeColour(222, 177, 212),
    MakeColour(222, 212, 177), MakeColour(191, 241, 222), MakeColour(191, 222, 241),
    MakeColour(222, 241, 191), MakeColour(222, 191, 241), MakeColour(241, 222, 191),
    MakeColour(241, 191, 222), MakeColour(255, 150, 234), MakeColour(150, 234, 255),
    MakeColour(204, 204, 204), MakeColour(200, 112, 0),   MakeColour(222, 205, 0),
    MakeColour(222, 104, 32),  MakeColour(20, 130, 40),   MakeColour(192, 0, 160),
    MakeColour(212, 40, 40),   MakeColour(80, 132, 176),  MakeColour(100, 160, 200),
    MakeColour(20, 100, 20),
};

// Bit-reversal ordered dither: 32 c0 + 16 r0 + 8 c1 + 4 r1 + 2 c2 + r2.
constexpr int DitherEntry(int column, int row) {
    // The lowest bits of column and row weigh most, so neighbouring pixels get distant values.
    // Each of 0..63 occurs once in the 8 by 8 tile.
    return 32 * (column & 1) + 16 * (row & 1) + 8 * ((column >> 1) & 1) + 4 * ((row >> 1) & 1) +
           2 * ((column >> 2) & 1) + ((row >> 2) & 1);
}

int Modulo(int value, int n) {
    // C++ remainders can be negative; -1 modulo 8 becomes 7, so the dither pattern continues
    // unbroken across the origin.
    const int m = value % n;
    return m < 0 ? m + n : m;
}

} // namespace

const PaletteColours& DefaultPaletteColours() {
    return kDefaultColours;
}

std::int16_t CheckedPaletteIndex(int index) {
    // The range is tested before narrowing: 65537 gives 0 instead of wrapping round to 1.
    return static_cast<std::int16_t>(index >= 0 && index < kPaletteSize ? index : 0);
}

void Palette::Reset() {
    colours = kDefaultColours;
    ComputeGreyLevels();
}

void Palette::ComputeGreyLevels() {
    // Entries 0 and 1 get fixed values by index, whatever colour they hold.
    grey[kPaletteBlack] = 0;
    density[kPaletteBlack] = 64;
    grey[kPaletteWhite] = 255;
    density[kPaletteWhite] = 0;
    for (int i = 2; i < kPaletteSize; ++i) {
        // Magenta (255, 0, 255) has luminance 104.55, which gives grey 210 and density 45 * 32 /
        // 75 = 19. The factor lies just above 75 / 255, so that luminance 255 still truncates to
        // 255.
        const auto g = static_cast<int>(Luminance(colours[i]) * 0.29412L + 180);
        grey[i] = static_cast<std::int16_t>(g);
        density[i] = static_cast<std::int16_t>((255 - g) * 32 / 75);
    }
}

ColourRef Palette::Colour(int index) const {
    return index >= 1 && index < kPaletteSize ? colours[index] : colours[0];
}

ColourRef Palette::GreyOf(int index) const {
    // Wraps where Colour falls back to entry 0: index 61 reads entry 0, -1 reads entry 60.
    const int g = grey[Modulo(index, kPaletteSize)] & 0xFF;
    return MakeColour(g, g, g);
}

Real Luminance(ColourRef colour) {
    return 0.3L * RedOf(colour) + 0.59L * GreenOf(colour) + 0.11L * BlueOf(colour);
}

ColourRef InvertColour(ColourRef colour) {
    return MakeColour(255 - RedOf(colour), 255 - GreenOf(colour), 255 - BlueOf(colour));
}

std::string ColourToHex(ColourRef colour) {
    // Seven characters and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour),
                  BlueOf(colour));
    return text;
}

ColourRef RandomColour(RandomGenerator& random) {
    auto channel = [&random] { return random.Next() % 2 == 0 ? 0 : 100 + random.Next() % 60; };
    for (;;) {
        // Separate statements fix the order of the random draws; within one argument list the
        // order would be unspecified.
        const int red = channel();
        const int green = channel();
        const int blue = channel();
        if (red != 0 || green != 0 || blue != 0)
            return MakeColour(red, green, blue);
    }
}

ColourRef DitherPixel(int level, int x, int y) {
    // Exactly `level` of the 64 tile entries lie below a level of 0..64, so that many pixels turn
    // black.
    return DitherEntry(Modulo(x, 8), Modulo(y, 8)) >= level ? MakeColour(255, 255, 255)
                                                            : MakeColour(0, 0, 0);
}
