#pragma once
// Shapes placed finer than a pixel on a high-density surface, beside TDC::DevicePolyline.
#include "platform/DC.h"

// A polygon whose corners are in device pixels, PixelRatio() per pixel (a pixel p at
// p * PixelRatio(), rounded down), filled and outlined with the context's brush and pen; pens
// keep their width in pixels. At ratio 1 it is Polygon.
bool DevicePolygon(TDC& dc, const TPoint* points, int count);
