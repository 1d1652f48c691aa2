#pragma once
// The cobweb diagram of the iteration x -> f(x) on an explicit graph y = f(x): the diagonal
// y = x, and from the start value a staircase or spiral of vertical segments to the graph and
// horizontal ones to the diagonal, optionally with a chevron in the middle of each segment
// pointing the way the iteration goes. A family of curves gets one cobweb per member.
#include "base/PlaneGeometry.h"

class TDC;
class TPlotCWin;
struct PlotItem;

// The steps of the iteration from x0 (the first segment starts at (x0, 0) with onXAxis, else
// at (x0, x0)): for k = 1 .. steps, f at the current x gives the vertical segment to (x, f(x))
// and the horizontal one to (f(x), f(x)). It ends early where f has no value (f returns
// false). segment(a, b, vertical) receives each segment.
template <typename F, typename Segment>
void WalkCobweb(Real x0, bool onXAxis, int steps, F f, Segment segment) {
    Point2 p{x0, onXAxis ? Real(0) : x0};
    for (int k = 1; k <= steps; ++k) {
        Real y = 0;
        if (!f(p.x, y))
            return;
        const Point2 onGraph{p.x, y};
        const Point2 onDiagonal{y, y};
        segment(p, onGraph, true);
        segment(onGraph, onDiagonal, false);
        p = onDiagonal;
    }
}

// The entry is an explicit graph with its cobweb on.
bool HasCobweb(const PlotItem& e);
// The diagonal y = x across the view, in the colour of slot 12, before the curve of an entry
// with a cobweb; nothing for other entries.
void DrawCobwebDiagonal(TPlotCWin& w, TDC& dc, const PlotItem& e);
// The iteration of the entry at the current parameter values (one family member), in its
// cobweb colour; nothing for an entry without a cobweb.
void DrawCobweb(TPlotCWin& w, TDC& dc, PlotItem& e);
