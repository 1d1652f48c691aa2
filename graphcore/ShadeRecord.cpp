#include "graphcore/ShadeRecord.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/RecordBlock.h"

namespace {

// Reserved bytes and the list link: 8 bytes without data on file.
constexpr std::size_t kUnusedBytes = 8;

} // namespace

bool ReadShadeRecordImage(ByteReader& in, ShadeRecord& shade) {
    ShadeRecord read;
    read.firstGraph = in.ReadI16();
    read.second = in.ReadI16();
    read.pattern = in.ReadI16();
    read.bounded = in.ReadU8();
    read.lowerBound = in.ReadReal();
    read.upperBound = in.ReadReal();
    read.colour = in.ReadI16();
    in.Skip(kUnusedBytes);
    if (!in.Ok())
        return false;
    shade = read;
    return true;
}

ShadeLetters ShadeRecord::BoundLetters() const {
    const int q = pattern / 9;
    return {q % 25, q / 25};
}

void WriteShadeRecordImage(ByteWriter& out, const ShadeRecord& shade) {
    out.WriteI16(shade.firstGraph);
    out.WriteI16(shade.second);
    out.WriteI16(shade.pattern);
    out.WriteU8(shade.bounded);
    out.WriteReal(shade.lowerBound);
    out.WriteReal(shade.upperBound);
    out.WriteI16(shade.colour);
    out.WriteZeros(kUnusedBytes);
}

void WriteShadeBlock(ByteWriter& out, std::span<const ShadeRecord> shades) {
    WriteRecordBlock(out, shades, WriteShadeRecordImage);
}

bool ReadShadeBlock(ByteReader& in, int fileVersion, std::vector<ShadeRecord>& shades) {
    std::vector<ShadeRecord> read;
    if (!ReadRecordBlock(in, kShadeRecordBytes, read, ReadShadeRecordImage))
        return false;
    if (fileVersion < kShadeLettersVersion)
        for (ShadeRecord& shade : read)
            shade.pattern = static_cast<std::int16_t>(shade.pattern % 9);
    shades = std::move(read);
    return true;
}
