/*
 * Turns three typed texts, two limit formulas and a strip count, into a range that is handed out
 * when each is valid and the upper limit lies strictly above the lower.
 */
#include "tools/LineIntLimits.h"

#include <cmath>

#include "framework/docwin/ErrorCodes.h"
#include "framework/funcwin/FuncWin.h"

namespace {

std::uint16_t ReadLimit(TFuncWin& w, const std::string& text, Real& value) {
    if (const std::uint16_t code = w.EvaluateText(text, value))
        return code;
    return std::isfinite(value) ? 0 : kErrOutOfRange;
}

} // namespace

std::uint16_t ReadStripRange(TFuncWin& w, const TypedRange& typed, StripRange& out) {
    StripRange read;
    if (const std::uint16_t code = ReadLimit(w, typed.low, read.low))
        return code;
    if (const std::uint16_t code = ReadLimit(w, typed.high, read.high))
        return code;
    if (const std::uint16_t code = w.ReadNumber(typed.strips, 1, kMaxStrips, read.strips))
        return code;
    // The limits themselves are compared: an added tolerance vanishes beside large limits.
    if (!(read.high > read.low))
        return kErrContradictory;
    // Written last, so the caller's range keeps its old contents on every error return.
    out = read;
    return 0;
}
