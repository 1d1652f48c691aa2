#include "graphcore/PlotEntryBlock.h"

#include <algorithm>
#include <utility>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/ItemTexts.h"
#include "graphcore/PlotItem.h"
#include "graphcore/RecordText.h"

namespace {

constexpr std::uint16_t kTypeImplicitCurve = 204;
constexpr int kSequenceText = 3;
constexpr std::uint16_t kTypeRevolution = 307;
constexpr std::int16_t kDefaultMeshDivisions = 36;
constexpr std::int16_t kDefaultCurvePoints = 150;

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

// The points' x and y as pairs into the extra reals, as many as fit.
void PackPoints(const std::vector<Point3>& points, PlotFields& fields) {
    const std::size_t n = std::min(points.size(), fields.extraReals.size() / 2);
    for (std::size_t k = 0; k < n; ++k) {
        fields.extraReals[2 * k] = points[k].x;
        fields.extraReals[2 * k + 1] = points[k].y;
    }
}

// The points back from the extra reals the writer packed them into.
void UnpackPoints(PlotItem& item) {
    const std::size_t n = std::min(item.points.size(), item.extraReals.size() / 2);
    for (std::size_t k = 0; k < n; ++k)
        item.points[k] = {item.extraReals[2 * k], item.extraReals[2 * k + 1], 0};
}

// Mesh divisions and curve points divide ranges: a file's count below 1 becomes the default.
void DefaultEmptyCounts(PlotFields& item) {
    for (auto [count, fallback] : {std::pair{&item.meshDivisions1, kDefaultMeshDivisions},
                                   std::pair{&item.meshDivisions2, kDefaultMeshDivisions},
                                   std::pair{&item.curvePoints1, kDefaultCurvePoints},
                                   std::pair{&item.curvePoints2, kDefaultCurvePoints}})
        if (*count < 1)
            *count = fallback;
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
    if (item.IsPolynomial())
        UnpackPoints(item);
    DefaultEmptyCounts(item);
    if (item.type == kTypePointSequence)
        item.linkedNumber =
            static_cast<std::int16_t>(ScanNumber(item.texts[kSequenceText], item.reals));
    return true;
}

} // namespace

void PackPolynomialPoints(PlotItem& item) {
    PackPoints(item.points, item);
}

PlotFields EntryImageFields(const PlotItem& item) {
    PlotFields image = item;
    if (item.IsPolynomial())
        PackPoints(item.points, image);
    if (item.type == kTypeRevolution && item.typeMode > 0)
        image.meshDivisions1 = static_cast<std::int16_t>(EnteredCylinders(item));
    return image;
}

void WritePlotEntry(ByteWriter& out, const PlotItem& item, const ItemName& name) {
    WritePlotEntry(out, item, name, item, item.attached);
}

void WritePlotEntry(ByteWriter& out, const PlotItem& item, const ItemName& name,
                    const PlotFields& image, const std::vector<PlotSubRec>& attached) {
    WritePlotItemImage(out, image);
    WriteAttachedItems(out, attached);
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
