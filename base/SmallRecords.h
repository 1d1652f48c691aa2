#pragma once
// Small plain records shared by dialogs, windows and files.
#include <cstdint>
#include <span>

#include "base/Complex.h"

// A range: x minimum, x maximum, y minimum, y maximum.
struct Rect4 {
    Real xMin = 0;
    Real xMax = 0;
    Real yMin = 0;
    Real yMax = 0;

    friend bool operator==(const Rect4&, const Rect4&) = default;
};

// On-screen placement of a document window, in screen pixels.
struct WindowPlacement {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t maximised = 0;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

inline void SetWindowPlacement(WindowPlacement& p, std::int32_t x, std::int32_t y,
                               std::int32_t width, std::int32_t height, bool maximised) {
    p = {x, y, width, height, static_cast<std::uint8_t>(maximised ? 1 : 0)};
}

inline void Store3Longs(std::span<std::int32_t, 3> slots, std::int32_t a, std::int32_t b,
                        std::int32_t c) {
    slots[0] = a;
    slots[1] = b;
    slots[2] = c;
}
