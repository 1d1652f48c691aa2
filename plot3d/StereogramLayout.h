#pragma once
// The geometry of a random-dot stereogram: how a plot area of W x H pixels is cut into cells
// and strips over the box of the surfaces drawn, and where the partner of a dot lies. A dot at
// x repeats at x + strip width where the surface is at the height of the box's centre, closer
// where it is higher and farther where it is lower, by at most dx x depth / (2 x strips).
#include <cstdint>

#include "base/Complex.h"
#include "base/SpaceGeometry.h"

// The four settings of the stereogram dialog.
struct StereogramSettings {
    std::int32_t density = 60;  // percent of the cells of the first strip that seed a chain
    std::int32_t strips = 8;    // strips across the picture
    std::int32_t pointSize = 1; // side of a dot in pixels
    Real depth = 0.75L;         // relief strength
};

// Bounds of the settings; documents and settings files may bring anything.
inline constexpr std::int32_t kStereoSettingMin = 1;
inline constexpr std::int32_t kStereoSettingMax = 99;
inline constexpr Real kStereoDepthMin = 1e-13L;

// Each count in 1..99 and the depth a finite number of at least 1e-13.
bool StereogramSettingsUsable(const StereogramSettings& s);

struct StereogramLayout {
    std::int32_t cell = 2;    // pixels per cell side: 2 x point size
    std::int32_t columns = 0; // cells across the plot area
    std::int32_t rows = -1;   // rows of cells drawn, less 2 (so the last row index)
    std::int32_t width = 0;   // plot area in pixels
    std::int32_t height = 0;
    Point3 boxMin, boxMax, centre; // the union box of the surfaces drawn
    Real pixelsPerUnit = 0;        // in x
    Real columnStep = 0;           // world x per cell column
    Real rowStep = 0;              // world y per cell row
    Real stripWidth = 0;           // world x between partners at the centre's height
    Real halfStrip = 0;
    std::int32_t chainLength = 0; // partners after a seed dot: 3 x strips
    Real depthScale = 0;          // world x per unit of height

    // Where the partner of a dot at x lies when the surface halfway to it is at height z.
    Real Partner(Real x, Real z) const { return x + stripWidth - (z - centre.z) * depthScale; }
    // The pixel column (from the plot area's left, rounded) of a dot at x; -1 when x lies left
    // of the box or a dot of the point size there reaches beyond the plot area.
    std::int32_t Column(Real x, std::int32_t pointSize) const {
        const Real v = (x - boxMin.x) * pixelsPerUnit + 0.5L; // at least 0.5 from the box on
        if (!(v >= 0.5L) || v >= Real(width - pointSize + 1))
            return -1;
        return static_cast<std::int32_t>(v);
    }
};

// The layout of usable settings on a plot area over a box. False, with nothing drawn, when
// the area has fewer than two columns or no row, a strip would be narrower than one column,
// or the box has no extent in x or y.
bool LayOutStereogram(const StereogramSettings& s, std::int32_t width, std::int32_t height,
                      const Point3& boxMin, const Point3& boxMax, StereogramLayout& out);
