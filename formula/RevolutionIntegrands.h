#pragma once
// Integrands of the volume of the solid that the region between two explicit graphs (f above
// g, trees in X) sweeps when it turns about an axis. The graph trees stay unchanged; the
// target node, allocated by the caller, receives a new tree that belongs to the caller.
#include "base/Complex.h"
#include "formula/ExprNode.h"

class FormulaEngine;

// Shell form for the vertical axis x = k, with X measured from the axis:
// 2 pi * (X * H), H = F - G with F(X) = f(X + k), G(X) = g(X + k). Mirrored: H is the total
// length of the union of [G, F] and its mirror image across the axis.
void BuildShellIntegrand(FormulaEngine& w, ExprNode* target, const ExprNode* f, const ExprNode* g,
                         Real k, bool mirrored);

// Washer form for the horizontal axis y = k: pi * (sq(R) - sq(r)) with F = f - k, G = g - k,
// outer radius R = MAX(F, -1 * G) and inner radius r = MAX(0, MAX(-1 * F, G)).
void BuildWasherIntegrand(FormulaEngine& w, ExprNode* target, const ExprNode* f, const ExprNode* g,
                          Real k);
