/*
 * Converts shadings between memory and their fixed-size document image, and unpacks the pattern
 * code that holds a hatch and two bound letters. Blocks go through the shared record-block
 * templates, with the single-record functions as callbacks. Reading fills local copies first and
 * assigns them only after the last check.
 */
#include "graphcore/ShadeRecord.h"

#include <algorithm>
#include <array>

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
    // One test after all the reads is enough, because nothing has reached the caller's record yet.
    if (!in.Ok())
        return false;
    shade = read;
    return true;
}

HatchPhase HatchPhaseOf(int hatch) {
    static constexpr std::array<HatchPhase, 9> kPhases{
        {{0, 0}, {2, 1}, {0, 2}, {1, 0}, {2, 2}, {0, 1}, {2, 0}, {1, 2}, {1, 1}}};
    // Adding 9 brings negative remainders into range: hatch -1 gives index 8, hatch 9 gives 0.
    return kPhases[static_cast<std::size_t>((hatch % 9 + 9) % 9)];
}

ShadeLetters ShadeRecord::BoundLetters() const {
    // Pattern 698 = 5 + 9 * 2 + 225 * 3 gives q = 77, hence lower letter 77 % 25 = 2 and upper
    // letter 77 / 25 = 3.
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
    // The zeros fill the image up to kShadeRecordBytes, which ReadShadeBlock uses to check the
    // count against the remaining data.
    out.WriteZeros(kUnusedBytes);
}

void WriteShadeBlock(ByteWriter& out, std::span<const ShadeRecord> shades) {
    WriteRecordBlock(out, shades, WriteShadeRecordImage);
}

bool ReadShadeBlock(ByteReader& in, int fileVersion, std::vector<ShadeRecord>& shades) {
    std::vector<ShadeRecord> read;
    if (!ReadRecordBlock(in, kShadeRecordBytes, read, ReadShadeRecordImage))
        return false;
    // The dialog writes pattern codes of 0 and more only.
    if (std::any_of(read.begin(), read.end(), [](const ShadeRecord& s) { return s.pattern < 0; })) {
        in.Fail(ReadError::Malformed);
        return false;
    }
    // Older codes carry no letters, so everything but the hatch is dropped: 698 would become 5.
    if (fileVersion < kShadeLettersVersion)
        for (ShadeRecord& shade : read)
            shade.pattern = static_cast<std::int16_t>(shade.pattern % 9);
    shades = std::move(read);
    return true;
}
