#pragma once
// Builders that assemble common formulas from copies of given trees. a, b, c ... are
// trees of which copies are used (the callers keep theirs); k, k1, k2 are constants;
// u, v, w, t are letter codes that become new leaves. Every builder returns a new tree,
// except the in-place ones, which rewrite the node they are given (its former subtrees
// are freed; callers normally pass a fresh node or a constant-0 slot).
#include "formula/ExprNode.h"
#include "formula/NodeCodes.h"

using TreeCRef = const ExprNode*;

ExprNode* ScaleTree(Real k, TreeCRef a);                              // k * a
ExprNode* BuildLerp(NodeCode t, TreeCRef a, TreeCRef b);              // ((1 - t) * a) + (t * b)
ExprNode* BuildDot2(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d);  // (a * b) + (c * d)
ExprNode* BuildDiff2(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d); // (a * b) - (c * d)
ExprNode* BuildDot3(const TreeCRef a[3], const TreeCRef b[3]);     // ((a0*b0) + (a1*b1)) + (a2*b2)
ExprNode* BuildScaledProduct(Real k, TreeCRef a, TreeCRef b);      // k * (a * b)
ExprNode* BuildQuotient(TreeCRef a, TreeCRef b);                   // a / b
ExprNode* BuildVarPlusProduct(NodeCode u, NodeCode v, NodeCode w); // u + (v * w)
ExprNode* BuildMulAdd(TreeCRef a, TreeCRef b, TreeCRef c);         // (a * b) + c
ExprNode* BuildLinearInVar(Real k1, NodeCode v, Real k2);          // (k1 * v) + k2
ExprNode* BuildScaledSum(Real k, TreeCRef a, bool plus, TreeCRef b);         // (k * a) +/- b
ExprNode* BuildAddDifference(TreeCRef a, TreeCRef b, TreeCRef c);            // a + (b - c)
ExprNode* BuildDiffQuotient(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d); // (a - b) / (c - d)
// The line a x + b y = c solved for y: (c - (a * X)) / b.
ExprNode* BuildLineSolveY(TreeCRef a, TreeCRef b, TreeCRef c);
// y0 + (((y1 - y0) / (x1 - x0)) * (X - x0))
ExprNode* BuildLineThroughPoints(TreeCRef x0, TreeCRef y0, TreeCRef x1, TreeCRef y1);
// a + ((b * c) + (d * e))
ExprNode* BuildAddDot2(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d, TreeCRef e);
ExprNode* BuildSumOfSquares(TreeCRef a, TreeCRef b);      // sq(a) + sq(b)
ExprNode* BuildNorm2(TreeCRef a, TreeCRef b);             // sqrt(sq(a) + sq(b))
ExprNode* BuildNorm3(TreeCRef a, TreeCRef b, TreeCRef c); // sqrt((sq(a) + sq(b)) + sq(c))
// In place: node = sqrt(1 - sq(a)).
void BuildSqrtOneMinusSquare(ExprNode* node, TreeCRef a);
// out[i] = (a[j] * b[k]) - (a[k] * b[j]), j = (i + 1) mod 3, k = (j + 1) mod 3.
void BuildCross3(ExprNode* out[3], const TreeCRef a[3], const TreeCRef b[3]);
// x = r * cos(t), y = r * sin(t).
void BuildPolarXY(TreeCRef r, TreeCRef t, ExprNode*& x, ExprNode*& y);
// x = (r * sin(q)) * cos(p), y = (r * sin(q)) * sin(p), z = r * cos(q).
void BuildSphericalXYZ(TreeCRef r, TreeCRef p, TreeCRef q, ExprNode*& x, ExprNode*& y,
                       ExprNode*& z);
// In place: node = ((X - c) * 0) + b with the factor, else (X * 0) + b; b is a leaf of
// the letter v when v >= 0, else the constant k. The 0 is the slot for the next level of
// a nested polynomial.
void BuildNewtonTerm(ExprNode* node, Real k, int v, bool withFactor, Real c);
// In place: node = ((X - a) * 0) + (k * b); the 0 is again the slot for the next level.
void BuildTaylorStep(ExprNode* node, TreeCRef a, TreeCRef b, Real k);
