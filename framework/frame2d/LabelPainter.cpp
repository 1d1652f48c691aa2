// Labels of the coordinate system (placement, opaque boxes, axis names) and arrowheads.
#include <array>

#include "base/TextHelpers.h"
#include "framework/frame2d/CoordinatePainter.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/LabelPlacement.h"

// Measures and writes the labels of the coordinate system, places the axis names and draws
// arrowheads, with the painter's settings, view and output options as shared state. DrawLabel has
// MeasureLabel turn a world point into a pixel rectangle, which DrawLabelBox then paints.
// DrawAxisNames sends its texts either through DrawLabel or, while exporting, to the PicTeX
// writer.
void CoordinatePainter::MeasureLabel(TDC& dc, std::string& text, Point2& point, int horizontal,
                                     int vertical, PixelRect& rect) {
    if (settings_.longHyphen)
        ReplaceHyphens(text, static_cast<char>(settings_.hyphenCode));
    const PixelPoint anchor{view_.XToPixel(point.x), view_.YToPixel(point.y)};
    const TSize extent = dc.GetTextExtent(text);
    rect = PlaceLabel(anchor, extent.cx, extent.cy, horizontal, vertical);
    point = view_.PixelToWorld({rect.left, rect.top});
}

void CoordinatePainter::DrawLabelBox(TDC& dc, const std::string& text, const PixelRect& rect,
                                     COLORREF background, COLORREF textColour) {
    if (rect.left < 0 || rect.top < 0)
        return;
    dc.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    dc.SetTextColor(textColour);
    const bool opaque = settings_.opaqueLabels;
    // Scaled output gets a background only when copyWithBackground asks for it; otherwise the text
    // is written transparently and no box is drawn.
    if (output.copyWithBackground || !output.scaledOutput) {
        dc.SetBkColor(background);
        dc.SetBkMode(opaque ? OPAQUE : TRANSPARENT);
        if (opaque) {
            const TPen oldPen = dc.GetPen();
            const TBrush oldBrush = dc.GetBrush();
            // The pen has the background colour as well, so the box shows no border.
            dc.SelectObject(TPen(background, 1, PS_SOLID));
            dc.SelectObject(TBrush(background));
            dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
            dc.SelectObject(oldBrush);
            dc.SelectObject(oldPen);
        }
    } else {
        dc.SetBkMode(TRANSPARENT);
    }
    dc.TextOut(rect.left, rect.top, text);
}

void CoordinatePainter::DrawLabel(TDC& dc, std::string& text, Real x, Real y, int horizontal,
                                  int vertical) {
    Point2 point{x, y};
    PixelRect rect;
    MeasureLabel(dc, text, point, horizontal, vertical, rect);
    DrawLabelBox(dc, text, rect, output.backgroundColour, output.labelColour);
}

void CoordinatePainter::DrawAxisNames(TDC& dc) {
    const AxisSettings& s = settings_;
    if (!s.namesShown || !s.axesShown)
        return;
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(output.nameFont));
    const Point2& px = metrics_.pixelSize;
    const Real tx = metrics_.halfTick.x, ty = metrics_.halfTick.y;
    // These are exact comparisons: with any other value of scaleFlags the x name goes below its
    // axis, and likewise the y name to the left of its own.
    const bool xAbove =
        s.scaleFlags == kScaleNumbersX || s.scaleFlags == kScaleNumbersX + kScaleNumbersY;
    const bool yRight =
        s.scaleFlags == kScaleNumbersY || s.scaleFlags == kScaleNumbersX + kScaleNumbersY;
    // The names keep clear of the ticks by half a tick length plus four pixels, expressed in world
    // units.
    const Real xHeight = ty + 4 * px.y, yOffset = tx + 4 * px.x;
    const Point2 xAt{view_.viewBox.xMax - 4 * px.x, xAbove ? xHeight : -xHeight};
    const Point2 yAt{yRight ? yOffset : -yOffset, view_.viewBox.yMax - 2 * px.y};
    // Copies are taken because measuring may replace hyphens in the text, which must not alter the
    // settings.
    std::string xName = s.axisNames[0], yName = s.axisNames[1];
    if (Exporting()) {
        pictex_.PictexText(xName, "[t]", xAt, true);
        pictex_.PictexText(yName, "[t]", yAt, true);
    } else {
        // The x name ends at its anchor, four pixels before the right border, and so extends back
        // into the view.
        DrawLabel(dc, xName, xAt.x, xAt.y, kLabelEnd, xAbove ? kLabelBottom : kLabelTop);
        DrawLabel(dc, yName, yAt.x, yAt.y, yRight ? kLabelStart : kLabelEnd, kLabelTop);
    }
    dc.SelectObject(TFont(oldFont));
}

void CoordinatePainter::DrawArrowhead(TDC& dc, const Point2& cornerA, const Point2& tip,
                                      const Point2& cornerB, bool filled) {
    // Both sides run from a back corner towards the tip, and neither is clipped to the view.
    if (!filled) {
        DrawSegment(dc, view_, cornerA, tip, false);
        DrawSegment(dc, view_, cornerB, tip, false);
        return;
    }
    // The results of WorldToPixel are not used: a corner off the view is taken one pixel outside
    // the plot area and the triangle is still drawn.
    PixelPoint a, t, b;
    view_.WorldToPixel(cornerA.x, cornerA.y, a);
    view_.WorldToPixel(tip.x, tip.y, t);
    view_.WorldToPixel(cornerB.x, cornerB.y, b);
    const std::array<TPoint, 3> points{ToTPoint(a), ToTPoint(t), ToTPoint(b)};
    dc.Polygon(points.data(), 3);
}
