// BMP files whose pixel data is shorter than their header says are damaged pictures; complete
// ones, in every layout the header allows, are not. Run-coded pictures are written out with a
// value for every pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/BmpData.h"
#include "base/ByteReader.h"
#include "tests/support/BmpFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Bmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
          const Bytes& pixels) {
    return BmpFixture(width, height, bits, compression, pixels);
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

// The colour indices of a picture written out by ExpandRunCodedBmp, row by row as stored.
std::vector<Bytes> Indices(const Bytes& file) {
    ByteReader r(file);
    r.Skip(10);
    const std::uint32_t offset = r.ReadU32();
    r.Skip(4);
    const std::int32_t width = r.ReadI32();
    const std::int32_t height = r.ReadI32();
    EXPECT_EQ(r.ReadU16(), 1);
    EXPECT_EQ(r.ReadU16(), 8) << "one byte per pixel";
    EXPECT_EQ(r.ReadU32(), 0u) << "not compressed";
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    std::vector<Bytes> rows;
    for (std::int32_t y = 0; y < std::abs(height); ++y) {
        const auto row = file.begin() + offset + static_cast<std::ptrdiff_t>(y * rowBytes);
        rows.emplace_back(row, row + width);
    }
    EXPECT_EQ(file.size(), offset + rowBytes * static_cast<std::size_t>(std::abs(height)));
    return rows;
}

// Run codes that leave pixels out (rows ended early, jumps, the picture ended early) give colour
// index 0 there, so a file always gives one picture.
TEST(BmpData, PixelsTheRunCodesLeaveOutHaveColourZero) {
    Bytes shortRows; // 64 x 64, every row 8 pixels of colour 5 and then its end
    for (int y = 0; y < 64; ++y)
        shortRows.insert(shortRows.end(), {8, 5, 0, 0});
    Bytes eight(64, 0);
    std::fill_n(eight.begin(), 8, 5);
    const struct {
        const char* what;
        Bytes file;
        std::vector<Bytes> rows;
    } cases[] = {
        {"RLE8 rows of 8 pixels", Bmp(64, 64, 8, 1, shortRows), std::vector<Bytes>(64, eight)},
        {"RLE8 a jump and the end of the picture",
         Bmp(4, 3, 8, 1, {2, 3, 0, 2, 1, 1, 1, 4, 0, 1}),
         {{3, 3, 0, 0}, {0, 0, 0, 4}, {0, 0, 0, 0}}},
        {"RLE8 a run and literal pixels past the row's end",
         Bmp(3, 2, 8, 1, {5, 9, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1}),
         {{9, 9, 9}, {1, 2, 3}}},
        {"RLE4 runs alternate, literal pixels are padded",
         Bmp(5, 2, 4, 2, {3, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1}),
         {{1, 2, 1, 0, 0}, {3, 4, 5, 0, 0}}},
        {"RLE4 drawn top down",
         Bmp(2, -2, 4, 2, {1, 0xF0, 0, 0, 2, 0xAB, 0, 1}),
         {{15, 0}, {10, 11}}},
    };
    for (const auto& c : cases) {
        Bytes out;
        ASSERT_EQ(ExpandRunCodedBmp(c.file, out), RunCodedBmp::Expanded) << c.what;
        EXPECT_EQ(Indices(out), c.rows) << c.what;
    }
    Bytes out;
    EXPECT_EQ(ExpandRunCodedBmp(Bmp(2, 2, 24, 0, Bytes(16)), out), RunCodedBmp::None);
    EXPECT_EQ(ExpandRunCodedBmp(Bytes{0x89, 'P', 'N', 'G'}, out), RunCodedBmp::None);
    EXPECT_EQ(ExpandRunCodedBmp(Bmp(100, 100, 8, 1, Rle8Rows(50, false)), out),
              RunCodedBmp::Damaged);
    EXPECT_EQ(ExpandRunCodedBmp(Bmp(1 << 20, 1 << 20, 8, 1, {0, 1}), out), RunCodedBmp::Damaged)
        << "more pixels than a picture reader takes";
}

} // namespace
