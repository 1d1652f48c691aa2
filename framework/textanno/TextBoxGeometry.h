#pragma once
// The pixel box of a text on the screen, rotated by its escapement about its top left corner:
// the hit test of texts and pictures and the outline that follows the mouse while one is
// dragged.
#include "platform/DC.h"
#include "platform/Geometry.h"

// The two edges from the corner: u along the text, v down across it.
struct BoxEdges {
    TPoint u;
    TPoint v;
};
BoxEdges RotatedEdges(const TSize& size, int escapement);

// Whether the point at `offset` from the corner lies strictly inside the box.
bool InsideTextBox(const TPoint& offset, const TSize& size, int escapement);

// The outline corner, corner + u, corner + u + v, corner + v, back to the corner.
void DrawParallelogram(TDC& dc, const TPoint& corner, const TPoint& u, const TPoint& v);
