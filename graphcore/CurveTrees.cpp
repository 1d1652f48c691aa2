/*
 * Builds the formula trees for curvature, evolutes and tubes by differentiating the curve's trees
 * symbolically and combining the results. The input trees are borrowed and copied where they enter
 * a result, while intermediate trees are owned here and freed on return. A missing input tree
 * gives an empty result, not a partial one. Only the tube evaluates anything while it is built, in
 * order to choose its normal.
 */
#include "graphcore/CurveTrees.h"

#include <cmath>

#include "base/SpaceGeometry.h"
#include "formula/Derivative.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/TreeBuilders.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;

namespace {

constexpr Real kStraight = 1e-16L; // |r' x r''| below this: the curve does not bend

bool AnyEmpty(std::initializer_list<const ExprNode*> trees) {
    for (const ExprNode* t : trees)
        if (t == nullptr)
            return true;
    return false;
}

TreeTriple DerivativesOf(FormulaEngine& w, const ExprNode* const v[3], NodeCode var) {
    return {DerivativeOf(w, v[0], var), DerivativeOf(w, v[1], var), DerivativeOf(w, v[2], var)};
}

// The three trees of a triple as the constant references the formula builders take.
struct Refs {
    // Holds bare pointers, so the triple must outlive this object.
    explicit Refs(const TreeTriple& t) : p{t[0].get(), t[1].get(), t[2].get()} {}
    TreeCRef p[3];
};

TreeTriple Cross(const TreeCRef a[3], const TreeCRef b[3]) {
    ExprNode* out[3];
    BuildCross3(out, a, b);
    return {Own(out[0]), Own(out[1]), Own(out[2])};
}

TreePtr Norm3(const TreeCRef v[3]) {
    return Own(BuildNorm3(v[0], v[1], v[2]));
}

// The tree's value at the engine's current variables, or nothing when undefined.
bool ValueAt(FormulaEngine& w, ExprNode* tree, Real& value) {
    if (!Evaluate(w, tree))
        return false;
    value = tree->value.re;
    return true;
}

// The principal normal (B x r') / (|r'| |B|) of a bending curve.
TreeTriple BendingNormal(const TreeCRef b[3], const TreeCRef d1[3], const ExprNode* d1Norm,
                         const ExprNode* bNorm) {
    // B is perpendicular to r', so |B x r'| equals |B| |r'| and the quotient has length 1. For r'
    // = (1, 0, 0) and r'' = (0, 2, 0), B is (0, 0, 2), B x r' is (0, 2, 0), and dividing by 2
    // gives (0, 1, 0).
    TreeTriple n = Cross(b, d1);
    for (TreePtr& c : n)
        c = Div(std::move(c), Mul(Copy(d1Norm), Copy(bNorm)));
    return n;
}

// A constant unit normal of a straight line from its unit tangent at the current T: (-Ty, Tx,
// 0) scaled to length 1, or (1, 0, 0) along the z axis.
TreeTriple StraightNormal(FormulaEngine& w, const TreeTriple& tangent) {
    Point3 t{0, 0, 1};
    Real parts[3];
    bool defined = true;
    for (int k = 0; k < 3; ++k)
        defined = ValueAt(w, tangent[k].get(), parts[k]) && defined;
    if (defined)
        t = {parts[0], parts[1], parts[2]};
    Point3 u, v;
    PerpendicularPair3(t, u, v, true);
    if (!Normalize3(u))
        u = {1, 0, 0};
    return {Num(u.x), Num(u.y), Num(u.z)};
}

} // namespace

TreePtr DerivativeOf(FormulaEngine& w, const ExprNode* tree, NodeCode var) {
    TreePtr result;
    if (tree != nullptr)
        Differentiate(w, tree, var, result);
    return result;
}

TreePtr CurvatureNumerator(FormulaEngine& w, const ExprNode* dx, const ExprNode* dy,
                           bool explicitCurve) {
    if (AnyEmpty({dx, dy}))
        return nullptr;
    // For y = f(x), x' is 1 and x'' is 0, so x'y'' - y'x'' shrinks to y''. The callers' norms
    // still use dx, which must therefore have the value 1.
    if (explicitCurve)
        return DerivativeOf(w, dy, kVarX);
    TreePtr ddx = DerivativeOf(w, dx, kVarT);
    TreePtr ddy = DerivativeOf(w, dy, kVarT);
    return Own(BuildDiff2(dx, ddy.get(), dy, ddx.get()));
}

TreePtr PlaneCurvatureTree(FormulaEngine& w, const ExprNode* dx, const ExprNode* dy,
                           bool explicitCurve) {
    TreePtr numerator = CurvatureNumerator(w, dx, dy, explicitCurve);
    if (!numerator)
        return nullptr;
    // The sign of the numerator survives. A circle of radius 2 run counterclockwise has numerator
    // 4 and speed 2, so the result is 4 / 8 = 0.5; run clockwise it is -0.5.
    return Div(std::move(numerator), Cube(Own(BuildNorm2(dx, dy))));
}

