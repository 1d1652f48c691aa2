#pragma once
// The bytes of a small BMP file of palette colours: a file header, a 40-byte info header, 256
// colours (those given first, the rest black) and the pixel data as given, compressed or not.
#include <cstdint>
#include <vector>

#include "base/ByteWriter.h"

inline std::vector<std::uint8_t> BmpFixture(std::int32_t width, std::int32_t height,
                                            std::uint16_t bits, std::uint32_t compression,
                                            const std::vector<std::uint8_t>& pixels,
                                            const std::vector<std::uint32_t>& colours = {}) {
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    ByteWriter w;
    w.WriteU8('B');
    w.WriteU8('M');
    w.WriteU32(offset + static_cast<std::uint32_t>(pixels.size()));
    w.WriteU32(0);
    w.WriteU32(offset);
    w.WriteU32(40);
    w.WriteI32(width);
    w.WriteI32(height);
    w.WriteU16(1);
    w.WriteU16(bits);
    w.WriteU32(compression);
    w.WriteU32(static_cast<std::uint32_t>(pixels.size()));
    for (int i = 0; i < 4; ++i)
        w.WriteU32(0);
    for (std::size_t i = 0; i < 256; ++i)
        w.WriteU32(i < colours.size() ? colours[i] : 0);
    w.WriteBytes(pixels);
    return w.TakeBytes();
}
