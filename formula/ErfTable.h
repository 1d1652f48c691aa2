#pragma once
// The error function at the steps k / 100, k = 0 .. 640, to extended precision.
#include <array>

#include "base/Complex.h"

inline constexpr int kErfTableSize = 641;

// Built once, on first use.
const std::array<Real, kErfTableSize>& ErfTable();
