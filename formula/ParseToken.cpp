/*
 * Closes and opens gaps in the token row by copying tokens in place; the caller keeps the count.
 */
#include "formula/ParseToken.h"

#include <algorithm>

void ShiftTokens(std::vector<ParseToken>& row, int a, int b, int last) {
    const int n = static_cast<int>(row.size());
    if (b - a < 1 || b > last || a < 0 || last >= n)
        return;
    std::copy(row.begin() + b, row.begin() + last + 1, row.begin() + a);
}

void OpenTokenGap(std::vector<ParseToken>& row, int a, int g, int last) {
    if (g < 1 || a < 0 || last < a - 1)
        return;
    const std::size_t needed = static_cast<std::size_t>(last) + g + 1;
    if (row.size() < needed)
        row.resize(needed);
    // Copying from the back keeps overlapping tokens from being overwritten before they are moved;
    // last = a - 1 moves nothing.
    std::copy_backward(row.begin() + a, row.begin() + last + 1, row.begin() + last + 1 + g);
}
