#pragma once
// Fractions with a bounded denominator, for scale numbers shown as multiples of pi.
#include <string>

#include "base/Complex.h"

// Greatest common divisor of |a| and |b|; Gcd(0, 0) = 0, Gcd(a, 0) = |a|.
int Gcd(int a, int b);

// The first fraction n / q (q = 1, 2, ..., maxDenominator) with |q x - n| < 0.5 / maxDenominator,
// else the one for q = maxDenominator; in lowest terms, carrying the sign of x. A limit below
// 1 counts as 1.
void ApproximateFraction(Real x, int& numerator, int& denominator);

// The value as a fraction of pi: "" for 1, "-" for -1, else the numerator; then the pi
// character; then "/" and the denominator when it is above 1. 3pi/2 gives "3p/2" for 'p'.
std::string FormatPiMultiple(Real value, int maxDenominator, int piChar);
