#include "base/BmpData.h"

#include <cstdlib>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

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

// Follows the run codes of an RLE4 or RLE8 picture, handing each pixel inside the picture to
// `put` (column, row in the order the codes give them, colour index); every pixel is handed over
// at most once. Complete when the end-of-picture code, or the end of its last row, comes before
// the data ends.
template <class Put>
bool FollowRunCodes(std::span<const std::uint8_t> codes, const BmpLayout& bmp, Put put) {
    const bool fourBit = bmp.compression == kRle4;
    // The colour of the k-th pixel of a run or of literal bytes.
    const auto colour = [fourBit](std::uint8_t byte, std::int64_t k) -> std::uint8_t {
        return !fourBit ? byte : (k % 2 == 0 ? byte >> 4 : byte & 0x0F);
    };
    std::int64_t x = 0, y = 0, rowsEnded = 0;
    std::size_t at = 0;
    while (at + 2 <= codes.size()) {
        const std::uint8_t count = codes[at];
        const std::uint8_t value = codes[at + 1];
        at += 2;
        if (count != 0) { // a run of one colour (RLE4: two alternating)
            for (std::int64_t k = 0; k < count && x + k < bmp.width && y < bmp.rows; ++k)
                put(x + k, y, colour(value, k));
            x += count;
        } else if (value == 0) { // end of the row
            x = 0;
            ++y;
            if (++rowsEnded >= bmp.rows)
                return true;
        } else if (value == 1) { // end of the picture
            return true;
        } else if (value == 2) { // a jump right and up by the two following bytes
            if (at + 2 <= codes.size()) {
                x += codes[at];
                y += codes[at + 1];
            }
            at += 2;
        } else { // literal pixels, padded to a whole word
            const std::size_t bytes = fourBit ? (value + 1u) / 2u : value;
            for (std::int64_t k = 0; k < value && x + k < bmp.width && y < bmp.rows; ++k)
                if (const std::size_t byte = at + static_cast<std::size_t>(fourBit ? k / 2 : k);
                    byte < codes.size())
                    put(x + k, y, colour(codes[byte], k));
            x += value;
            at += bytes + (bytes & 1u);
        }
    }
    return false;
}

bool RunCodesComplete(std::span<const std::uint8_t> codes, const BmpLayout& bmp) {
    return FollowRunCodes(codes, bmp, [](std::int64_t, std::int64_t, std::uint8_t) {});
}

// The most pixels written out: as many bytes as a picture reader allocates for one picture.
constexpr std::int64_t kMaxExpandedPixels = std::int64_t{256} << 20;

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

RunCodedBmp ExpandRunCodedBmp(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& out) {
    BmpLayout bmp;
    if (file.size() < kFileHeaderBytes || file[0] != 'B' || file[1] != 'M' ||
        !ReadLayout(file, bmp))
        return RunCodedBmp::None;
    if (bmp.compression != kRle8 && bmp.compression != kRle4)
        return RunCodedBmp::None;
    ByteReader r(file);
    r.Skip(kFileHeaderBytes);
    const std::uint32_t headerBytes = r.ReadU32();
    r.Skip(28);
    const std::uint32_t coloursUsed = r.ReadU32();
    const std::uint32_t colours = coloursUsed > 0 && coloursUsed <= 256
                                      ? coloursUsed
                                      : 1u << (bmp.compression == kRle8 ? 8 : 4);
    const std::uint64_t paletteAt = kFileHeaderBytes + std::uint64_t{headerBytes};
    if (!r.Ok() || headerBytes < 40 || bmp.rows <= 0 || bmp.width > kMaxExpandedPixels / bmp.rows ||
        paletteAt + colours * 4u > file.size())
        return RunCodedBmp::Damaged;
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(bmp.width) + 3) / 4 * 4;
    const std::uint64_t pixelOffset = kFileHeaderBytes + 40 + colours * 4u;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::uint64_t>(bmp.rows), 0);
    const bool complete = FollowRunCodes(
        file.subspan(bmp.pixelOffset), bmp, [&](std::int64_t x, std::int64_t y, std::uint8_t c) {
            pixels[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x)] = c;
        });
    if (!complete)
        return RunCodedBmp::Damaged;
    ByteWriter w;
    w.WriteU8('B');
    w.WriteU8('M');
    w.WriteU32(static_cast<std::uint32_t>(pixelOffset + pixels.size()));
    w.WriteU32(0);
    w.WriteU32(static_cast<std::uint32_t>(pixelOffset));
    w.WriteU32(40);
    w.WriteI32(static_cast<std::int32_t>(bmp.width));
    w.WriteI32(ByteReader(file.subspan(22)).ReadI32()); // the height, drawn up or down as given
    w.WriteU16(1);
    w.WriteU16(8);
    w.WriteU32(kRgb);
    w.WriteU32(static_cast<std::uint32_t>(pixels.size()));
    w.WriteU32(0); // no resolution
    w.WriteU32(0);
    w.WriteU32(colours);
    w.WriteU32(0);
    w.WriteBytes(file.subspan(static_cast<std::size_t>(paletteAt), colours * 4u));
    w.WriteBytes(pixels);
    out = w.TakeBytes();
    return RunCodedBmp::Expanded;
}
