#pragma once
// Trees derived from the component trees of curves: derivatives that stay empty for an empty
// source, the curvature of plane and space curves, the evolute and the tube around a space
// curve. Every function copies the trees it is given and returns new trees; a result is empty
// when a tree it needs is empty.
#include <array>

#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"

class FormulaEngine;

using TreeTriple = std::array<TreePtr, 3>;

// d(tree)/d(var), simplified when the engine's switch is on; empty for an empty tree.
TreePtr DerivativeOf(FormulaEngine& w, const ExprNode* tree, NodeCode var);

// The numerator of the signed curvature of a plane curve from x' and y': d(y')/dX for an
// explicit curve (where x' is the constant 1), else x' d(y')/dT - y' d(x')/dT.
TreePtr CurvatureNumerator(FormulaEngine& w, const ExprNode* dx, const ExprNode* dy,
                           bool explicitCurve);
// The signed curvature D / sqrt(x'^2 + y'^2)^3.
TreePtr PlaneCurvatureTree(FormulaEngine& w, const ExprNode* dx, const ExprNode* dy,
                           bool explicitCurve);
// A holder node over x'', z'', y'' (first, second, third link; the T-derivatives of d[0..2])
// whose fourth link holds the curvature |r' x r''| / |r'|^3 of the space curve with r' = d.
TreePtr SpaceCurvatureTree(FormulaEngine& w, const ExprNode* const d[3]);
// A holder node without children whose fourth link is the constant 0 (derived curves).
TreePtr EmptyCurvatureHolder();

// The evolute x - y' Q, y + x' Q with Q = (x'^2 + y'^2) / D of the plane curve (x, y) with
// derivatives x', y'; for an explicit curve X is recoded to T in both results.
struct TreePair {
    TreePtr x, y;
};
TreePair EvoluteTrees(FormulaEngine& w, const ExprNode* x, const ExprNode* y, const ExprNode* dx,
                      const ExprNode* dy, bool explicitCurve);

// The tube of radius rho(T) around the space curve (x, y, z)(T), parametrised by T and the
// angle U: r + rho cos U N + rho sin U Bn. N is the principal normal where the curve bends at
// T = sampleT (|r' x r''| >= 1e-16 there), else a constant unit vector perpendicular to the
// tangent at the engine's current T (a straight line); Bn = tangent x N. The variable T is the
// same afterwards.
TreeTriple TubeTrees(FormulaEngine& w, const ExprNode* const curve[3], const ExprNode* radius,
                     Real sampleT);
