#pragma once
// The view of the 2-D frame: the world rectangle a graph window shows, kept either by its
// centre and half-width (centre mode) or by its box (corner mode), and the mapping between
// world coordinates and the pixels of the plot area.
#include <cstdint>

#include "base/PlaneGeometry.h"
#include "base/SmallRecords.h"

// Where the view is mapped to, in device pixels: the client area on screen, the picture's
// place on the page while printing.
struct PixelArea {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int32_t width = 11;
    std::int32_t height = 11;

    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Left and top included, right and bottom as the drawing calls take them.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr Real kDefaultHalfSize = 5;

struct ViewFrame {
    Point2 viewCentre{0, 0};
    Real halfWidth = kDefaultHalfSize;
    Real halfHeight = kDefaultHalfSize;
    Point2 pixelSize{0.02L, 0.02L}; // world units per pixel
    Point2 pixelsPerUnit{50, 50};
    Rect4 viewBox{-kDefaultHalfSize, kDefaultHalfSize, -kDefaultHalfSize, kDefaultHalfSize};
    Real aspect = 1; // world height of a pixel / its world width
    bool cornerMode = false;
    Real zoomFactor = 1.01L;
    Real shiftFraction = 0.01L;
    PixelArea area; // the plot area the scale was last computed for

    friend bool operator==(const ViewFrame&, const ViewFrame&) = default;

    // Scale for the plot area: the first and the last pixel of a row lie on xmin and xmax.
    void ComputeScale(const PixelArea& plotArea);
    // Re-derives the dependent half of the view (box from centre, or centre from box) for the
    // plot area, then the scale.
    void SetupView(const PixelArea& plotArea);
    // Centre mode about the origin with half sizes 5 and equal scales (no set-up).
    void ResetToDefault();

    Real XToPixelF(Real x) const { return area.left + pixelsPerUnit.x * (x - viewBox.xMin); }
    Real YToPixelF(Real y) const { return area.top + pixelsPerUnit.y * (viewBox.yMax - y); }
    // Column of x; -1 left of the plot area and W + 1 right of it (not shifted by L).
    std::int32_t XToPixel(Real x) const;
    std::int32_t YToPixel(Real y) const;
    // As XToPixel, but an off-view value is clamped to one pixel beyond the plot area, shifted
    // by L; false then.
    bool XToPixelChecked(Real x, std::int32_t& column) const;
    bool YToPixelChecked(Real y, std::int32_t& row) const;
    // Both coordinates; off-view ones become L - 1, L + W + 1, T - 1 or T + H + 1.
    bool WorldToPixel(Real x, Real y, PixelPoint& out) const;
    // The point in device pixels of a surface with `ratio` of them per pixel (pixel p at
    // floor(p * ratio)), for a point WorldToPixel found in view.
    PixelPoint WorldToDevicePixel(Real x, Real y, double ratio) const;

    Real PixelToX(std::int32_t px) const {
        return viewBox.xMin + pixelSize.x * (Real(px) - area.left);
    }
    Real PixelToY(std::int32_t py) const {
        return viewBox.yMax - pixelSize.y * (Real(py) - area.top);
    }
    Point2 PixelToWorld(const PixelPoint& p) const { return {PixelToX(p.x), PixelToY(p.y)}; }
    Rect4 PixelRectToWorld(const PixelRect& r) const;
    // The rectangle's pixels, clamped to the plot area.
    PixelRect WorldRectToPixels(const Rect4& r) const;

    // Borders included; false when a coordinate is not a number. In line: curves test every
    // sample.
    bool InView(Real x, Real y) const {
        return viewBox.xMin <= x && x <= viewBox.xMax && viewBox.yMin <= y && y <= viewBox.yMax;
    }
    bool InPlotArea(std::int32_t px, std::int32_t py, bool printing) const;
    // Cuts the segment to the view inset by one pixel; false when nothing of it is visible.
    bool ClipSegmentToView(Point2& p, Point2& q) const;
};
