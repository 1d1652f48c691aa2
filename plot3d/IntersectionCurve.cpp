/*
 * Holds the rules by which two surfaces form an intersection curve: which types qualify, their
 * order and kind, and how the curve entry packs plane normals and its dependent coordinate.
 * OrderSurfacePair settles order and kind together; the other functions read or write the entry
 * itself.
 */
#include "plot3d/IntersectionCurve.h"

#include <algorithm>
#include <utility>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotInventory.h"
#include "graphcore/PlotItem.h"

using namespace type_code;

namespace {

// Where the two plane normals stand among the entry's type-dependent reals.
constexpr std::size_t kFirstNormalReal = 0;
// Each normal takes three consecutive reals, so the two together fill 0 to 5.
constexpr std::size_t kSecondNormalReal = 3;

std::size_t NormalReal(bool second) {
    return second ? kSecondNormalReal : kFirstNormalReal;
}

} // namespace

bool MeetsInCurve(std::uint16_t type) {
    return type == kExplicitSurface || type == kImplicitSurface || type == kPlane;
}

std::int16_t IntersectionKindOf(std::uint16_t firstType, std::uint16_t secondType) {
    // The integer division maps the sums to consecutive kinds: 301 + 301 leaves 5, giving 143; 305
    // + 301 leaves 9, giving 144; 315 + 301 leaves 19, giving 145; 305 + 315 leaves 23, giving
    // 146; 315 + 315 leaves 33, giving 147. Other types give meaningless kinds.
    return static_cast<std::int16_t>((firstType + secondType - 597) / 7 + kIntersectExplicit);
}

ErrorCode OrderSurfacePair(SurfacePair& pair) {
    if (pair.first == pair.second)
        return kErrChooseTwo;
    if (pair.firstType == kImplicitSurface && pair.secondType == kImplicitSurface)
        return kErrNotUnderstood;
    // Pairs of equal type keep the order in which they were chosen. A pair refused above is left
    // unchanged.
    if (pair.secondType == kImplicitSurface ||
        (pair.firstType == kExplicitSurface && pair.secondType == kPlane)) {
        std::swap(pair.first, pair.second);
        std::swap(pair.firstType, pair.secondType);
    }
    pair.kind = IntersectionKindOf(pair.firstType, pair.secondType);
    return kErrNone;
}

Point3 StoredPlaneNormal(const PlotItem& curve, bool second) {
    const std::size_t k = NormalReal(second);
    return {curve.extraReals[k], curve.extraReals[k + 1], curve.extraReals[k + 2]};
}

void StorePlaneNormal(PlotItem& curve, bool second, const Point3& normal) {
    const std::size_t k = NormalReal(second);
    curve.extraReals[k] = normal.x;
    curve.extraReals[k + 1] = normal.y;
    curve.extraReals[k + 2] = normal.z;
}

int DependentCoordinate(const PlotItem& curve) {
    const int k = curve.gridColour + 2;
    return k >= 0 && k <= 2 ? k : -1;
}

Point3 MeshNormal(const Point3& node0, const Point3& node1, const Point3& nodeNextRow) {
    Point3 n;
    Cross3(n, node1 - node0, nodeNextRow - node0);
    ScaleBySmallestComponent3(n);
    return n;
}

void IntersectSourceBoxes(PlotInventory& inventory, int index) {
    PlotItem& e = inventory[index];
    // LastIndex is itself a valid index. A curve may not be its own source; with an invalid source
    // its box stays as it was.
    const auto valid = [&](int i) { return i >= 0 && i <= inventory.LastIndex && i != index; };
    if (!valid(e.firstSource) || !valid(e.secondSource))
        return;
    const PlotItem& a = inventory[e.firstSource];
    const PlotItem& b = inventory[e.secondSource];
    // Boxes that do not overlap give a minimum above the maximum: x from 0 to 1 against 2 to 3
    // yields 2 and 1.
    e.boxMin = {std::max(a.boxMin.x, b.boxMin.x), std::max(a.boxMin.y, b.boxMin.y),
                std::max(a.boxMin.z, b.boxMin.z)};
    e.boxMax = {std::min(a.boxMax.x, b.boxMax.x), std::min(a.boxMax.y, b.boxMax.y),
                std::min(a.boxMax.z, b.boxMax.z)};
}
