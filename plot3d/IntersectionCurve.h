#pragma once
// The curve in which two surfaces meet (an entry of type 317): which surfaces take part, how a
// chosen pair is ordered and which derived kind it gives, where the entry keeps the normals of
// its planes, and the test that a kept start point still lies on the rebuilt curve.
#include <cstdint>

#include "base/SpaceGeometry.h"
#include "framework/docwin/ErrorCodes.h"

struct PlotItem;
class PlotInventory;

inline constexpr std::uint16_t kIntersectionCurveType = 317;
// Derived kinds of the ordered pairs: 143 explicit and explicit, 144 implicit and explicit,
// 145 plane and explicit, 146 implicit and plane, 147 plane and plane.
inline constexpr std::int16_t kIntersectExplicit = 143;
inline constexpr std::int16_t kIntersectImplicitExplicit = 144;
inline constexpr std::int16_t kIntersectPlaneExplicit = 145;
inline constexpr std::int16_t kIntersectImplicitPlane = 146;
inline constexpr std::int16_t kIntersectPlanes = 147;
// "zwei aussuchen": the same surface chosen twice.
inline constexpr ErrorCode kErrChooseTwo = 23;

inline bool IsIntersectionKind(std::int16_t kind) {
    return kind >= kIntersectExplicit && kind <= kIntersectPlanes;
}
// Explicit surfaces, implicit surfaces and planes meet in an intersection curve.
bool MeetsInCurve(std::uint16_t type);

// A chosen pair of surfaces: inventory indices and types, in order once OrderSurfacePair
// accepted it, with its kind.
struct SurfacePair {
    std::int16_t first = -1;
    std::int16_t second = -1;
    std::uint16_t firstType = 0;
    std::uint16_t secondType = 0;
    std::int16_t kind = 0;
};

// Puts an implicit surface first, and a plane before an explicit surface, then sets the kind.
// Error 23 for one surface chosen twice; error 1 ("unverständlich") for two implicit surfaces:
// neither can be solved for a coordinate, so their curve has no projection to trace.
ErrorCode OrderSurfacePair(SurfacePair& pair);

// The ordered pair's types give the kind: (type1 + type2 - 597) / 7 + 143.
std::int16_t IntersectionKindOf(std::uint16_t firstType, std::uint16_t secondType);

// The normals of the entry's planes (first and second source), kept in the entry's
// type-dependent reals so that documents carry them.
Point3 StoredPlaneNormal(const PlotItem& curve, bool second);
void StorePlaneNormal(PlotItem& curve, bool second, const Point3& normal);

// The coordinate the entry's lifting tree gives: 0 x, 1 y, 2 z (from the offset the entry
// keeps in its grid-colour word: 0 z, -1 y, -2 x); -1 for an offset out of range.
int DependentCoordinate(const PlotItem& curve);

// The normal (node 1 - node 0) x (node c+1 - node 0) of three mesh nodes, divided by its
// smallest component above 1e-16.
Point3 MeshNormal(const Point3& node0, const Point3& node1, const Point3& nodeNextRow);

// The box of the intersection curve at index: the overlap of its two surfaces' boxes.
void IntersectSourceBoxes(PlotInventory& inventory, int index);

// Registers "Schnittkurve ..." with the 3-D window's commands.
void RegisterIntersectionCurveCommand();
