#pragma once
// What a user reads off the screen in the live tests.
#include <map>
#include <vector>

#include "platform/LiveInput.h"

// Rows that a horizontal line in one colour other than white and black crosses (at least 80 % of
// the width), top to bottom: a graph of y = constant as the screen shows it.
inline std::vector<int> ColouredLineRows(const live::Pixels& p) {
    std::vector<int> rows;
    for (int y = 0; y < p.height; ++y) {
        std::map<COLORREF, int> count;
        for (int x = 0; x < p.width; ++x)
            ++count[p.At(x, y)];
        for (const auto& [colour, n] : count)
            if (colour != RGB(255, 255, 255) && colour != RGB(0, 0, 0) && n * 5 >= p.width * 4)
                rows.push_back(y);
    }
    return rows;
}

// The picture of a window's client area has something drawn on it: pixels of at least two
// colours other than the one that fills most of it.
inline int DrawnPixels(const live::Pixels& p) {
    std::map<COLORREF, int> count;
    for (COLORREF c : p.colours)
        ++count[c];
    int most = 0;
    for (const auto& [colour, n] : count)
        most = std::max(most, n);
    return static_cast<int>(p.colours.size()) - most;
}
