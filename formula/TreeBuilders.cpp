/*
 * Assembles expression trees from clones of the operand trees and from new leaves. The small
 * helpers link the nodes they are given directly as children, so a tree that belongs to the caller
 * has to pass through Cp first. Each use of an operand thus gets its own clone and no node ends up
 * under two parents. The in-place builders finish the new tree before TakeOver puts it into the
 * given node.
 */
#include "formula/TreeBuilders.h"

#include "formula/ExprTree.h"

namespace {

ExprNode* Cp(TreeCRef a) {
    return CloneTree(a);
}
ExprNode* K(Real k) {
    return NewConstantNode(k);
}
ExprNode* Leaf(NodeCode v) {
    return NewNode(v);
}
ExprNode* Mul(ExprNode* l, ExprNode* r) {
    return NewNode(kMul, l, r);
}
ExprNode* Add(ExprNode* l, ExprNode* r) {
    return NewNode(kAdd, l, r);
}
ExprNode* Sub(ExprNode* l, ExprNode* r) {
    return NewNode(kSub, l, r);
}
ExprNode* Div(ExprNode* l, ExprNode* r) {
    return NewNode(kDiv, l, r);
}
// A function's single argument sits in the right child; the left one stays null.
ExprNode* Fn(NodeCode f, ExprNode* arg) {
    return NewNode(f, nullptr, arg);
}
ExprNode* Sq(TreeCRef a) {
    return Fn(kSquare, Cp(a));
}

} // namespace

ExprNode* ScaleTree(Real k, TreeCRef a) {
    return Mul(K(k), Cp(a));
}

ExprNode* BuildLerp(NodeCode t, TreeCRef a, TreeCRef b) {
    return Add(Mul(Sub(K(1), Leaf(t)), Cp(a)), Mul(Leaf(t), Cp(b)));
}

ExprNode* BuildDot2(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d) {
    return Add(Mul(Cp(a), Cp(b)), Mul(Cp(c), Cp(d)));
}

ExprNode* BuildDiff2(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d) {
    return Sub(Mul(Cp(a), Cp(b)), Mul(Cp(c), Cp(d)));
}

ExprNode* BuildDot3(const TreeCRef a[3], const TreeCRef b[3]) {
    return Add(BuildDot2(a[0], b[0], a[1], b[1]), Mul(Cp(a[2]), Cp(b[2])));
}

ExprNode* BuildScaledProduct(Real k, TreeCRef a, TreeCRef b) {
    return Mul(K(k), Mul(Cp(a), Cp(b)));
}

ExprNode* BuildQuotient(TreeCRef a, TreeCRef b) {
    return Div(Cp(a), Cp(b));
}

ExprNode* BuildVarPlusProduct(NodeCode u, NodeCode v, NodeCode w) {
    return Add(Leaf(u), Mul(Leaf(v), Leaf(w)));
}

ExprNode* BuildMulAdd(TreeCRef a, TreeCRef b, TreeCRef c) {
    return Add(Mul(Cp(a), Cp(b)), Cp(c));
}

ExprNode* BuildLinearInVar(Real k1, NodeCode v, Real k2) {
    return Add(Mul(K(k1), Leaf(v)), K(k2));
}

ExprNode* BuildScaledSum(Real k, TreeCRef a, bool plus, TreeCRef b) {
    return NewNode(plus ? kAdd : kSub, ScaleTree(k, a), Cp(b));
}

ExprNode* BuildAddDifference(TreeCRef a, TreeCRef b, TreeCRef c) {
    return Add(Cp(a), Sub(Cp(b), Cp(c)));
}

ExprNode* BuildDiffQuotient(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d) {
    return Div(Sub(Cp(a), Cp(b)), Sub(Cp(c), Cp(d)));
}

ExprNode* BuildLineSolveY(TreeCRef a, TreeCRef b, TreeCRef c) {
    return Div(Sub(Cp(c), Mul(Cp(a), Leaf(kVarX))), Cp(b));
}

