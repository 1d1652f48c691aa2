#pragma once
// What a window shows: its client pixels, read back as a user's screen shows them.
#include <cstddef>
#include <vector>

#include "platform/DC.h"
#include "platform/Window.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // row by row

    COLORREF At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return RGB(255, 255, 255);
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
    // The colour is within r pixels of (x, y).
    bool Near(int x, int y, COLORREF colour, int r = 1) const {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (At(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
};

inline Picture TakePicture(TDC& dc, int width, int height) {
    Picture p{width, height, {}};
    p.pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels.push_back(dc.GetPixel(x, y));
    return p;
}

inline Picture TakePicture(TWindow& window) {
    const TRect client = window.GetClientRect();
    TClientDC dc(window);
    return TakePicture(dc, client.Width(), client.Height());
}

// Pixels in which the two pictures differ (all of them when the sizes differ).
inline std::size_t DifferingPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height)
        return a.pixels.size() + b.pixels.size();
    std::size_t n = 0;
    for (std::size_t k = 0; k < a.pixels.size(); ++k)
        n += a.pixels[k] != b.pixels[k];
    return n;
}
