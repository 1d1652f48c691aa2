/*
 * Sets up, copies and releases graph entries, whose buffers are sized by the type code. Init
 * resets the numeric fields, lets AllocBuffers build the storage for the type, then fills in
 * starting values. Assign runs Init for the source's type before CopyFrom, because CopyFrom fills
 * the destination's buffers without resizing them. A polynomial is 213 only while its buffers are
 * made and 201 with a flag afterwards, so code that allocates again has to restore 213 for that
 * moment.
 */
#include "graphcore/PlotItem.h"

#include <algorithm>

#include "graphcore/RecordText.h"

namespace {

constexpr std::size_t kMeshBufferSize = 6000;
constexpr std::size_t kPolynomialPoints = 9;
constexpr std::size_t kSequenceReals = 128;
constexpr std::size_t kPlanetPoints = 120;
constexpr std::size_t kPlanetReals = 288;
constexpr std::size_t kPlanetPairs = 24;

bool IsMeshCode(std::uint16_t type, bool exclude305) {
    switch (type) {
    case 301:
    case 302:
    case 303:
    case 306:
    case 307:
    case 315:
    case 316: return true;
    case kTypeImplicitSurface: return !exclude305;
    default: return false;
    }
}

// Copies as many leading elements as both buffers hold.
template <class T>
void CopyBuffer(const std::vector<T>& from, std::vector<T>& to) {
    // The smaller size limits the copy: 9 points copied into 6000 replace the first 9 and leave
    // the other 5991 as they were.
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

} // namespace

PlotItem::PlotItem(std::int16_t newType, std::int16_t colour, std::uint16_t count) {
    Init(newType, colour, count);
}

void PlotItem::AllocBuffers() {
    for (std::string& text : texts)
        text.clear();
    for (TreePtr& tree : trees)
        tree.reset();
    attached.clear();
    marks.clear();
    expandedRows = expandedMode = 0;
    levels = {};
    std::size_t nPoints = 0;
    std::size_t nReals = 0;
    std::size_t nPairs = 0;
    std::size_t nBytes = 0;
    // With true, 305 does not count as a mesh here and ends up with four empty buffers, as does
    // every type not named below.
    if (IsMeshCode(type, true)) {
        nPoints = nReals = nPairs = nBytes = kMeshBufferSize;
    } else if (type == kTypePolynomial) {
        nPoints = nReals = kPolynomialPoints;
    } else if (type == kTypePointSequence) {
        nReals = kSequenceReals;
    } else if (type == kTypePlanets) {
        nPoints = kPlanetPoints;
        nReals = kPlanetReals;
        nPairs = kPlanetPairs;
    }
    // Using assign instead of resize zeroes elements that were there before, even when the size
    // stays the same.
    points.assign(nPoints, Point3{});
    reals.assign(nReals, 0);
    pixelPairs.assign(nPairs, PixelPair{0, 0});
    bytes.assign(nBytes, 0);
}

void PlotItem::Init(std::int16_t newType, std::int16_t colour, std::uint16_t count) {
    // Assigns the numeric base part only; the texts, trees and buffers are left for AllocBuffers,
    // which needs the new type set first.
    static_cast<PlotFields&>(*this) = PlotFields{};
    type = static_cast<std::uint16_t>(newType);
    AllocBuffers();
    rangeMin1 = rangeMin2 = 0;
    rangeMax1 = rangeMax2 = 1;
    boxMin = {0, 0, 0};
    boxMax = {1, 1, 1};
    box2Min = boxMin;
    box2Max = boxMax;
    familyOn = 0;
    fixedInterval = 0;
    visible = 1;
    restricted = 0;
    checkOption = 0;
    boundsOn = 1;
    autonomous = 1;
    optionByte = 1;
    ClearOptionFlags();
    density = 1;
    fieldRows = 20;
    fieldKind = 1;
    fieldMarkLength = 15;
    surfaceColour = 5;
    surfaceColour2 = 22;
    typeWord = type == kTypeExplicit ? 50 : 0;
    gridColour = type == kTypeExplicit ? 10 : 0;
    familyLetter = 1;
    familySteps = 20;
    familyMin = 0;
    familyMax = 1;
    const bool fieldEquation = type == kTypeSystem2 || type == kTypeSlopeField;
    pen = {fieldEquation ? std::int16_t{4} : colour, 1, 0};
    extraReals.fill(0);
    // Index 0 is a real entry, so the zero from PlotFields would name a source; -1 means none.
    firstSource = secondSource = -1;
    meshDivisions1 = meshDivisions2 = thirdCount = 36;
    curvePoints1 = curvePoints2 = 150;
    initCount = count;
    typeReal = 0.2L;
    intervalFrom = -5;
    intervalTo = 5;
    // This has to follow AllocBuffers, which gives nine points and reals to 213 but nothing to
    // 201, and ClearOptionFlags, which would wipe the flag.
    if (type == kTypePolynomial) {
        type = kTypeExplicit;
        polynomial = 1;
    }
}

void PlotItem::Free() {
    for (std::string& text : texts)
        std::string().swap(text);
    for (TreePtr& tree : trees)
        tree.reset();
    attached = {};
    marks = {};
    points = {};
    pixelPairs = {};
    reals = {};
    bytes = {};
}

void PlotItem::SetText(int k, std::string_view text) {
    texts.at(static_cast<std::size_t>(k)) = CutText(text, kFormulaTextChars);
}

void PlotItem::CopyFrom(const PlotItem& source, bool deep) {
    // The type stays because the destination's buffers were made for it.
    const std::uint16_t ownType = type;
    static_cast<PlotFields&>(*this) = source;
    type = ownType;
    texts = source.texts;
    expandedRows = source.expandedRows;
    expandedMode = source.expandedMode;
    levels = source.levels;
    // A shallow copy ends here with new texts beside the destination's old trees and buffer
    // contents.
    if (!deep)
        return;
    for (std::size_t k = 0; k < trees.size(); ++k)
        trees[k] = CloneOwnedTree(source.trees[k]);
    attached = source.attached;
    marks = source.marks;
    CopyBuffer(source.points, points);
    CopyBuffer(source.reals, reals);
    CopyBuffer(source.pixelPairs, pixelPairs);
    CopyBuffer(source.bytes, bytes);
}

void PlotItem::Assign(const PlotItem& source, bool deep) {
    // A polynomial source reads 201, for which Init would allocate no points, and CopyFrom would
    // then copy none. The colour 0 and count 50 passed to Init don't last, since CopyFrom
    // overwrites both.
    const std::uint16_t sourceType = source.IsPolynomial() ? kTypePolynomial : source.type;
    Init(static_cast<std::int16_t>(sourceType), 0, 50);
    CopyFrom(source, deep);
}

bool PlotItem::IsMeshType(bool exclude305) const {
    return IsMeshCode(type, exclude305);
}

bool PlotItem::IsParamSurface() const {
    return type == 303 || type == 306 || type == 307 || type == 316;
}

// Clearing polynomial makes IsPolynomial false for a 201 entry, so the flag must be set after this
// call.
void PlotItem::ClearOptionFlags() {
    pointOption = 0;
    altMode = 0;
    paramOption = 0;
    periodic = 0;
    arrowOption = 0;
    polynomial = 0;
    polarOption = 0;
}

bool PlotItem::ContainsPoint(const Point3& p) const {
    // A point on a face is outside, as is one with a NaN coordinate; a box with equal limits on an
    // axis contains nothing.
    return boxMin.x < p.x && p.x < boxMax.x && boxMin.y < p.y && p.y < boxMax.y && boxMin.z < p.z &&
           p.z < boxMax.z;
}

void ItemName::Set(std::string_view name) {
    // The cut at 20 leaves room for a closing zero in the 21 bytes on file.
    text = CutText(name, kItemNameBytes - 1);
}
