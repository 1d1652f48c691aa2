#pragma once
// Where a text label stands relative to its anchor pixel.
#include "framework/frame2d/ViewFrame.h"

// Horizontal codes: 1 the label starts at the anchor, 0 centred on it, -1 ends at it.
// Vertical codes: -1 the label's top at the anchor, 0 centred, 1 its bottom at the anchor.
inline constexpr int kLabelStart = 1;
inline constexpr int kLabelCentre = 0;
inline constexpr int kLabelEnd = -1;
inline constexpr int kLabelTop = -1;
inline constexpr int kLabelBottom = 1;

// The rectangle of a label of width w and height h anchored at (x, y); the half shifts of
// centred labels truncate toward zero.
PixelRect PlaceLabel(PixelPoint anchor, int w, int h, int horizontal, int vertical);

// The label moved the least way to stand whole on the area when its middle lies on the area
// (edges included); a label wider or higher than the area starts at its left or top edge. A
// label whose middle lies off the area stays where it is.
PixelRect KeepLabelOnArea(const PixelRect& label, const PixelArea& area);
