#pragma once
// Whether a BMP file holds the pixel data its header announces. A picture reader fills what a
// short file leaves out with whatever its buffer held, so a BMP whose rows (or, compressed, whose
// run codes up to the end-of-picture code) end before the file does is a damaged picture.
#include <cstdint>
#include <span>

// True when the bytes do not start as a BMP file does, or when they hold every row of pixels the
// header announces; false for a BMP whose header or pixel data is cut short.
bool BmpPixelDataComplete(std::span<const std::uint8_t> file);
