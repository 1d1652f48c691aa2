// Labels of the coordinate system (placement, opaque boxes, axis names) and arrowheads.
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/LabelPlacement.h"
#include "framework/framewin/CoordinatePainter.h"

void CoordinatePainter::MeasureLabel(TDC& dc, std::string& text, Point2& point, int horizontal,
                                     int vertical, PixelRect& rect) {
    ::MeasureLabel(dc, view_, Labels(), text, point, horizontal, vertical, rect);
}

void CoordinatePainter::DrawLabelBox(TDC& dc, const std::string& text, const PixelRect& rect,
                                     COLORREF background, COLORREF textColour) {
    // The style is a copy, so the two colours hold for this box alone and the painter's own label
    // settings stay as they were.
    LabelStyle style = Labels();
    style.backgroundColour = background;
    style.textColour = textColour;
    ::DrawLabelBox(dc, style, text, rect);
}

void CoordinatePainter::DrawLabel(TDC& dc, std::string& text, Real x, Real y, int horizontal,
                                  int vertical) {
    ::DrawLabel(dc, view_, Labels(), text, {x, y}, horizontal, vertical);
}

void CoordinatePainter::DrawAxisNames(DrawTarget& out) {
    const AxisSettings& s = settings_;
    if (!s.namesShown || !s.axesShown)
        return;
    TDC& dc = out.Device();
    // The font in use is kept as a LOGFONT, and the last step selects a font built from it, so
    // later text on this device context does not come out in the name font.
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(output.nameFont));
    const Point2& px = metrics_.pixelSize;
    const Real tx = metrics_.halfTick.x, ty = metrics_.halfTick.y;
    // Both sides are chosen by equality, not by bit tests: x numbers alone put the x name above, y
    // numbers alone put the y name to the right, both flags do both, and no flags leave the names
    // below and to the left.
    const bool xAbove =
        s.scaleFlags == kScaleNumbersX || s.scaleFlags == kScaleNumbersX + kScaleNumbersY;
    const bool yRight =
        s.scaleFlags == kScaleNumbersY || s.scaleFlags == kScaleNumbersX + kScaleNumbersY;
    // Distances from the axis in world units, half a tick plus four pixels, so that the name
    // clears the ticks. With a half tick of 0.1 and a pixel of 0.01 this gives 0.14.
    const Real xHeight = ty + 4 * px.y, yOffset = tx + 4 * px.x;
    const Point2 xAt{view_.viewBox.xMax - 4 * px.x, xAbove ? xHeight : -xHeight};
    const Point2 yAt{yRight ? yOffset : -yOffset, view_.viewBox.yMax - 2 * px.y};
    std::string xName = s.axisNames[0], yName = s.axisNames[1];
    out.Label(xName, xAt, {kLabelEnd, xAbove ? kLabelBottom : kLabelTop, "[t]"});
    out.Label(yName, yAt, {yRight ? kLabelStart : kLabelEnd, kLabelTop, "[t]"});
    dc.SelectObject(TFont(oldFont));
}

void CoordinatePainter::DrawArrowhead(TDC& dc, const Point2& cornerA, const Point2& tip,
                                      const Point2& cornerB, bool filled) {
    ::DrawArrowhead(dc, view_, cornerA, tip, cornerB, filled);
}
