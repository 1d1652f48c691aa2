#pragma once
// Small integer and range helpers on extended reals.
#include <cstdint>

#include "base/Complex.h"

// Nearest 32-bit integer: a fraction above one half rounds away from zero, an exact half
// toward zero (2.5 -> 2, -2.5 -> -2); magnitudes beyond 2147483647 give +-2147483647.
// NaN gives 0.
std::int32_t RoundToInt(Real value);

// Greatest common divisor by Euclid's remainders, signs as the remainders leave them;
// b = 0 gives a.
int IntGcd(int a, int b);

// Lowers `lower` to the value when it is smaller, raises `upper` when it is larger.
void WidenBounds(Real value, Real& lower, Real& upper);
