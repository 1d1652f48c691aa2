#pragma once
// The number type of every value Quorvil computes: a pair of 80-bit extended reals.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Quorvil needs the 80-bit x87 extended real as long double");

using Real = long double;

struct Complex {
    Real re = 0;
    Real im = 0;

    friend bool operator==(const Complex&, const Complex&) = default;
};