TreePtr SpaceCurvatureTree(FormulaEngine& w, const ExprNode* const d[3]) {
    if (AnyEmpty({d[0], d[1], d[2]}))
        return nullptr;
    const TreeTriple dd = DerivativesOf(w, d, kVarT);
    const TreeCRef d1[3] = {d[0], d[1], d[2]};
    const Refs d2(dd);
    const TreeTriple bend = Cross(d1, d2.p);
    // |r' x r''| / |r'|^3, which unlike the plane version is never negative.
    TreePtr curvature = Div(Norm3(Refs(bend).p), Cube(Norm3(d1)));
    // The slots are filled in the order x'', z'', y'', curvature, so code that reads the holder
    // must not expect x, y, z.
    TreePtr holder = Node(kHolder, Copy(dd[0].get()), Copy(dd[2].get()));
    holder->third = CloneTree(dd[1].get());
    holder->fourth = curvature.release();
    return holder;
}

TreePtr EmptyCurvatureHolder() {
    TreePtr holder = Leaf(kHolder);
    // Uses the same slot as SpaceCurvatureTree, so a reader finds curvature 0 there.
    holder->fourth = NewConstantNode(0);
    return holder;
}

TreePair EvoluteTrees(FormulaEngine& w, const ExprNode* x, const ExprNode* y, const ExprNode* dx,
                      const ExprNode* dy, bool explicitCurve) {
    TreePtr numerator = CurvatureNumerator(w, dx, dy, explicitCurve);
    if (!numerator || AnyEmpty({x, y}))
        return {};
    // q scales the normal (-y', x') to reach the centre of curvature. For y = x^2 at 0, x' = 1, y'
    // = 0 and the numerator is 2, so q is 0.5 and the centre is (0, 0.5).
    TreePtr q = Div(Own(BuildSumOfSquares(dx, dy)), std::move(numerator));
    // Braced initialisers are evaluated left to right, so q is copied here before the next one
    // moves it away.
    TreePair e{Sub(Copy(x), Mul(Copy(dy), Copy(q.get()))),
               Add(Copy(y), Mul(Copy(dx), std::move(q)))};
    if (explicitCurve) {
        // The evolute is a parametric curve even for y = f(x); the old x becomes its parameter T.
        RenameXToT(e.x.get());
        RenameXToT(e.y.get());
    }
    return e;
}

TreeTriple TubeTrees(FormulaEngine& w, const ExprNode* const curve[3], const ExprNode* radius,
                     Real sampleT) {
    if (AnyEmpty({curve[0], curve[1], curve[2], radius}))
        return {};
    const TreeTriple d1 = DerivativesOf(w, curve, kVarT);
    const Refs r1(d1);
    const TreeTriple d2 = DerivativesOf(w, r1.p, kVarT);
    TreePtr speed = Norm3(r1.p);
    TreeTriple tangent;
    for (int k = 0; k < 3; ++k)
        tangent[k] = Div(Copy(r1.p[k]), Copy(speed.get()));
    const TreeTriple b = Cross(r1.p, Refs(d2).p);
    TreePtr bNorm = Norm3(Refs(b).p);

    Complex& t = w.vars.values[kVarT - kVarAt];
    // The engine's T is borrowed for one test and put back, so the caller's value survives.
    const Complex savedT = t;
    t = {sampleT, 0};
    Real bend = 0;
    // One sample decides for the whole curve. A line such as (T, 2T, 0) has r'' = 0, so bNorm is 0
    // and BendingNormal would divide by it. An undefined value counts as bending.
    const bool bends = !ValueAt(w, bNorm.get(), bend) || bend >= kStraight;
    t = savedT;

    const TreeTriple normal = bends ? BendingNormal(Refs(b).p, r1.p, speed.get(), bNorm.get())
                                    : StraightNormal(w, tangent);
    const TreeTriple binormal = Cross(Refs(tangent).p, Refs(normal).p);
    // A tube point is r + R cos(U) N + R sin(U) B, so U runs around the circle across the curve;
    // with R = 2 and U = 0 it lies 2 along N.
    TreePtr rc = Mul(Copy(radius), Fn(kCos, Leaf(kVarU)));
    TreePtr rs = Mul(Copy(radius), Fn(kSin, Leaf(kVarU)));
    TreeTriple tube;
    for (int k = 0; k < 3; ++k)
        tube[k] =
            Own(BuildAddDot2(curve[k], rc.get(), normal[k].get(), rs.get(), binormal[k].get()));
    return tube;
}
