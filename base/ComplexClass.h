#pragma once
// Tests that treat a complex value as a number of a certain size or as a whole number.
#include <cstdint>

#include "base/Complex.h"

// Size class of z by its 1-norm s = abs(re) + abs(im): 1 for s < e^-5000, 2 for s < 1e-16,
// 5 for s > e^5000, 4 for s > e^42, else 3 (also when s is not a number).
int ComplexMagnitudeClass(const Complex& z);

// Whether z is a whole number: the real part within 1e-9 of an integer of magnitude below
// 2147483647 and the imaginary part below 1e-9. n receives the real part rounded to the
// nearest integer (halves toward zero) in every case.
bool ComplexAsInteger(const Complex& z, std::int32_t& n);
