/*
 * Clips a segment on request before the writer gets it, and shades a polygon along x or, failing
 * that, y.
 */
#include "framework/pictex/PictexTarget.h"

bool PictexTarget::Segment(Point2 a, Point2 b, bool clip) {
    if (clip && !view_.ClipSegmentToView(a, b))
        return false;
    writer_.PictexSegment(view_, a, b, 0);
    return true;
}

void PictexTarget::Fill(std::span<const Point2> polygon, int density) {
    if (!writer_.PictexShade(polygon, true, density))
        writer_.PictexShade(polygon, false, density);
}
