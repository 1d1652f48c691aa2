/*
 * Turns typed texts into a checked integration range, stopping at the first text that fails.
 * ReadStripRange evaluates the lower limit and leaves the rest to ReadStripRangeAbove, so both
 * ways in apply the same checks.
 */
#include "tools/StripRange.h"

#include <cmath>

#include "framework/docwin/ErrorCodes.h"
#include "framework/funcwin/FuncWin.h"

namespace {

std::uint16_t ReadLimit(TFuncWin& w, const std::string& text, Real& value) {
    if (const std::uint16_t code = w.EvaluateText(text, value))
        return code;
    // A text can evaluate without an error and still give infinity or NaN, so finiteness is tested
    // separately.
    return std::isfinite(value) ? 0 : kErrOutOfRange;
}

} // namespace

std::uint16_t ReadStripRange(TFuncWin& w, const TypedRange& typed, StripRange& out) {
    Real low = 0;
    if (const std::uint16_t code = ReadLimit(w, typed.low, low))
        return code;
    return ReadStripRangeAbove(w, low, typed.high, typed.strips, out);
}

std::uint16_t ReadStripRangeAbove(TFuncWin& w, Real low, const std::string& high,
                                  const std::string& strips, StripRange& out) {
    StripRange read;
    read.low = low;
    // Tested here too, since a limit read by another caller has not passed ReadLimit.
    if (!std::isfinite(low))
        return kErrOutOfRange;
    if (const std::uint16_t code = ReadLimit(w, high, read.high))
        return code;
    if (const std::uint16_t code = w.ReadNumber(strips, 1, kMaxStrips, read.strips))
        return code;
    // The limits themselves are compared: an added tolerance vanishes beside large limits.
    if (!(read.high > read.low))
        return kErrContradictory;
    out = read;
    return 0;
}
