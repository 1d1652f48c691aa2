#pragma once
// The text of a scale number beside a tick.
#include <cstddef>
#include <string>

#include "base/Complex.h"

// Scale numbers hold at most this many characters (a 20-byte buffer).
inline constexpr std::size_t kScaleNumberLength = 19;

// The number for the value v under a decimals code: its units digit d gives the decimals (for
// d = 0 the value truncated toward zero, beyond the int range saturated); with piScale the
// value as a fraction of pi with a denominator of at most 100 and piChar for pi; a code of 10
// or more appends unitChar. A longer text is cut to 19 characters, keeping the unit character.
std::string FormatScaleNumber(Real v, int decimalsCode, bool piScale, int piChar, int unitChar);
