#pragma once
// Where a surface of revolution (type 307) keeps its axis, its limits and the parameter slots
// the limits are tied to in PlotFields::extraReals. A pair of slots is packed as
// 100 * upper + lower (0 for none, 1..23 for A..W).
#include <cstddef>

namespace revolution_reals {

inline constexpr std::size_t kAxis = 0; // a, b, c of the axis a x + b y = c at 0, 1, 2
inline constexpr std::size_t kCurveSlots = 3;
inline constexpr std::size_t kAngleSlots = 4;
inline constexpr std::size_t kCurveFrom = 6;
inline constexpr std::size_t kCurveTo = 7;
inline constexpr std::size_t kAngleFrom = 9;
inline constexpr std::size_t kAngleTo = 10;
inline constexpr int kSlotsPerPack = 100;

} // namespace revolution_reals
