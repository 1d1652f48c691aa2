#pragma once
// The values that are no numbers, for feeding them to the code under test.
#include <limits>

#include "base/GlobalConstants.h"

inline constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
inline constexpr Real kInf = std::numeric_limits<Real>::infinity();
