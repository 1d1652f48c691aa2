#pragma once
// A result point that a tool stored with a graph entry (a zero, an extremum, an intersection,
// a recorded click, an integral ...). Its file image is 78 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Complex.h"

class ByteReader;
class ByteWriter;

inline constexpr std::size_t kMarkedPointBytes = 78;
inline constexpr std::size_t kMarkedLabelBytes = 30;
inline constexpr std::size_t kMarkedLabelChars = kMarkedLabelBytes - 1;

struct MarkedPoint {
    std::uint16_t kind = 0;       // the tool that made the point
    std::array<Real, 4> values{}; // 1 to 4 of them used
    std::string label;            // at most kMarkedLabelChars characters
    std::int16_t valueCount = 0;  // number of values used

    // The label cut at its first zero byte and at kMarkedLabelChars characters.
    void SetLabel(std::string_view text);

    friend bool operator==(const MarkedPoint&, const MarkedPoint&) = default;
};

// The 78-byte image: kind, four reals, the 30-byte label, the count, four zero bytes where
// the list link was.
void WriteMarkedPointImage(ByteWriter& out, const MarkedPoint& point);
// Reads one image into `point`; on a short read `point` stays as it was.
bool ReadMarkedPointImage(ByteReader& in, MarkedPoint& point);

// Values closer than this count as equal when a point is added.
inline constexpr Real kSameMarkedValue = 1e-13L;

// Puts a new point at the head of the list unless one of the same kind with the same first
// valueCount values (1 to 4; at least the first) is there. True when the point was added.
bool AddMarkedPoint(std::vector<MarkedPoint>& marks, std::uint16_t kind,
                    const std::array<Real, 4>& values, std::int16_t valueCount,
                    std::string_view label);

// The marked-point block of one entry: the count, then each point's image, newest first.
void WriteMarkedPoints(ByteWriter& out, const std::vector<MarkedPoint>& marks);
// On a fault the reader fails and marks stays as it was.
bool ReadMarkedPoints(ByteReader& in, std::vector<MarkedPoint>& marks);
