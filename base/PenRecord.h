#pragma once
// The pen of a graph item and of its attached items.
#include <cstdint>

struct PenSpec {
    std::int16_t colourIndex = 0;
    std::int16_t penWidth = 0;
    std::int16_t penStyle = 0;

    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};