// Points (1, 2) and (3, 6) give the slope 4 / 2 = 2, so X = 2 yields 2 + 2 * 1 = 4. Nothing here
// checks that x0 and x1 differ; equal values make the divisor zero at evaluation.
ExprNode* BuildLineThroughPoints(TreeCRef x0, TreeCRef y0, TreeCRef x1, TreeCRef y1) {
    return Add(Cp(y0), Mul(BuildDiffQuotient(y1, y0, x1, x0), Sub(Leaf(kVarX), Cp(x0))));
}

ExprNode* BuildAddDot2(TreeCRef a, TreeCRef b, TreeCRef c, TreeCRef d, TreeCRef e) {
    return Add(Cp(a), BuildDot2(b, c, d, e));
}

ExprNode* BuildSumOfSquares(TreeCRef a, TreeCRef b) {
    return Add(Sq(a), Sq(b));
}

ExprNode* BuildNorm2(TreeCRef a, TreeCRef b) {
    return Fn(kSqrt, BuildSumOfSquares(a, b));
}

ExprNode* BuildNorm3(TreeCRef a, TreeCRef b, TreeCRef c) {
    return Fn(kSqrt, Add(BuildSumOfSquares(a, b), Sq(c)));
}

// The copy of a is made before TakeOver runs, so a may even lie inside the node being rewritten. A
// null node is ignored.
void BuildSqrtOneMinusSquare(ExprNode* node, TreeCRef a) {
    if (node)
        TakeOver(node, Fn(kSqrt, Sub(K(1), Sq(a))));
}

void BuildCross3(ExprNode* out[3], const TreeCRef a[3], const TreeCRef b[3]) {
    for (int i = 0; i < 3; ++i) {
        // The indices run cyclically: i = 0 uses (1, 2), i = 1 uses (2, 0) and i = 2 uses (0, 1),
        // which gives the signs of the cross product without special cases.
        const int j = (i + 1) % 3;
        const int k = (j + 1) % 3;
        out[i] = BuildDiff2(a[j], b[k], a[k], b[j]);
    }
}

void BuildPolarXY(TreeCRef r, TreeCRef t, ExprNode*& x, ExprNode*& y) {
    x = Mul(Cp(r), Fn(kCos, Cp(t)));
    y = CloneTree(x);
    // The right child of the product is the cosine node, so changing its code turns the clone into
    // r * sin(t). This depends on the order of the factors in x: swapped, it would overwrite the
    // root of r instead.
    y->right->code = kSin;
}

void BuildSphericalXYZ(TreeCRef r, TreeCRef p, TreeCRef q, ExprNode*& x, ExprNode*& y,
                       ExprNode*& z) {
    // r * sin(q) is built separately for x and y, since the two results must not share nodes.
    x = Mul(Mul(Cp(r), Fn(kSin, Cp(q))), Fn(kCos, Cp(p)));
    y = Mul(Mul(Cp(r), Fn(kSin, Cp(q))), Fn(kSin, Cp(p)));
    z = Mul(Cp(r), Fn(kCos, Cp(q)));
}

void BuildNewtonTerm(ExprNode* node, Real k, int v, bool withFactor, Real c) {
    if (!node)
        return;
    ExprNode* factor = withFactor ? Sub(Leaf(kVarX), K(c)) : Leaf(kVarX);
    ExprNode* b = v >= 0 ? Leaf(static_cast<NodeCode>(v)) : K(k);
    // With c = 2 and k = 3 this is ((X - 2) * 0) + 3, which is worth 3 until the slot is filled;
    // putting 5 there gives ((X - 2) * 5) + 3. The slot must stay the right factor of the left
    // summand for callers that descend to it.
    TakeOver(node, Add(Mul(factor, K(0)), b));
}

void BuildTaylorStep(ExprNode* node, TreeCRef a, TreeCRef b, Real k) {
    if (node)
        TakeOver(node, Add(Mul(Sub(Leaf(kVarX), Cp(a)), K(0)), ScaleTree(k, b)));
}
