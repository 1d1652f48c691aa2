#pragma once
// What the segment and line plotters keep of the piece they drew, for the fit command and the
// zero and intersection searches: the box of the drawn piece and whether it is not vertical;
// for lines also the drawn ends, which the mapper's range window draws again through its map.
// The plotters' family loop and the member-by-member showing of a family are shared here too.
#include "base/PlaneGeometry.h"
#include "graphcore/PlotItem.h"

class TDC;
class TPlotCWin;

// The range fields become the box of the piece a-b; the not-vertical flag is set as given.
void KeepDrawnPiece(PlotItem& e, const Point2& a, const Point2& b, bool notVertical);
// The flag the plotter stored: the drawn piece has an x-extent (segment) or the line's
// y-coefficient is not 0.
bool DrawnPieceNotVertical(const PlotItem& e);

// A line's drawn ends and its visible flag.
void KeepDrawnLine(PlotItem& e, const Point2& a, const Point2& b);
// False when the line was never drawn.
bool DrawnLineEnds(const PlotItem& e, Point2& a, Point2& b);

// The drawing so far shown in the window at once, then the family's pause; kAbortKey when A
// ended it.
int ShowFamilyMember(TPlotCWin& w, TDC& dc, const PlotItem& e);
