/*
 * Tries four places around the other window, right, left, below and above, shifts each onto the
 * screen and keeps the one that overlaps the other window least.
 */
#include "framework/docwin/WindowBeside.h"

#include <array>
#include <cstdint>

namespace {

// The start that puts a length inside [low, high), at `low` when it is longer.
int Inside(int start, int length, int low, int high) {
    // The lower bound is applied last so that it wins. In 0 to 1000, a length of 300 at 900 moves
    // to 700, while a length of 1200 starts at 0.
    return std::max(low, std::min(start, high - length));
}

std::int64_t Area(const TRect& r) {
    return static_cast<std::int64_t>(r.Width()) * r.Height();
}

} // namespace

TRect WindowBeside(const TRect& other, TSize size, const TRect& screen) {
    const std::array<TPoint, 4> sides{{{other.right, other.top},
                                       {other.left - size.cx, other.top},
                                       {other.left, other.bottom},
                                       {other.left, other.top - size.cy}}};
    TRect best;
    std::int64_t bestCovered = -1;
    for (const TPoint& side : sides) {
        const TRect placed({Inside(side.x, size.cx, screen.left, screen.right),
                            Inside(side.y, size.cy, screen.top, screen.bottom)},
                           size);
        const std::int64_t covered = Area(placed & other);
        // The strict comparison keeps the earlier side on a tie, so the order of `sides` is the
        // order of preference.
        if (bestCovered < 0 || covered < bestCovered) {
            best = placed;
            bestCovered = covered;
        }
    }
    return best;
}
