// BMP files whose pixel data is shorter than their header says are damaged pictures; complete
// ones, in every layout the header allows, are not.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/BmpData.h"
#include "base/ByteWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file header and a 40-byte info header of a picture of 8-bit palette colours.
Bytes Bmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
          const Bytes& pixels) {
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
    for (int i = 0; i < 4 + 256; ++i)
        w.WriteU32(0);
    w.WriteBytes(pixels);
    return w.TakeBytes();
}

// 100 rows of 100 pixels, each row one run of colour 7 and its end, then the end of the picture.
Bytes Rle8Rows(int rows, bool endOfPicture) {
    Bytes codes;
    for (int y = 0; y < rows; ++y)
        codes.insert(codes.end(), {100, 7, 0, 0});
    if (endOfPicture)
        codes.insert(codes.end(), {0, 1});
    return codes;
}

TEST(BmpData, ShortPixelDataIsDamaged) {
    const Bytes rows24(100 * 300, 0x40);         // 100 rows of 100 RGB pixels, 300 bytes each
    const Bytes literal{0, 3, 1, 2, 3, 0, 0, 1}; // three literal pixels, padded, then the end
    const struct {
        const char* what;
        Bytes file;
        bool complete;
    } cases[] = {
        {"24-bit rows whole", Bmp(100, 100, 24, 0, rows24), true},
        {"24-bit rows drawn top down", Bmp(100, -100, 24, 0, rows24), true},
        {"24-bit rows one byte short", Bmp(100, 100, 24, 0, Bytes(rows24.size() - 1)), false},
        {"1-bit rows padded to words", Bmp(33, 2, 1, 0, Bytes(16)), true},
        {"1-bit rows without their padding", Bmp(33, 2, 1, 0, Bytes(10)), false},
        {"RLE8 without any data", Bmp(100, 100, 8, 1, {}), false},
        {"RLE8 rows and end of picture", Bmp(100, 100, 8, 1, Rle8Rows(100, true)), true},
        {"RLE8 rows ended without the end code", Bmp(100, 100, 8, 1, Rle8Rows(100, false)), true},
        {"RLE8 half the rows", Bmp(100, 100, 8, 1, Rle8Rows(50, false)), false},
        {"RLE8 literal pixels then the end", Bmp(3, 1, 8, 1, literal), true},
        {"RLE8 literal pixels cut", Bmp(3, 1, 8, 1, Bytes(literal.begin(), literal.end() - 4)),
         false},
        {"header without its picture", Bytes{'B', 'M', 0, 0, 0, 0}, false},
        {"no BMP at all", Bytes{0x89, 'P', 'N', 'G'}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BmpPixelDataComplete(c.file), c.complete) << c.what;
}

} // namespace
