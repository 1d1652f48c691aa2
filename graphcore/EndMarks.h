#pragma once
// The marks at the ends of a curve's range, typed after the range value: "@n" an open circle
// of radius n, "@@n" a filled dot, "@@@n" and "@@@@n" arrow heads pointing one way or the
// other. The radius is capped at kMaxEndMark.
#include <string>

#include "base/Complex.h"

inline constexpr int kMaxEndMark = 20;

struct EndMarks {
    Real circle = 0; // -n open circle, +n filled dot
    Real arrow = 0;  // -n or +n: arrow head of either direction
};

// The marks at the end of the field's text; the text is cut at its first "@". Five or more
// "@", or a negative size, give no marks and leave the text as it is.
EndMarks ParseEndMarks(std::string& text);

// The marks as they are typed ("@@3" for a filled dot of radius 3); empty when there are none.
// Both values count by their whole part.
std::string FormatEndMarks(const EndMarks& marks);
