#pragma once
// Text labels of the 2-D frame on a device context: measured at a world anchor in the selected
// font and written on an opaque box of the background colour where the output wants one.
#include <optional>
#include <string>

#include "framework/frame2d/ViewFrame.h"
#include "platform/DC.h"

struct LabelStyle {
    bool longHyphen = false; // every "-" becomes the hyphen character
    char hyphen = '\x96';
    bool opaque = true; // labels stand on a box of the background colour
    // The output sets the background at all (not scaled output without the background flag).
    bool background = true;
    COLORREF backgroundColour = RGB(255, 255, 255);
    COLORREF textColour = RGB(0, 0, 0);
    // A printed page is cut at its print area: a label whose middle lies on the area is moved
    // to stand on it whole (KeepLabelOnArea).
    std::optional<PixelArea> keptOn;
};

// The label's pixel rectangle for the alignment codes in the selected font, moved onto the
// style's area when it has one; the text gets the long hyphen when it is on, the point becomes
// the world point of the top left corner.
void MeasureLabel(TDC& dc, const ViewFrame& view, const LabelStyle& style, std::string& text,
                  Point2& point, int horizontal, int vertical, PixelRect& rect);
// Writes the text in the rectangle, on a box of the background colour for opaque labels; a
// rectangle starting left of or above the surface is dropped.
void DrawLabelBox(TDC& dc, const LabelStyle& style, const std::string& text, const PixelRect& rect);
// Measures and writes the label at the world point.
void DrawLabel(TDC& dc, const ViewFrame& view, const LabelStyle& style, std::string& text,
               const Point2& at, int horizontal, int vertical);
