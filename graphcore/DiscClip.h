#pragma once
// A segment or its line cut to a disc: what the drawers of circular regions keep of a line.
#include "base/PlaneGeometry.h"

// Results of ClipSegmentToDisc.
inline constexpr int kDiscClipped = 0;
inline constexpr int kDiscMissed = 1;
inline constexpr int kDiscTouching = -1;

// Cuts the line through a and b at the circle about centre. With both, a and b become the two
// intersection points (a's side first). Otherwise only an end outside the disc moves onto the
// circle, so a segment inside stays as it is; a segment that misses the disc, though its line
// crosses it, is left unchanged and reported missed. A line at distance radius puts both points
// on the touching point. A degenerate line or one that passes the disc by changes nothing.
int ClipSegmentToDisc(const Point2& centre, Real radius, Point2& a, Point2& b, bool both);
