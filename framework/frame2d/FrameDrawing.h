#pragma once
// Drawing primitives of the 2-D frame on a device context: world segments, point markers and
// line widths that grow with the resolution of the output device.
#include "base/PlaneGeometry.h"
#include "framework/frame2d/ViewFrame.h"
#include "platform/DC.h"

inline TPoint ToTPoint(const PixelPoint& p) {
    return {p.x, p.y};
}

// A world size in whole pixels (truncated, at most 100000). The product of a world size and the
// pixels per unit gives back a pixel count only up to rounding; a nudge keeps 5 from becoming 4.
int WholePixels(Real worldSize, Real pixelsPerUnit);

// The segment p-q with the selected pen, its end pixel left out; with clip it is first cut to
// the view and nothing is drawn (false) when nothing of it is visible. On a high-density surface
// every segment is placed in device pixels, so that a line drawn in pieces stays one line.
bool DrawSegment(TDC& dc, const ViewFrame& view, Point2 p, Point2 q, bool clip);
// DrawSegment without clipping on a surface of pixel ratio 1: the ends mapped to pixels and
// joined. A loop of many segments that knows the ratio once calls this for each.
void DrawPixelSegment(TDC& dc, const ViewFrame& view, const Point2& p, const Point2& q);

// An arrowhead through its two back corners and the tip (world points): open, the two sides to
// the tip with the selected pen; filled, a triangle with the selected pen and brush. On a
// high-density surface its corners are placed in device pixels, as a segment's ends are.
void DrawArrowhead(TDC& dc, const ViewFrame& view, const Point2& cornerA, const Point2& tip,
                   const Point2& cornerB, bool filled);

// A point marker of about 2s + 1 pixels at (x, y) with the selected pen and brush: 0 filled
// square, 1 filled circle, 2 to 5 triangles pointing up, down, right, left, 6 plus in a square,
// 7 square outline, 8 diagonal cross, 9 plus, 10 diagonal cross in a square; other styles draw
// nothing.
void DrawMarker(TDC& dc, int x, int y, int style, int s);

// Pen width in pixels for a thickness setting t on the device: ((2t + 1) · R - 1023) / 2048
// rounded, with R the device's horizontal resolution, at least 1, times the output factor
// while scaled output is on.
int DeviceLineWidth(const TDC& dc, int t, bool scaledOutput, int outputFactor);
