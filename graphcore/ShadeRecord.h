#pragma once
// One shading of a graph window: the area above or below an explicit graph, or between two,
// over the view or an interval whose ends may follow parameters; and the shade block of the
// graph document (a count and 37-byte records, newest first).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Complex.h"

class ByteReader;
class ByteWriter;

inline constexpr std::size_t kShadeRecordBytes = 37;
// Values of ShadeRecord::second other than a graph index.
inline constexpr std::int16_t kShadeAbove = -1;
inline constexpr std::int16_t kShadeBelow = -2;
// Documents before this version stored the hatch alone as the pattern code.
inline constexpr int kShadeLettersVersion = 9;

// The dot of a hatch inside its cell of 3 x 3 pixels. Hatch k (0 to 8) puts its dots at
// a distinct offset, so that nine overlapping hatches keep separate dots.
struct HatchPhase {
    int column = 0;
    int row = 0;
};
HatchPhase HatchPhaseOf(int hatch);

struct ShadeLetters {
    int lower = 0; // 0 none, 1 to 23 the parameters A to W
    int upper = 0;
};

struct ShadeRecord {
    std::int16_t firstGraph = 0;       // inventory index of the graph f
    std::int16_t second = kShadeAbove; // graph g (0 or more), kShadeAbove or kShadeBelow
    std::int16_t pattern = 0;          // hatch + 9 * lower letter + 225 * upper letter
    std::uint8_t bounded = 0;          // limited to lowerBound..upperBound
    Real lowerBound = 0;
    Real upperBound = 0;
    std::int16_t colour = 0; // palette index, 0 the default colour

    int Hatch() const { return pattern % 9; }
    // The parameter letters that the pattern code ties to the bounds.
    ShadeLetters BoundLetters() const;

    friend bool operator==(const ShadeRecord&, const ShadeRecord&) = default;
};

// The 37-byte image: zeros in the reserved bytes and where the list link was.
void WriteShadeRecordImage(ByteWriter& out, const ShadeRecord& shade);
// Reads one image; on a short read `shade` stays as it was.
bool ReadShadeRecordImage(ByteReader& in, ShadeRecord& shade);
// The block: the count, then the records in list order. A list too long for the count fails
// the writer.
void WriteShadeBlock(ByteWriter& out, std::span<const ShadeRecord> shades);
// Reads a block written by a document of the given version; on any fault (a count that is
// negative or larger than the data, a short record, a negative pattern code) the reader fails
// and shades stays as it was.
bool ReadShadeBlock(ByteReader& in, int fileVersion, std::vector<ShadeRecord>& shades);
