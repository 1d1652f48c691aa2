#pragma once
// Small text services of the graph entries: numbers scanned out of free text, an equation
// turned into an expression, and the non-empty test of the inventory dialog.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/Complex.h"

inline constexpr std::size_t kMaxScannedNumbers = 128;

// Stores the numbers of the text in out, in order, and returns how many. Digits, "-" and "."
// make up numbers, every other character separates them; a run is taken when it holds a digit,
// at most one "." and a "-" only in front. At most kMaxScannedNumbers and out.size() numbers.
std::size_t ScanNumber(std::string_view text, std::span<Real> out);

// "left=right" becomes "right-(left)", split at the first "=". False, and out unchanged, when
// nothing follows the "=", when there is none, or when the result would not fit a formula
// text of maxChars characters.
bool EquationToExpression(std::string& out, std::string_view equation, std::size_t maxChars);

inline bool IsNonEmptyText(std::string_view text) {
    return !text.empty() && text.front() != '\0';
}
