/*
 * Keeps the list of marked points free of near duplicates and moves it to and from its file form.
 * The block functions leave the count and the loop to the record block helpers and supply the
 * image of a single point, whose field order must be the same in writing and reading.
 */
#include "graphcore/MarkedPoint.h"

#include <algorithm>
#include <cmath>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/RecordBlock.h"
#include "graphcore/RecordText.h"

namespace {

// The list link is kept in memory only; its 4 bytes are zero on file.
constexpr std::size_t kLinkBytes = 4;

// The new point's valueCount decides how many values are compared; the stored count is not looked
// at. With a count of 1, new values (2, 5) match a stored (2, 7) of the same kind.
bool SamePoint(const MarkedPoint& p, std::uint16_t kind, const std::array<Real, 4>& values,
               std::int16_t valueCount) {
    if (p.kind != kind)
        return false;
    // Keeps the index inside the four values: a count of 0 compares one value, a count of 9
    // compares four.
    const int compared = std::clamp<int>(valueCount, 1, 4);
    for (int k = 0; k < compared; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Written as a negated "<=" so that a NaN difference counts as not equal; a point with NaN
        // among its compared values is therefore never taken for a duplicate.
        if (!(std::fabs(values[i] - p.values[i]) <= kSameMarkedValue))
            return false;
    }
    return true;
}

} // namespace

void MarkedPoint::SetLabel(std::string_view text) {
    label = CutText(text, kMarkedLabelChars);
}

// The fields add up to kMarkedPointBytes: 2 + 4 * 10 + 30 + 2 + 4 = 78, a real taking ten bytes.
void WriteMarkedPointImage(ByteWriter& out, const MarkedPoint& point) {
    out.WriteU16(point.kind);
    for (Real value : point.values)
        out.WriteReal(value);
    out.WriteFixedText(point.label, kMarkedLabelBytes);
    out.WriteI16(point.valueCount);
    out.WriteZeros(kLinkBytes);
}

bool ReadMarkedPointImage(ByteReader& in, MarkedPoint& point) {
    // Filled aside and checked once after the last field, so whatever a short read delivers is
    // dropped with it.
    MarkedPoint read;
    read.kind = in.ReadU16();
    for (Real& value : read.values)
        value = in.ReadReal();
    read.SetLabel(in.ReadFixedText(kMarkedLabelBytes));
    read.valueCount = in.ReadI16();
    in.Skip(kLinkBytes);
    if (!in.Ok())
        return false;
    point = std::move(read);
    return true;
}

bool AddMarkedPoint(std::vector<MarkedPoint>& marks, std::uint16_t kind,
                    const std::array<Real, 4>& values, std::int16_t valueCount,
                    std::string_view label) {
    for (const MarkedPoint& p : marks)
        if (SamePoint(p, kind, values, valueCount))
            return false;
    MarkedPoint point;
    point.kind = kind;
    point.values = values;
    point.SetLabel(label);
    point.valueCount = valueCount;
    marks.insert(marks.begin(), std::move(point));
    return true;
}

void WriteMarkedPoints(ByteWriter& out, const std::vector<MarkedPoint>& marks) {
    WriteRecordBlock(out, marks, WriteMarkedPointImage);
}

bool ReadMarkedPoints(ByteReader& in, std::vector<MarkedPoint>& marks) {
    return ReadRecordBlock(in, kMarkedPointBytes, marks, ReadMarkedPointImage);
}
