#include "framework/frame2d/LabelPlacement.h"

#include <algorithm>
#include <cstdint>

PixelRect PlaceLabel(PixelPoint anchor, int w, int h, int horizontal, int vertical) {
    PixelRect r;
    r.left = anchor.x + ((horizontal - 1) * w) / 2;
    r.top = anchor.y - ((vertical + 1) * h) / 2;
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

namespace {

// The offset that brings [from, to) into [low, high) the least way, low winning over high.
std::int32_t ShiftInto(std::int32_t from, std::int32_t to, std::int32_t low, std::int32_t high) {
    if (from < low)
        return low - from;
    if (to > high)
        return std::max(high - to, low - from);
    return 0;
}

// The middle of [from, to) lies in [low, high], counted in half pixels.
bool MiddleOn(std::int32_t from, std::int32_t to, std::int32_t low, std::int32_t high) {
    const std::int64_t twiceMiddle = std::int64_t{from} + to;
    return twiceMiddle >= 2 * std::int64_t{low} && twiceMiddle <= 2 * std::int64_t{high};
}

} // namespace

PixelRect KeepLabelOnArea(const PixelRect& label, const PixelArea& area) {
    const std::int32_t right = area.left + area.width, bottom = area.top + area.height;
    if (!MiddleOn(label.left, label.right, area.left, right) ||
        !MiddleOn(label.top, label.bottom, area.top, bottom))
        return label;
    const std::int32_t dx = ShiftInto(label.left, label.right, area.left, right);
    const std::int32_t dy = ShiftInto(label.top, label.bottom, area.top, bottom);
    return {label.left + dx, label.top + dy, label.right + dx, label.bottom + dy};
}
