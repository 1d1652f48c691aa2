#pragma once
// One graph as the intersection search sees it: an explicit graph y(x) over an x-range, a
// vertical line x = c over a y-range, a curve (x(t), y(t)) over a t-range, or an implicit
// curve F(x, y) = 0 with its gradient. Segments and lines are explicit unless vertical.
#include "base/SmallRecords.h"
#include "formula/ExprNode.h"

class TFuncWin;
struct PlotItem;

enum class CrossingKind { None, Explicit, Vertical, Curve, Implicit };

struct CrossingGraph {
    CrossingKind kind = CrossingKind::None;
    // Explicit: y(X) and dy/dX.
    ExprNode* y = nullptr;
    ExprNode* slope = nullptr;
    // Curve: x(T), y(T), x'(T), y'(T).
    ExprNode* curveX = nullptr;
    ExprNode* curveY = nullptr;
    ExprNode* curveDX = nullptr;
    ExprNode* curveDY = nullptr;
    // Implicit: F(X, Y) and its partial derivatives.
    ExprNode* implicit = nullptr;
    ExprNode* implicitDX = nullptr;
    ExprNode* implicitDY = nullptr;
    // The x-range of an explicit graph or the t-range of a curve.
    Real lo = 0;
    Real hi = 0;
    // The y-range of a vertical line (and of a segment or line).
    Real yLo = 0;
    Real yHi = 0;
    // A line goes on beyond the ranges it is drawn over; a segment ends at its end points.
    bool unbounded = false;
    // x of a vertical line.
    Real verticalX = 0;
};

// The graph of an entry of type 201, 202, 203, 204, 205 or 208. Segments are taken between
// their end points, lines across the view; kind None for another type, a tree that did not
// compile, an end point or coefficient without a value, or a line 0x + 0y = c.
CrossingGraph DescribeCrossingGraph(TFuncWin& w, const PlotItem& entry, const Rect4& view);
