#pragma once
// A white memory bitmap to draw on and read back in tests.
#include <vector>

#include "platform/DC.h"

struct Canvas {
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    explicit Canvas(int w = 40, int h = 40, double pixelRatio = 1)
        : width(w), height(h), bitmap(w, h, pixelRatio) {
        dc.SelectObject(bitmap);
        dc.FillRect({0, 0, w, h}, TBrush(kWhite));
    }
    // Pixels that differ from white.
    std::vector<TPoint> Drawn() const {
        std::vector<TPoint> out;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (dc.GetPixel(x, y) != kWhite)
                    out.push_back({x, y});
        return out;
    }
    // Bounding box (right and bottom exclusive) of the drawn pixels; empty when none.
    TRect Bounds() const {
        TRect r{width, height, -1, -1};
        for (TPoint p : Drawn())
            r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x + 1),
                 std::max(r.bottom, p.y + 1)};
        return r.right < 0 ? TRect{} : r;
    }
    // Same pixels as another canvas.
    bool SameAs(const Canvas& o) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (dc.GetPixel(x, y) != o.dc.GetPixel(x, y))
                    return false;
        return true;
    }
    int width;
    int height;
    TBitmap bitmap;
    TMemoryDC dc;
};
