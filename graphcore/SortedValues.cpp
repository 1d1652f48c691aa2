/*
 * Merges new breakpoints into a list by insertion, then thins near-duplicates in one pass.
 */
#include "graphcore/SortedValues.h"

#include <algorithm>

namespace {

constexpr Real kSameValue = 1e-13L;

} // namespace

void BuildSortedValueList(std::vector<Real>& a, std::span<const Real> b) {
    std::vector<Real> list = a;
    for (Real value : b) {
        const auto place =
            std::find_if(list.begin(), list.end(), [value](Real x) { return !(x < value); });
        list.insert(place, value);
    }
    a.clear();
    // The comparison is with the last value kept: 0, 0.8e-13, 1.6e-13 leaves 0 and 1.6e-13.
    for (Real value : list)
        if (a.empty() || value > a.back() + kSameValue)
            a.push_back(value);
}
