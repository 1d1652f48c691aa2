#pragma once
// Moves of the plane as formula trees, p -> A p + e with an orthogonal A, and what they do to
// the trees of a 2-D entry. The entries of A and e are trees, so parameters in them stay
// symbolic. Points and curves move with the whole map; implicit curves and the fields of
// systems, dy/dx equations and sequences are read at the inverse image; the vectors of a field
// and the slopes of a dy/dx equation turn with A alone, never with the shift.
#include <array>

#include "formula/ExprTree.h"

class FormulaEngine;
struct PlotItem;

struct PlaneMove {
    std::array<TreePtr, 4> a; // a11, a12, a21, a22
    std::array<TreePtr, 2> e; // the shift

    // The reflections in the x-axis, the y-axis and the line x = y.
    static PlaneMove XAxis();
    static PlaneMove YAxis();
    static PlaneMove Diagonal();
    // The reflection in a x + b y = c (undefined everywhere when a = b = 0).
    static PlaneMove Line(const ExprNode* a, const ExprNode* b, const ExprNode* c);
    // The turn by the angle about (cx, cy); the point reflection is the turn by pi.
    static PlaneMove Turn(const ExprNode* angle, const ExprNode* cx, const ExprNode* cy);
    static PlaneMove PointReflection(const ExprNode* cx, const ExprNode* cy);
    static PlaneMove Shift(const ExprNode* dx, const ExprNode* dy);

    // The inverse move: A transposed, shift -A^T e.
    PlaneMove Inverse() const;
    // A is diagonal with constant entries: y = f(x) stays a graph over x.
    bool KeepsGraphs() const;
    // The image of the point (u, v): component 0 or 1.
    TreePtr Image(int k, const ExprNode* u, const ExprNode* v) const;
    // A (u, v) alone: component 0 or 1.
    TreePtr Turned(int k, const ExprNode* u, const ExprNode* v) const;
};

// The entry's trees 0-3 are copies of the source's; they become the image under the move, by
// the entry's type (201 to 212). An explicit curve that the move does not keep a graph becomes
// the parametric curve (t, f(t)) first, a polar curve or a polar-form parametric curve the
// cartesian parametric curve it draws, and a point or segment in polar form takes cartesian
// coordinates. The caller completes the type's trees afterwards.
void MoveEntryTrees(FormulaEngine& w, PlotItem& entry, const PlaneMove& move);
