#pragma once
// Tolerances and limits shared by the plane and space geometry functions.
#include <numbers>

#include "base/Complex.h"

namespace geometry {

inline constexpr Real kNearZero = 1e-16L;      // below this a length or square counts as zero
inline constexpr Real kAngleLimit = 5e18L;     // larger angles are refused by the polar conversions
inline constexpr Real kPi = std::numbers::pi_v<Real>;
inline constexpr Real kHalfPi = kPi / 2;
inline constexpr Real kExpOf42 = 1739274941520501047.394681303611235L;  // e^42, "far away"

}  // namespace geometry
