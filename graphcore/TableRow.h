#pragma once
// Rows of the value tables that the trajectory and sequence drawers write instead of drawing.
#include <string>
#include <string_view>

#include "base/Complex.h"

// A table text never grows beyond this many characters; further rows are dropped.
inline constexpr std::size_t kTableCapacity = 1'000'000;

// Appends a row of a, b and the optional c and d with "\r\n": fixed point with the decimals,
// a as a whole number when firstIsInteger. Width >= 0 right-aligns every value in the width
// (a wider value keeps all its characters), nothing between the columns; a negative width
// writes the values unpadded with the separator before each but the first. A row that would
// bring the table near its capacity is dropped.
void AppendTableRow(std::string& table, int width, int decimals, Real a, Real b, const Real* c,
                    const Real* d, bool firstIsInteger, std::string_view separator);
