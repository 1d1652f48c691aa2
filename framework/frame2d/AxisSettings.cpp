/*
 * Converts pixel settings to world sizes, to be recomputed when the view changes: tick length 10
 * at pixel size 0.02 gives halfTick 0.1.
 */
#include "framework/frame2d/AxisSettings.h"

AxisMetrics ComputeAxisMetrics(const ViewFrame& view, const AxisSettings& settings) {
    const Point2& s = view.pixelSize;
    AxisMetrics m;
    m.halfTick = {0.5L * settings.tickLength * s.x, 0.5L * settings.tickLength * s.y};
    m.halfRaster = {0.5L * settings.rasterSize * s.x, 0.5L * settings.rasterSize * s.y};
    m.pixelSize = s;
    m.arrowLength = settings.arrowLength * s.x;
    return m;
}
