/*
 * Writes and reads the block of pasted pictures in a document. The sign of the leading count tells
 * the layout: WritePictureBlock negates it and gives each picture an anchor block, and ReadPicture
 * expects no such block when the count was positive. Writer and reader must keep the same order of
 * fields. A picture joins the list only after all its checks, so a failure keeps the ones read
 * before it.
 */
#include "framework/picwin/PictureRecord.h"

#include <cmath>
#include <cstdlib>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace {

constexpr int kAnchorWords = 10;

bool SoundBounds(const Rect4& r) {
    return std::isfinite(r.xMin) && std::isfinite(r.xMax) && std::isfinite(r.yMin) &&
           std::isfinite(r.yMax) && r.xMin <= r.xMax && r.yMin <= r.yMax;
}

// One picture after the count; false (the reader failed) when it cannot be one.
bool ReadPicture(ByteReader& in, bool anchorBlocks, PictureList& pictures) {
    Rect4 bounds;
    bounds.xMin = in.ReadReal();
    bounds.xMax = in.ReadReal();
    bounds.yMin = in.ReadReal();
    bounds.yMax = in.ReadReal();
    const bool transparent = in.ReadU8() != 0;
    std::int32_t anchor = kNoAnchor;
    if (anchorBlocks) {
        anchor = in.ReadI32();
        // The anchor took the first of the ten words; the other nine are 36 bytes.
        in.Skip((kAnchorWords - 1) * 4);
    }
    const std::uint32_t size = in.ReadU32();
    if (!in.Ok())
        return false;
    // Checked before the buffer is allocated, so that a damaged size cannot ask for gigabytes.
    if (size > in.Remaining()) {
        in.Fail(ReadError::Oversized);
        return false;
    }
    std::vector<std::uint8_t> bits(size);
    in.ReadBytes(bits);
    std::optional<TEnhMetaFile> metafile = TEnhMetaFile::FromBits(bits);
    if (!metafile || !SoundBounds(bounds)) {
        in.Fail(ReadError::Malformed);
        return false;
    }
    PictureRecord& record = pictures.emplace_back(std::move(*metafile));
    record.number = static_cast<std::int32_t>(pictures.size() - 1);
    // Pictures follow a point object or nothing.
    record.anchor = anchor >= 0 ? anchor : kNoAnchor;
    record.transparent = transparent;
    record.bounds = bounds;
    return true;
}

} // namespace

void WritePictureBlock(ByteWriter& out, const PictureList& pictures) {
    // The negated count has to fit into 16 bits, whose lowest value is -32768.
    if (pictures.size() > 32768) {
        out.Fail();
        return;
    }
    out.WriteI16(static_cast<std::int16_t>(-static_cast<int>(pictures.size())));
    for (const PictureRecord& p : pictures) {
        out.WriteReal(p.bounds.xMin);
        out.WriteReal(p.bounds.xMax);
        out.WriteReal(p.bounds.yMin);
        out.WriteReal(p.bounds.yMax);
        out.WriteU8(p.transparent ? 1 : 0);
        out.WriteI32(p.anchor);
        out.WriteZeros((kAnchorWords - 1) * 4);
        out.WriteU32(p.metafile.Size());
        out.WriteBytes(p.metafile.Bits());
    }
}

bool ReadPictureBlock(ByteReader& in, PictureList& pictures) {
    const std::int16_t count = in.ReadI16();
    // Widened to int before the sign goes, because 32768 does not fit into 16 signed bits.
    const int n = std::abs(static_cast<int>(count));
    for (int i = 0; i < n && in.Ok(); ++i)
        if (!ReadPicture(in, count < 0, pictures))
            break;
    return in.Ok();
}
