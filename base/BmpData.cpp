#include "base/BmpData.h"

#include <cstdlib>

#include "base/ByteReader.h"

namespace {

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kJpeg = 4,
    kPng = 5,
    kAlphaBitFields = 6,
};

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;

struct BmpLayout {
    std::uint32_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t rows = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t imageBytes = 0;
};

bool ReadLayout(std::span<const std::uint8_t> file, BmpLayout& out) {
    ByteReader r(file);
    r.Skip(10);
    out.pixelOffset = r.ReadU32();
    const std::uint32_t headerBytes = r.ReadU32();
    if (headerBytes == kCoreHeaderBytes) {
        out.width = r.ReadU16();
        out.rows = r.ReadU16();
        r.ReadU16();
        out.bitsPerPixel = r.ReadU16();
    } else {
        out.width = r.ReadI32();
        out.rows = std::llabs(static_cast<std::int64_t>(r.ReadI32()));
        r.ReadU16();
        out.bitsPerPixel = r.ReadU16();
        out.compression = r.ReadU32();
        out.imageBytes = r.ReadU32();
    }
    return r.Ok() && out.width > 0 && out.bitsPerPixel > 0 && out.pixelOffset <= file.size();
}

// Bytes of one row of pixels, padded to whole 32-bit words.
std::uint64_t RowBytes(const BmpLayout& bmp) {
    return (static_cast<std::uint64_t>(bmp.width) * bmp.bitsPerPixel + 31) / 32 * 4;
}

// Follows the run codes of an RLE4 or RLE8 picture: complete when the end-of-picture code, or the
// end of its last row, comes before the data ends.
bool RunCodesComplete(std::span<const std::uint8_t> codes, const BmpLayout& bmp) {
    const bool fourBit = bmp.compression == kRle4;
    std::int64_t rowsEnded = 0;
    std::size_t at = 0;
    while (at + 2 <= codes.size()) {
        const std::uint8_t count = codes[at];
        const std::uint8_t value = codes[at + 1];
        at += 2;
        if (count != 0)
            continue; // a run of one colour
        if (value == 0 && ++rowsEnded >= bmp.rows)
            return true; // end of the last row
        if (value == 1)
            return true; // end of the picture
        if (value == 2)
            at += 2; // a jump by the two following bytes
        else if (value >= 3) {
            const std::size_t bytes = fourBit ? (value + 1u) / 2u : value;
            at += bytes + (bytes & 1u); // literal pixels, padded to a whole word
        }
    }
    return false;
}

} // namespace

bool BmpPixelDataComplete(std::span<const std::uint8_t> file) {
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M')
        return true;
    BmpLayout bmp;
    if (file.size() < kFileHeaderBytes || !ReadLayout(file, bmp))
        return false;
    const std::span<const std::uint8_t> pixels = file.subspan(bmp.pixelOffset);
    switch (bmp.compression) {
    case kRle8:
    case kRle4: return RunCodesComplete(pixels, bmp);
    case kJpeg:
    case kPng: return bmp.imageBytes > 0 && bmp.imageBytes <= pixels.size();
    default: return RowBytes(bmp) * static_cast<std::uint64_t>(bmp.rows) <= pixels.size();
    }
}
