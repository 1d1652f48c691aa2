#pragma once
// Number <-> text conversion in the C locale, whatever the process locale is.
#include <string>
#include <string_view>

#include "base/Complex.h"

// printf "%<width>.<decimals>Lf": fixed point, right-aligned in at least `width` characters.
// A negative width aligns left, as the format text would; negative decimals count as 0. A number
// that rounds to zero is written without a sign.
std::string FormatFixed(Real value, int width, int decimals);

// printf "%<decimals + 3>.<decimals>LE". With the power form the text from the "E" on becomes
// "*10^" and the exponent as printed: 12345 with 4 decimals gives "1.2345*10^+04".
std::string FormatScientific(Real value, int decimals, bool powerForm);

// The longest decimal number at the start of the text (after white space): optional sign,
// digits with an optional point, optional exponent. 0 when there is none.
Real ParseLongDouble(std::string_view text);

// Duration text: [dd:][hh:]mm:ss with two-digit fields from the first non-zero one (minutes
// at least); in the minutes form the whole duration is counted in minutes, "62:05".
std::string FormatElapsed(int seconds, bool minutesForm);
