#include "graphcore/MarkedPoint.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/RecordText.h"

namespace {

// The list link is kept in memory only; its 4 bytes are zero on file.
constexpr std::size_t kLinkBytes = 4;

} // namespace

void MarkedPoint::SetLabel(std::string_view text) {
    label = CutText(text, kMarkedLabelChars);
}

void WriteMarkedPointImage(ByteWriter& out, const MarkedPoint& point) {
    out.WriteU16(point.kind);
    for (Real value : point.values)
        out.WriteReal(value);
    out.WriteFixedText(point.label, kMarkedLabelBytes);
    out.WriteI16(point.valueCount);
    out.WriteZeros(kLinkBytes);
}

bool ReadMarkedPointImage(ByteReader& in, MarkedPoint& point) {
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
