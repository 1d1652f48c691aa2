#pragma once
// Breakpoint lists of the region and shading computations.
#include <span>
#include <vector>

#include "base/Complex.h"

// Each value of b is put before the first value of a that is not smaller than it; then values
// that lie within 1e-13 above the last value kept are dropped (the first value always stays).
// b is left as it is.
void BuildSortedValueList(std::vector<Real>& a, std::span<const Real> b);
