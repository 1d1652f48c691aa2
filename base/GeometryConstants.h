#pragma once
// Limits of the plane and space geometry functions, beside the shared near-zero tolerance.
#include <numbers>

#include "base/GlobalConstants.h"

namespace geometry {

inline constexpr Real kAngleLimit = 5e18L; // larger angles are refused by the polar conversions
inline constexpr Real kPi = std::numbers::pi_v<Real>;
inline constexpr Real kHalfPi = kPi / 2;
inline constexpr Real kTwoPi = 2 * kPi;
inline constexpr Real kDegreesPerRadian = 180 / kPi;
// Below this a length, distance or divisor counts as zero.
inline constexpr Real kTiny = 1e-16L;

} // namespace geometry
