#pragma once
// Fitting the view to the graphs: the box of the points sampled from them and the view that
// shows that box with a margin.
#include "base/PlaneGeometry.h"

// The box of the points seen so far; empty (inverted, of size e^42) until the first point.
struct FitBox {
    FitBox();
    // Takes in a finite point; others are left out (false).
    bool Widen(const Point2& p);

    Point2 lo;
    Point2 hi;
    // A curve, segment or point gave a finite value: only then is the view changed.
    bool found = false;
};

struct FittedView {
    Point2 centre;
    Real halfWidth = 0;
    Real halfHeight = 0;
};

// The box's middle with its half-extents grown by 3 %. A box without extent (one point) gets
// half-widths 5 grown alike; a box flat in one direction gets the other direction's
// half-width there, so the view never collapses.
FittedView ViewOfBox(const FitBox& box);
