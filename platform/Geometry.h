/*
 * Small constexpr value types for window coordinates, compared member by member, with no check for
 * overflow. A rectangle keeps its edges as given, even reversed, so its width and height can be
 * negative; Normalized puts the edges in order, while the other methods take them as they stand.
 */
#pragma once
// Integer points, sizes and rectangles of the window system. A rectangle includes its left and
// top edge and excludes its right and bottom edge.
#include <algorithm>

struct TSize {
    int cx = 0;
    int cy = 0;
    constexpr TSize() = default;
    constexpr TSize(int x, int y) : cx(x), cy(y) {}
    constexpr bool operator==(const TSize&) const = default;
};

struct TPoint {
    int x = 0;
    int y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const TPoint&) const = default;
    constexpr TPoint operator+(const TPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr TRect(const TPoint& p, const TSize& s)
        : left(p.x), top(p.y), right(p.x + s.cx), bottom(p.y + s.cy) {}
    constexpr bool operator==(const TRect&) const = default;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(const TPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Edges (10, 20, 4, 5) become (4, 5, 10, 20).
    constexpr TRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    constexpr TRect operator&(const TRect& o) const {
        TRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
        // Rectangles that lie apart or merely touch give the all-zero rectangle, so empty results
        // compare equal: spans 0 to 10 and 10 to 20 meet with left and right both 10, which is
        // empty.
        return r.IsEmpty() ? TRect{} : r;
    }
};
