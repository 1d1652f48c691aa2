#pragma once
// Logical pixels on a surface of a device pixel ratio, also a fractional one: pixel p covers the
// device pixels From(p) .. From(p + 1) - 1, so that at ratio 1.5 the pixels alternate between
// one and two device pixels across.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace detail {

struct PixelGrid {
    int num = 1; // the ratio is num / den
    int den = 1;

    // The ratio as a fraction of denominator up to 8 (1.25 is 5/4, 1.5 is 3/2).
    static PixelGrid ForRatio(double ratio) {
        if (!(ratio > 1))
            return {};
        for (int d = 1; d <= 8; ++d) {
            const double n = std::round(ratio * d);
            if (std::abs(n - ratio * d) < 1e-6 * d)
                return {static_cast<int>(n), d};
        }
        return {static_cast<int>(std::lround(ratio * 8)), 8};
    }
    double Ratio() const { return double(num) / den; }
    bool Whole() const { return den == 1; }
    // The first device pixel of logical pixel p.
    std::int64_t From(std::int64_t p) const { return FloorDiv(p * num, den); }
    // The device pixels of logical pixel p.
    int Across(std::int64_t p) const { return static_cast<int>(From(p + 1) - From(p)); }
    // The logical pixel that device pixel d lies in.
    std::int64_t PixelOf(std::int64_t d) const { return FloorDiv((d + 1) * den - 1, num); }
    // The device pixels across a one-pixel pen's slanting line.
    int Pen() const { return std::max(1, static_cast<int>(std::lround(Ratio()))); }
    // A length in pixels in device pixels, rounded up.
    std::int64_t Length(std::int64_t n) const { return -FloorDiv(-n * num, den); }
    // The device pixels of a surface of n logical pixels, and back.
    int DeviceExtent(int n) const { return static_cast<int>(From(n)); }
    int LogicalExtent(int deviceExtent) const {
        return deviceExtent <= 0 ? 0 : static_cast<int>(PixelOf(deviceExtent - 1) + 1);
    }

private:
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        const std::int64_t q = a / b;
        return (a % b != 0 && a < 0) ? q - 1 : q;
    }
};

} // namespace detail
