#include "graphcore/PlotEntryBlock.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/ItemTexts.h"
#include "graphcore/PlotItem.h"
#include "graphcore/RecordText.h"

namespace {

constexpr std::uint16_t kTypeImplicitCurve = 204;
constexpr int kSequenceText = 3;

bool IsImplicit(std::uint16_t type) {
    return type == kTypeImplicitCurve || type == kTypeImplicitSurface;
}

// Fresh buffers of the entry's type; a polynomial gets the buffers of one.
void AllocBuffersAfterRead(PlotItem& item) {
    const bool polynomial = item.IsPolynomial();
    if (polynomial)
        item.type = kTypePolynomial;
    item.AllocBuffers();
    if (polynomial)
        item.type = kTypeExplicit;
}

bool ReadEntryParts(ByteReader& in, int fileVersion, std::size_t nameLength, PlotItem& item,
                    ItemName& name) {
    if (!ReadPlotItemImage(in, item))
        return false;
    AllocBuffersAfterRead(item);
    if (fileVersion < kImplicitRestrictionVersion && IsImplicit(item.type))
        item.restricted = 0;
    if (!ReadAttachedItems(in, item.attached) || !ReadMarkedPoints(in, item.marks))
        return false;
    for (std::string& text : item.texts)
        if (!in.ReadCountedStringCut(text, kFormulaTextChars))
            return false;
    if (nameLength > 0 && !ReadItemName(in, nameLength + 1, name))
        return false;
    if (IsImplicit(item.type))
        item.arrowOption = 1;
    if (item.type == kTypePointSequence)
        item.linkedNumber =
            static_cast<std::int16_t>(ScanNumber(item.texts[kSequenceText], item.reals));
    return true;
}

} // namespace

void PackPolynomialPoints(PlotItem& item) {
    const std::size_t n = std::min(item.points.size(), item.extraReals.size() / 2);
    for (std::size_t k = 0; k < n; ++k) {
        item.extraReals[2 * k] = item.points[k].x;
        item.extraReals[2 * k + 1] = item.points[k].y;
    }
}

void WritePlotEntry(ByteWriter& out, const PlotItem& item, const ItemName& name) {
    WritePlotItemImage(out, item);
    WriteAttachedItems(out, item.attached);
    WriteMarkedPoints(out, item.marks);
    for (const std::string& text : item.texts)
        out.WriteCountedString(CutText(text, kFormulaTextChars));
    WriteItemName(out, name);
}

bool ReadPlotEntry(ByteReader& in, int fileVersion, std::size_t nameLength, PlotItem& item,
                   ItemName& name) {
    PlotItem read;
    ItemName readName;
    if (!ReadEntryParts(in, fileVersion, nameLength, read, readName))
        return false;
    item = std::move(read);
    name = std::move(readName);
    return true;
}
