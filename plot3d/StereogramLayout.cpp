/*
 * Checks the stereogram settings and derives from them the grid of cells, the strips and the
 * world-to-pixel scales. The layout is built in a local and copied out only when the checks have
 * passed, so a refusal leaves the caller's layout as it was.
 */
#include "plot3d/StereogramLayout.h"

#include <cmath>

namespace {

constexpr Real kZeroHeight = 1e-16L;

bool InSettingRange(std::int32_t v) {
    return v >= kStereoSettingMin && v <= kStereoSettingMax;
}

bool PositiveFinite(Real v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

bool StereogramSettingsUsable(const StereogramSettings& s) {
    return InSettingRange(s.density) && InSettingRange(s.strips) && InSettingRange(s.pointSize) &&
           std::isfinite(s.depth) && s.depth >= kStereoDepthMin;
}

bool LayOutStereogram(const StereogramSettings& s, std::int32_t width, std::int32_t height,
                      const Point3& boxMin, const Point3& boxMax, StereogramLayout& out) {
    if (!StereogramSettingsUsable(s) || width < 1 || height < 1)
        return false;
    StereogramLayout l;
    l.cell = 2 * s.pointSize;
    // With 640 x 480 pixels, point size 1 and 8 strips, a cell is 2 pixels, giving 320 columns,
    // 238 as the last row index and 40 columns per strip.
    l.columns = (width + 1) / l.cell;
    l.rows = height / l.cell - 2;
    l.width = width;
    l.height = height;
    l.boxMin = boxMin;
    l.boxMax = boxMax;
    l.centre = Midpoint3(boxMin, boxMax);
    const Real dx = boxMax.x - boxMin.x, dy = boxMax.y - boxMin.y;
    const std::int32_t columnsPerStrip = l.columns / s.strips;
    if (l.rows < 0 || l.columns < 2 || columnsPerStrip < 1 || !PositiveFinite(dx) ||
        !PositiveFinite(dy) || !std::isfinite(boxMax.z - boxMin.z))
        return false;
    l.columnStep = dx / (l.columns - 1);
    l.pixelsPerUnit = width / dx;
    l.stripWidth = l.columnStep * columnsPerStrip;
    l.halfStrip = 0.5L * l.stripWidth;
    l.chainLength = 3 * s.strips;
    l.rowStep = dy * l.cell / height;
    // The tiny added height keeps a flat box from dividing by zero.
    l.depthScale = dx * s.depth / ((boxMax.z - boxMin.z + kZeroHeight) * s.strips);
    out = l;
    return true;
}
