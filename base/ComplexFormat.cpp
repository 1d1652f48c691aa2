/*
 * Formats each part separately with FormatFixed, then joins and cuts the text.
 */
#include "base/ComplexFormat.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"

std::string FormatComplex(const Complex& z, std::size_t maxLength, int decimals,
                          bool showImaginary) {
    const int width = decimals + 2;
    std::string text = FormatFixed(z.re, width, decimals);
    // The sign is written by the separator, so the magnitude is passed to avoid a second minus.
    if (showImaginary)
        StrCat8(text, z.im >= 0 ? " + " : " - ", FormatFixed(std::abs(z.im), width, decimals), "i");
    if (text.size() > maxLength)
        text.resize(maxLength);
    return text;
}
