/*
 * Turns a tick value into short text, as a whole number, a fixed decimal or a multiple of pi. The
 * text is cut before the unit character is added, so the unit survives.
 */
#include "framework/frame2d/ScaleNumber.h"

#include <climits>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/PiFraction.h"

namespace {

// Truncation toward zero, held to the int range; NaN gives 0.
int TruncatedInt(Real v) {
    if (std::isnan(v))
        return 0;
    // The limits are tested first because converting an out-of-range value to int is undefined.
    if (v >= Real(INT_MAX))
        return INT_MAX;
    if (v <= Real(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

} // namespace

std::string FormatScaleNumber(Real v, int decimalsCode, bool piScale, int piChar, int unitChar) {
    // Code 12 means two decimals and a unit character; negative codes count as 0.
    const int d = decimalsCode < 0 ? 0 : decimalsCode % 10;
    std::string text;
    if (piScale)
        text = FormatPiMultiple(v, 100, piChar);
    else if (d == 0)
        text = std::to_string(TruncatedInt(v));
    else
        text = FormatFixed(v, d + 2, d);
    const bool withUnit = decimalsCode >= 10;
    const std::size_t room = withUnit ? kScaleNumberLength - 1 : kScaleNumberLength;
    if (text.size() > room)
        text.resize(room);
    if (withUnit)
        text.push_back(static_cast<char>(unitChar));
    return text;
}
