/*
 * Measures a label at a world anchor and writes it on the device context. DrawLabel runs both
 * steps: MeasureLabel fixes the text and its rectangle, and DrawLabelBox paints exactly these. The
 * font must be selected beforehand, because the extent is taken from the context.
 */
#include "framework/frame2d/LabelBox.h"

#include "base/TextHelpers.h"
#include "framework/frame2d/LabelPlacement.h"

void MeasureLabel(TDC& dc, const ViewFrame& view, const LabelStyle& style, std::string& text,
                  Point2& point, int horizontal, int vertical, PixelRect& rect) {
    // The replacement precedes the measuring, since the other character may have another width.
    if (style.longHyphen)
        ReplaceHyphens(text, style.hyphen);
    const PixelPoint anchor{view.XToPixel(point.x), view.YToPixel(point.y)};
    const TSize extent = dc.GetTextExtent(text);
    rect = PlaceLabel(anchor, extent.cx, extent.cy, horizontal, vertical);
    // The move comes before the conversion below, so that the returned point belongs to the final
    // rectangle.
    if (style.keptOn)
        rect = KeepLabelOnArea(rect, *style.keptOn);
    point = view.PixelToWorld({rect.left, rect.top});
}

void DrawLabelBox(TDC& dc, const LabelStyle& style, const std::string& text,
                  const PixelRect& rect) {
    if (rect.left < 0 || rect.top < 0)
        return;
    dc.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    dc.SetTextColor(style.textColour);
    if (style.background) {
        dc.SetBkColor(style.backgroundColour);
        dc.SetBkMode(style.opaque ? OPAQUE : TRANSPARENT);
        if (style.opaque) {
            // The previous pen and brush are kept here and selected again after the box is drawn.
            const TPen oldPen = dc.GetPen();
            const TBrush oldBrush = dc.GetBrush();
            dc.SelectObject(TPen(style.backgroundColour, 1, PS_SOLID));
            dc.SelectObject(TBrush(style.backgroundColour));
            dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
            dc.SelectObject(oldBrush);
            dc.SelectObject(oldPen);
        }
    } else {
        dc.SetBkMode(TRANSPARENT);
    }
    dc.TextOut(rect.left, rect.top, text);
}

void DrawLabel(TDC& dc, const ViewFrame& view, const LabelStyle& style, std::string& text,
               const Point2& at, int horizontal, int vertical) {
    Point2 point = at;
    PixelRect rect;
    MeasureLabel(dc, view, style, text, point, horizontal, vertical, rect);
    DrawLabelBox(dc, style, text, rect);
}
