#pragma once
// The arrow of the 3-D window between two points of the view plane: a shaft cut to the view and
// a head at the tip, drawn on any drawing target (a device or a PiCTeX export).
#include "base/PlaneGeometry.h"
#include "framework/frame2d/DrawTarget.h"
#include "framework/frame2d/ViewFrame.h"

class TDC;
class TZEBWing;

struct ArrowOptions {
    Real headLength = 0.2L; // view-plane units
    bool heads = true;      // the window's arrowheads are on
    bool filled = false;
    Real widthRatio = 1; // the head's width against its length
    bool clip = true;    // cut the shaft to the view inset by one pixel
    bool shaft = true;   // draw the line, not only the head
};

// The arrow from a to b. The head is left out when b lies outside the view, when heads are off
// and when a = b; the shaft is drawn, cut to the view, all the same.
void DrawArrow(DrawTarget& out, const ViewFrame& view, const Point2& a, const Point2& b,
               const ArrowOptions& options);

// The arrow on the window's current output (its device or the running PiCTeX export) with the
// window's arrowhead settings: heads on or off, filled, their width.
void DrawWindowArrow(TZEBWing& w, TDC& dc, const Point2& a, const Point2& b, Real headLength,
                     bool clip, bool shaft);
