#include "graphcore/PlotEntryBlock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/EntryTrees.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/ItemTexts.h"
#include "graphcore/PlotItem.h"
#include "graphcore/RecordText.h"

namespace {

constexpr std::uint16_t kTypeImplicitCurve = 204;
constexpr int kSequenceText = 3;
constexpr std::uint16_t kTypeRevolution = 307;
constexpr std::int16_t kDefaultMeshDivisions = 36;
constexpr std::int16_t kDefaultCurvePoints = 150;
// A surface with levels keeps the level ranges of x, y and z in its extra reals from this one
// on, which surfaces leave unused: lower limit, upper limit and number of intervals for each
// axis. Documents without them have zeros there, and zero intervals stand for the defaults.
constexpr std::size_t kFirstLevelReal = 5;
constexpr Real kSmallestLevelSpan = 1e-13L;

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

bool HasLevels(std::uint16_t type) {
    return type == type_code::kExplicitSurface || type == type_code::kImplicitSurface;
}

void PackLevelRanges(const LevelSearch& levels, PlotFields& fields) {
    std::size_t k = kFirstLevelReal;
    for (const LevelRange& r : levels.ranges) {
        fields.extraReals[k++] = r.lower;
        fields.extraReals[k++] = r.upper;
        fields.extraReals[k++] = r.intervals;
    }
}

// The ranges back from the extra reals, which are zero again afterwards; a range that a level
// dialog would not take keeps the defaults.
void UnpackLevelRanges(PlotItem& item) {
    std::size_t k = kFirstLevelReal;
    for (LevelRange& r : item.levels.ranges) {
        const Real lower = std::exchange(item.extraReals[k++], 0);
        const Real upper = std::exchange(item.extraReals[k++], 0);
        const Real intervals = std::exchange(item.extraReals[k++], 0);
        const bool valid = std::isfinite(lower) && std::isfinite(upper) &&
                           upper >= lower + kSmallestLevelSpan && intervals >= 1 &&
                           intervals < kMostLevels && intervals == std::trunc(intervals);
        r = valid ? LevelRange{lower, upper, static_cast<std::int16_t>(intervals)} : LevelRange{};
    }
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
    if (HasLevels(item.type))
        UnpackLevelRanges(item);
    DefaultEmptyCounts(item);
    if (item.type == kTypePointSequence)
        item.linkedNumber =
            static_cast<std::int16_t>(ScanNumber(item.texts[kSequenceText], item.reals));
    return true;
}

} // namespace

PlotFields EntryImageFields(const PlotItem& item) {
    PlotFields image = item;
    if (item.IsPolynomial())
        PackPoints(item.points, image);
    if (HasLevels(item.type))
        PackLevelRanges(item.levels, image);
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
