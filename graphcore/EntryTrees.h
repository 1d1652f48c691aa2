#pragma once
// Compiling a graph entry: its formula texts become its trees by type, the type's builders
// complete them, and the derivative trees follow. A text that does not parse leaves its tree
// empty, and every tree built from an empty tree stays empty, so drawers and tools skip it.
// These functions work on one entry and the formula engine; the window runs them in order
// (TPlotWin::CompileEntry) and then rescans the letters it uses.
#include <cstdint>

#include "formula/ExprTree.h"
#include "graphcore/PlotItem.h"

class FormulaEngine;

// A + X(B + X(C + ... + X(I + X 0))): the polynomial through points with its nine
// coefficients as the letters A to I.
TreePtr PolynomialTemplate();
// Frees all seven trees, then parses the texts that the entry's type compiles; the explicit
// curve gets X as its tree 0, and a periodic one its piece repeated along the x axis.
void ParseEntryTexts(FormulaEngine& w, PlotItem& item);
// Completes the trees by type: the polynomial template, polar and parametric forms, the
// implicit form of an explicit surface, segments as lines and joined segment texts.
void CompleteTypeTrees(FormulaEngine& w, PlotItem& item);
// Rebuilds the derivative trees of the entry's type.
void BuildDerivativeTrees(FormulaEngine& w, PlotItem& item, bool noDerivatives);
// Tree 3 becomes the signed curvature (2-D) or the curvature holder of a space curve (3-D).
void BuildCurvature(FormulaEngine& w, PlotItem& item, std::int16_t dimension);
// Trees 0 and 1 of the evolute entry from its source curve.
void BuildEvolute(FormulaEngine& w, PlotItem& evolute, const PlotItem& source);
// Trees 0-2 become the tube of radius tree 3 around the space curve of trees 0-2.
void BuildTube(FormulaEngine& w, PlotItem& item, Real sample);
// Trees 0-2 become the surface of revolution of the plane curve in trees 0 and 1; in cylinder
// mode the first mesh count becomes the expanded row count (see EnteredCylinders).
void BuildRevolution(FormulaEngine& w, PlotItem& item);
// The number of cylinders the user chose for a surface of revolution in cylinder mode: the
// first mesh count, or the count it was expanded from when compiling expanded it.
std::int32_t EnteredCylinders(const PlotItem& item);
// Trees 0-2 become the plane with the normal of trees 0-2 through the point of trees 4-6,
// sized by text 5.
void BuildPlaneParametrization(FormulaEngine& w, PlotItem& item);
// The point text 3 into trees 4-6, then the parametrisation; the parser's code of the point.
std::uint16_t BuildPlane(FormulaEngine& w, PlotItem& item);
// F along a sight line: tree 3 with X, Y, Z replaced by P + D T (the extra slots 27 to 32).
TreePtr SightLineTree(const PlotItem& item);
// The plane through three points of the entry's mesh cache (see PlaneEquationTree); empty with
// mode -6 when the cache does not hold them.
TreePtr PlaneEquationOf(const PlotItem& item, std::int32_t& mode);
// Recodes one variable code into another in all seven trees.
void RenameVarInTrees(PlotItem& item, NodeCode from, NodeCode to);

// The types whose compiling builds a curvature tree (in a window with derivatives).
bool TakesCurvature(std::uint16_t type);
// Explicit and implicit surfaces: the types with a sight-line tree.
bool TakesSightLine(std::uint16_t type);
