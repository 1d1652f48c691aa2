#pragma once
// Whether a BMP file holds the pixel data its header announces. A picture reader fills what a
// short file leaves out with whatever its buffer held, so a BMP whose rows (or, compressed, whose
// run codes up to the end-of-picture code) end before the file does is a damaged picture.
#include <cstdint>
#include <span>
#include <vector>

// True when the bytes do not start as a BMP file does, or when they hold every row of pixels the
// header announces; false for a BMP whose header or pixel data is cut short.
bool BmpPixelDataComplete(std::span<const std::uint8_t> file);

// Run-coded pictures (RLE8, RLE4) may leave pixels out: a row ended early, a jump, codes that end
// before the picture does. A reader leaves such pixels as its buffer held them; written out here
// as a BMP of one byte per pixel, with the same colours, every pixel has a value: colour index 0
// where the codes say nothing.
enum class RunCodedBmp {
    None,     // no run-coded BMP: read the file itself
    Expanded, // the pixels, written out
    Damaged,  // codes or colours cut short, or more pixels than a picture reader takes
};
RunCodedBmp ExpandRunCodedBmp(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out);
