#pragma once
// Text of a complex value in fixed-point form, "re + im i".
#include <cstddef>
#include <string>

#include "base/Complex.h"

// The real part with `decimals` decimals in a field of decimals + 2; with showImaginary
// " + " or " - ", the magnitude of the imaginary part in the same form and "i". The text is
// cut after maxLength characters.
std::string FormatComplex(const Complex& z, std::size_t maxLength, int decimals,
                          bool showImaginary);
