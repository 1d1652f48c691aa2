#pragma once
// The axis, grid and label settings of the 2-D frame, as the grid dialog, the axis commands
// and the document edit them, and the world sizes derived from them for the current view.
#include <array>
#include <cstdint>
#include <string>

#include "base/PlaneGeometry.h"
#include "framework/frame2d/ViewFrame.h"

// Bits of `scaleFlags`.
inline constexpr std::int16_t kScaleNumbersX = 1;
inline constexpr std::int16_t kScaleNumbersY = 2;
inline constexpr std::int16_t kScaleNumbersAtFrame = 4;

// Bits of `gridFlags`: quadrants I to IV, rectangular grid, polar sectors, dotted lines.
inline constexpr std::int16_t kGridQuadrant1 = 1;
inline constexpr std::int16_t kGridQuadrant2 = 2;
inline constexpr std::int16_t kGridQuadrant3 = 4;
inline constexpr std::int16_t kGridQuadrant4 = 8;
inline constexpr std::int16_t kGridRectangular = 16;
inline constexpr std::int16_t kGridPolar = 32;
inline constexpr std::int16_t kGridDotted = 64;

// `axisKind`.
inline constexpr std::int16_t kAxisXOnly = 1;
inline constexpr std::int16_t kAxisYOnly = 2;
inline constexpr std::int16_t kAxisBoth = 3;
inline constexpr std::int16_t kAxisPolar = 4;

// Axis names hold at most this many characters (20-byte buffers).
inline constexpr std::size_t kAxisNameLength = 19;

// Two values, one per axis (x, y) or one per output (display, print).
template <class T>
struct AxisPair {
    T x{};
    T y{};
    friend bool operator==(const AxisPair&, const AxisPair&) = default;
};

struct AxisSettings {
    std::int16_t maxIntervals = 101;
    std::int16_t scaleFlags = 0;
    std::int16_t gridFlags = 15;
    std::int16_t polarSectorCount = 12;
    std::int16_t piChar = 112;
    std::int16_t unitChar = 176;
    AxisPair<Real> tickInterval{1, 1};
    std::array<std::string, 3> axisNames{"x", "y", "z"};
    std::int16_t tickLength = 10;
    std::int16_t arrowLength = 7;
    std::int16_t axisKind = kAxisBoth;
    bool rasterShown = false;
    bool ticksShown = true;
    bool namesShown = false;
    bool axesShown = false;
    bool arrowsShown = false;
    bool originLabel = false;
    bool filledArrows = false;
    AxisPair<std::int16_t> decimals{1, 1};
    AxisPair<std::int16_t> labelFrequency{1, 1};
    std::int16_t rasterSize = 5;
    Real arrowWidthRatio = 1;
    bool opaqueLabels = true;
    bool axesChanged = false;
    AxisPair<std::int16_t> axisWidth{1, 2}; // x = display, y = print
    AxisPair<std::int16_t> gridWidth{1, 2}; // x = display, y = print
    bool longHyphen = false;
    std::int16_t hyphenCode = 150;
    AxisPair<bool> piScale{false, false};

    friend bool operator==(const AxisSettings&, const AxisSettings&) = default;
};

// World sizes of the axis elements for the current view.
struct AxisMetrics {
    Point2 halfTick;      // half the tick length, per axis
    Point2 halfRaster;    // half a raster cross, per axis
    Point2 pixelSize;     // world size of one pixel, per axis
    Real arrowLength = 0; // arrowhead length in x units

    friend bool operator==(const AxisMetrics&, const AxisMetrics&) = default;
};

AxisMetrics ComputeAxisMetrics(const ViewFrame& view, const AxisSettings& settings);

// The label frequency of an axis as a divisor: at least 1.
inline int LabelStep(std::int16_t frequency) {
    return frequency < 1 ? 1 : frequency;
}
