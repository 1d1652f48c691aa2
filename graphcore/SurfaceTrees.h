#pragma once
// Trees of surfaces built from other trees: the surface of revolution of a plane curve (also as
// a stack of cylinders), the point triple of a plane, the parametrisation of a plane and the
// equation of the plane through three surface points. Every function copies the trees it is
// given and returns new trees; a result is empty when a tree it needs is empty.
#include <array>
#include <cstdint>
#include <string_view>

#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"

class FormulaEngine;

using TreeTriple = std::array<TreePtr, 3>;

// What a surface of revolution is made from besides its curve.
struct RevolutionShape {
    Real a = 0, b = 1, c = 0;        // the axis a x + b y = c in the plane z = 0
    bool boundsAsParameters = false; // T and U run over the bounds below, else U is the angle
    Real tLetters = 0, uLetters = 0; // packed 100 * upper + lower letter index (1..23 = A..W)
    Real tLower = 0, tUpper = 1;     // curve bounds where no letter is given
    Real uLower = 0, uUpper = 1;     // angle bounds where no letter is given
    std::int32_t cylinderMode = 0;   // above 0: a stack of cylinders (units 1..3, tens 0..1)
    std::int32_t cylinders = 0;      // number of cylinders in that mode
};

// The surface swept by the plane curve (x, y)(T) turning about the axis: each point turns in
// the plane through it perpendicular to the axis, by the angle. In cylinder mode rows becomes
// the mesh row count that draws the cylinders exactly: 2n + 1 (closed ends, mode 11 and
// above) or 2n - 1; otherwise rows is left as it is. Empty for a degenerate axis
// (a^2 + b^2 < 1e-16).
TreeTriple RevolutionTrees(FormulaEngine& w, const ExprNode* x, const ExprNode* y,
                           const RevolutionShape& shape, std::int32_t& rows);

// Parses the first three comma-separated pieces of the text (each cut to 255 characters).
// From the first piece that does not parse on, the trees are constant 0; the result is that
// piece's parser code (9 for a missing piece), or 0 when all three parsed.
std::uint16_t ParseCoordinateTriple(FormulaEngine& w, std::string_view text, TreeTriple& out);

// The plane with the normal (a, b, c) through the point, as point + T A + U B with A and B
// perpendicular to the normal and to each other, each of length size / 2. A horizontal plane
// (a = b = 0) gets A = (s, 0, 0) and B = (0, s, 0) through fallback nodes.
TreeTriple PlaneParametrization(const ExprNode* const normal[3], const ExprNode* const point[3],
                                const ExprNode* size);

// The plane through p0, p1 and p2 as nx (X - x0) + ny (Y - y0) + nz (Z - z0), n scaled by its
// smallest component. With mode > 0 it is solved for Z (mode 3), else Y (mode 2), else X (the
// constant x0, mode 1); mode -6 and the implicit form when the points are collinear. With
// mode <= 0 the implicit form and mode unchanged.
TreePtr PlaneEquationTree(const Point3& p0, const Point3& p1, const Point3& p2, std::int32_t& mode);
