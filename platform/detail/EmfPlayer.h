#pragma once
// Reading enhanced metafiles: the header and the playback of the records (platform internal).
// Nothing read from the bits is trusted: sizes, counts and offsets are checked against the data
// before use.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Geometry.h"

class TDC;

namespace detail {

struct EmfHeader {
    std::uint32_t headerSize = 0; // the header record's size, description included
    TRect bounds;                 // inclusive, reference pixels
    TRect frame;                  // inclusive, 0.01 mm
    std::uint32_t bytes = 0;      // the size field
    std::uint16_t handles = 0;
    std::uint32_t descriptionChars = 0;
    std::uint32_t descriptionOffset = 0;
    TSize devicePixels;
    TSize deviceMillimetres;
};

// The header of the bits, or none when it is damaged. The size field may exceed the data (the
// caller keeps what is there).
std::optional<EmfHeader> ReadEmfHeader(std::span<const std::uint8_t> bits);

// Plays the records after the header onto the context with the picture's frame fitted into the
// rectangle and clipped to it; the context's attributes, objects and clip are restored after.
// False when a damaged record ended the playback or the end record is missing.
bool PlayEmf(std::span<const std::uint8_t> bits, const EmfHeader& header, TDC& dc,
             const TRect& rect);

} // namespace detail
