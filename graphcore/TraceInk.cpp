#include "graphcore/TraceInk.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A run ignores other ink this close to its start (in pixels, either axis).
constexpr int kStartReach = 2;

} // namespace

TraceInk::TraceInk(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      runs_(std::size_t(width_) * std::size_t(height_)) {}

void TraceInk::BeginRun(int x, int y) {
    ++run_;
    startX_ = x;
    startY_ = y;
}

void TraceInk::Line(int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0, dy = y1 - y0;
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= n; ++i) {
        // Rounded to the nearest pixel along the segment; one point for a segment in one pixel.
        const int x = n == 0 ? x0 : x0 + (2 * i * dx + (dx < 0 ? -n : n)) / (2 * n);
        const int y = n == 0 ? y0 : y0 + (2 * i * dy + (dy < 0 ? -n : n)) / (2 * n);
        if (Inside(x, y))
            At(x, y) = run_;
    }
}

bool TraceInk::ReachesEarlierRun(int x, int y) const {
    if (std::abs(x - startX_) <= kStartReach && std::abs(y - startY_) <= kStartReach)
        return false;
    for (int u = x - 1; u <= x + 1; ++u)
        for (int v = y - 1; v <= y + 1; ++v)
            if (Inside(u, v) && At(u, v) != 0 && At(u, v) != run_)
                return true;
    return false;
}
