#pragma once
// Integration ranges as typed in the tool dialogs: a lower and an upper limit and a strip
// count, each a formula read at the window's current parameters.
#include <cstdint>
#include <string>

#include "base/Complex.h"

class TFuncWin;

struct TypedRange {
    std::string low;
    std::string high;
    std::string strips;
};

struct StripRange {
    Real low = 0;
    Real high = 0;
    std::int32_t strips = 1;
};

inline constexpr std::int32_t kMaxStrips = 2147483647;

// Reads the three texts in order; 0, or the code of the first that fails: the parser's code,
// 1 "unverständlich" for a formula without a value, 17 "jenseits der Grenzen" for a limit that
// is not a finite number or a strip count outside 1 .. kMaxStrips, 6 "widersprüchliche Daten"
// when the upper limit is not above the lower one. `out` changes only when all succeed.
std::uint16_t ReadStripRange(TFuncWin& w, const TypedRange& typed, StripRange& out);
// The same after a lower limit read otherwise (the interval dialogs read theirs with a
// parameter name): the upper limit, the strip count and their checks.
std::uint16_t ReadStripRangeAbove(TFuncWin& w, Real low, const std::string& high,
                                  const std::string& strips, StripRange& out);
