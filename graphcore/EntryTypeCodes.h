/*
 * Names the numeric codes that select how an entry is parsed, completed, differentiated and drawn.
 * Codes from 201 belong to graphs in the plane, from 301 to graphs in space and from 401 to maps.
 * Other code depends on this numbering: the control tables are chosen by the hundreds and indexed
 * by the last two digits, so a code cannot be renumbered on its own.
 */
#pragma once
// The graph type codes that compiling an entry tells apart, by name.
#include <cstdint>

namespace type_code {

// Must stay the lowest code, as the curvature and evolute builders recognise an explicit curve by
// type <= kExplicit.
inline constexpr std::uint16_t kExplicit = 201;
inline constexpr std::uint16_t kPolar = 202;
inline constexpr std::uint16_t kParametric = 203;
inline constexpr std::uint16_t kImplicit = 204;
inline constexpr std::uint16_t kSegment = 205;
inline constexpr std::uint16_t kIntegral = 206;
inline constexpr std::uint16_t kLine = 208;
inline constexpr std::uint16_t kPlanePoint = 209;
inline constexpr std::uint16_t kSystem = 210;
inline constexpr std::uint16_t kSlopeField = 211;
inline constexpr std::uint16_t kSequence = 212;
inline constexpr std::uint16_t kPointSequence = 215;
inline constexpr std::uint16_t kSumGraph = 218;
inline constexpr std::uint16_t kExplicitSurface = 301;
inline constexpr std::uint16_t kCylindricalSurface = 302;
inline constexpr std::uint16_t kParamSurface = 303;
inline constexpr std::uint16_t kSpaceCurve = 304;
inline constexpr std::uint16_t kImplicitSurface = 305;
inline constexpr std::uint16_t kTube = 306;
inline constexpr std::uint16_t kRevolution = 307;
inline constexpr std::uint16_t kSpaceSegment = 308;
inline constexpr std::uint16_t kSpacePoint = 309;
inline constexpr std::uint16_t kSpaceSystem = 310;
inline constexpr std::uint16_t kSpaceSequence = 312;
inline constexpr std::uint16_t kPlane = 315;
inline constexpr std::uint16_t kSphericalSurface = 316;
inline constexpr std::uint16_t kIntersectionCurve = 317;
inline constexpr std::uint16_t kComplexMap = 401;
inline constexpr std::uint16_t kPlaneMap = 402;
inline constexpr std::uint16_t kPlaneMap3 = 403;

// Derived kinds that compiling tells apart.
inline constexpr std::int16_t kTangentPlane = 77;
inline constexpr std::int16_t kEvolute = 83;
inline constexpr std::int16_t kPutInCopy = 180;

} // namespace type_code
