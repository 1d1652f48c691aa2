/*
 * Draws an arrow on a drawing target as a shaft cut to the view plus a separate head; the window
 * variant fills the options from the axis settings first.
 */
#include "plot3d/Arrow3D.h"

#include "framework/framewin/ZEBWing.h"

void DrawArrow(DrawTarget& out, const ViewFrame& view, const Point2& a, const Point2& b,
               const ArrowOptions& options) {
    Point2 from = a, to = b;
    const bool visible = !options.clip || view.ClipSegmentToView(from, to);
    if (options.shaft && visible)
        out.Segment(from, to, true);
    // Taken from the uncut points, because from and to may have been moved by the clipping.
    Point2 d = b - a;
    // SetLength2 comes last because it rescales d itself to the head length.
    if (!options.heads || !view.InView(b.x, b.y) || !SetLength2(d, options.headLength))
        return;
    out.Arrowhead(d, b, {options.headLength, options.widthRatio, options.filled});
}

void DrawWindowArrow(TZEBWing& w, TDC& dc, const Point2& a, const Point2& b, Real headLength,
                     bool clip, bool shaft) {
    ArrowOptions options;
    options.headLength = headLength;
    options.heads = w.Axes.arrowsShown;
    options.filled = w.Axes.filledArrows;
    options.widthRatio = w.Axes.arrowWidthRatio;
    options.clip = clip;
    options.shaft = shaft;
    PassTarget target = w.TargetFor(dc);
    DrawArrow(*target, w.View, a, b, options);
}
