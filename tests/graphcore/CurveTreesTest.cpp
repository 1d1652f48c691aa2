// Curvature, evolute and tube trees of curves, checked against the formulas they stand for.
#include <cmath>

#include "graphcore/CurveTrees.h"
#include "tests/graphcore/TreeCheck.h"

namespace {

using CurveTrees = TreeCheck;

// The builder gets only the first derivatives and has to differentiate them itself. In the
// explicit case dx is 1 and the formula reduces to y'' / (1 + y'^2)^1.5: for y = x^2 at x = 1 that
// is 2 / 5^1.5.
TEST_F(CurveTrees, PlaneCurvatureIsTheSignedCurvature) {
    const Real ellipseT = 0.7L;
    // For (2 cos(t), sin(t)) the numerator x'y'' - y'x'' is 2 sin^2 + 2 cos^2 = 2, and the base of
    // the power is x'^2 + y'^2.
    const Real ellipse = 2 / std::pow(4 * std::sin(ellipseT) * std::sin(ellipseT) +
                                          std::cos(ellipseT) * std::cos(ellipseT),
                                      1.5L);
    struct Case {
        const char *dx, *dy;
        bool explicitCurve;
        char var;
        Real at, expected;
    } cases[] = {
        {"1", "2x", true, 'X', 0, 2},                          // y = x^2 at its vertex
        {"1", "2x", true, 'X', 1, 2 / std::pow(5.0L, 1.5L)},   // and beside it
        {"-sin(t)", "cos(t)", false, 'T', 0.3L, 1},            // unit circle
        {"-2sin(t)", "2cos(t)", false, 'T', 2, 0.5L},          // circle of radius 2
        {"sin(t)", "cos(t)", false, 'T', 1, -1},               // clockwise: negative
        {"-2sin(t)", "cos(t)", false, 'T', ellipseT, ellipse}, // ellipse (2 cos(t), sin(t))
    };
    for (const Case& c : cases) {
        TreePtr dx = P(c.dx), dy = P(c.dy);
        TreePtr k = PlaneCurvatureTree(w, dx.get(), dy.get(), c.explicitCurve);
        ExpectClose(At(k.get(), {{c.var, c.at}}), c.expected, c.dy);
    }
    // A missing derivative yields a null tree, not a tree that fails when evaluated.
    EXPECT_EQ(PlaneCurvatureTree(w, nullptr, P("t").get(), false), nullptr);
    EXPECT_EQ(DerivativeOf(w, nullptr, kVarT), nullptr);
}

// The curvature is |r' x r''| / |r'|^3. For the helix the cross product has length sqrt 2 and
// |r'|^2 is 2, which gives 0.5. For the cubic at t = 1, r' = (1, 2, 3) and r'' = (0, 2, 6) have
// the cross product (6, -6, 2), hence 76 and 14.
TEST_F(CurveTrees, SpaceCurvatureHoldsSecondDerivativesAndTheCurvature) {
    struct Case {
        const char* d[3];
        Real t, expected;
    } cases[] = {
        {{"-sin(t)", "cos(t)", "1"}, 0.4L, 0.5L},                           // helix
        {{"1", "2t", "3t^2"}, 1, std::sqrt(76.0L) / std::pow(14.0L, 1.5L)}, // twisted cubic
    };
    for (const Case& c : cases) {
        TreePtr d[3] = {P(c.d[0]), P(c.d[1]), P(c.d[2])};
        const ExprNode* const refs[3] = {d[0].get(), d[1].get(), d[2].get()};
        TreePtr holder = SpaceCurvatureTree(w, refs);
        ASSERT_NE(holder, nullptr);
        // The holder's own value is 0; the curvature hangs in its fourth child and is evaluated
        // from there.
        ExpectClose(At(holder.get(), {{'T', c.t}}), 0, "holder value");
        ExpectClose(At(holder->fourth, {{'T', c.t}}), c.expected, c.d[1]);
    }
    // The helix: x'' = -cos(t) first, z'' = 0 second, y'' = -sin(t) third.
    TreePtr d[3] = {P("-sin(t)"), P("cos(t)"), P("1")};
    const ExprNode* const refs[3] = {d[0].get(), d[1].get(), d[2].get()};
    TreePtr holder = SpaceCurvatureTree(w, refs);
    // This evaluation is run for its side effect: it leaves in the child nodes the values read
    // below, so it must come before those reads.
    At(holder.get(), {{'T', 0.4L}});
    // The slots are not in coordinate order: left is x'', right is z'' and third is y''. Reading
    // right as y'' would give 0 here instead of -sin(0.4).
    ExpectClose(holder->left->value.re, -std::cos(0.4L), "x''");
    ExpectClose(holder->right->value.re, 0, "z''");
    ExpectClose(holder->third->value.re, -std::sin(0.4L), "y''");

    // The empty holder has no second derivatives to read, yet its fourth child still evaluates, to
    // 0, without any variable set.
    TreePtr derived = EmptyCurvatureHolder();
    EXPECT_EQ(derived->left, nullptr);
    ExpectClose(At(derived->fourth, {}), 0, "derived curve");
}

// The centre is (x - y'q, y + x'q) with q = (x'^2 + y'^2) / (x'y'' - y'x''). For y = x^2 at 0.5, q
// = 2 / 2 = 1, so the centre is (0.5 - 1, 0.25 + 1) = (-0.5, 1.25).
TEST_F(CurveTrees, EvoluteIsTheLocusOfCurvatureCentres) {
    const Real a = 2, b = 1, t = 0.4L;
    struct Case {
        const char *x, *y, *dx, *dy;
        bool explicitCurve;
        Real t, ex, ey;
    } cases[] = {
        // y = x^2: (-4t^3, 1/2 + 3t^2), in T after the recoding
        {"x", "x^2", "1", "2x", true, 0.5L, -0.5L, 1.25L},
        {"cos(t)", "sin(t)", "-sin(t)", "cos(t)", false, 1.1L, 0, 0}, // a circle: its centre
        {"2cos(t)", "sin(t)", "-2sin(t)", "cos(t)", false, t,
         (a * a - b * b) / a * std::pow(std::cos(t), 3),
         (b * b - a * a) / b * std::pow(std::sin(t), 3)},
    };
    for (const Case& c : cases) {
        TreePtr x = P(c.x), y = P(c.y), dx = P(c.dx), dy = P(c.dy);
        const TreePair e = EvoluteTrees(w, x.get(), y.get(), dx.get(), dy.get(), c.explicitCurve);
        // X is set to 99 so that an X left over from the explicit curve would throw the result far
        // off; the trees may depend on T alone.
        ExpectClose(At(e.x.get(), {{'T', c.t}, {'X', 99}}), c.ex, c.x);
        ExpectClose(At(e.y.get(), {{'T', c.t}, {'X', 99}}), c.ey, c.y);
    }
}

// Checks that the tube points lie at distance rho from the curve point, in its normal plane.
void CheckTube(TreeCheck& f, const TreeTriple& tube, const char* const curve[3],
               const char* const tangent[3], Real rho) {
    TreePtr c[3] = {f.P(curve[0]), f.P(curve[1]), f.P(curve[2])};
    TreePtr d[3] = {f.P(tangent[0]), f.P(tangent[1]), f.P(tangent[2])};
    for (Real t : {0.2L, 1.3L})
        for (Real u : {0.0L, 1.0L, 2.5L, 4.0L}) {
            // Sums over the three coordinates: dist2 is the squared length of the offset from the
            // curve point, along its dot product with the tangent. As along only has to vanish,
            // the tangent needs the right direction but not the right length, which is why
            // (2cos(t), 2sin(t), 0) can be paired with (-sin(t), cos(t), 0).
            Real dist2 = 0, along = 0;
            for (int k = 0; k < 3; ++k) {
                const auto p = f.At(tube[k].get(), {{'T', t}, {'U', u}});
                // The value is dereferenced next, so a failed evaluation has to leave the function
                // here.
                ASSERT_TRUE(p.has_value());
                const Real offset = *p - *f.At(c[k].get(), {{'T', t}});
                dist2 += offset * offset;
                along += offset * *f.At(d[k].get(), {{'T', t}});
            }
            ExpectClose(std::sqrt(dist2), rho, curve[0]);
            ExpectClose(along, 0, "in the normal plane");
        }
}

TEST_F(CurveTrees, TubeSurroundsBendingAndStraightCurves) {
    struct Case {
        const char* curve[3];
        const char* tangent[3];
        const char* radius;
        Real rho;
    } cases[] = {
        {{"2cos(t)", "2sin(t)", "0"}, {"-sin(t)", "cos(t)", "0"}, "0.5", 0.5L},
        {{"cos(t)", "sin(t)", "t"}, {"-sin(t)", "cos(t)", "1"}, "0.25", 0.25L},
        {{"t", "2t", "0"}, {"1", "2", "0"}, "1", 1},
        {{"1", "1", "3t"}, {"0", "0", "1"}, "0.5", 0.5L},
    };
    for (const Case& c : cases) {
        TreePtr curve[3] = {P(c.curve[0]), P(c.curve[1]), P(c.curve[2])};
        const ExprNode* const refs[3] = {curve[0].get(), curve[1].get(), curve[2].get()};
        TreePtr radius = P(c.radius);
        // T gets a recognisable value before the build, because TubeTrees must hand the variable
        // back unchanged whatever it evaluates on the way.
        w.vars.values['T' - '@'] = {7, 0};
        const TreeTriple tube = TubeTrees(w, refs, radius.get(), 0.37L);
        EXPECT_EQ(w.vars.values['T' - '@'].re, 7); // T as it was
        CheckTube(*this, tube, c.curve, c.tangent, c.rho);
    }
    // The straight line (t, 2t, 0) takes the normal (-2, 1, 0) / sqrt 5 and the vertical line
    // the normal (1, 0, 0): the tube point at U = 0 is the curve point plus rho times it.
    TreePtr line[3] = {P("t"), P("2t"), P("0")};
    const ExprNode* const lineRefs[3] = {line[0].get(), line[1].get(), line[2].get()};
    TreePtr one = P("1");
    const TreeTriple lineTube = TubeTrees(w, lineRefs, one.get(), 0.5L);
    // At T = 1 the curve point is (1, 2, 0), so the tube point has x = 1 - 0.894 and y = 2 +
    // 0.447.
    ExpectClose(At(lineTube[0].get(), {{'T', 1}, {'U', 0}}), 1 - 2 / std::sqrt(5.0L), "x");
    ExpectClose(At(lineTube[1].get(), {{'T', 1}, {'U', 0}}), 2 + 1 / std::sqrt(5.0L), "y");
    // The x and y parts of this direction are both 0, so no horizontal normal follows from them as
    // it does for (1, 2, 0); the fixed one keeps the tube defined.
    TreePtr vertical[3] = {P("0"), P("0"), P("t")};
    const ExprNode* const verticalRefs[3] = {vertical[0].get(), vertical[1].get(),
                                             vertical[2].get()};
    const TreeTriple verticalTube = TubeTrees(w, verticalRefs, one.get(), 0.5L);
    ExpectClose(At(verticalTube[0].get(), {{'T', 3}, {'U', 0}}), 1, "x");
    ExpectClose(At(verticalTube[1].get(), {{'T', 3}, {'U', 0}}), 0, "y");
    // Without a radius there is no tube, and the first tree is null.
    EXPECT_EQ(TubeTrees(w, lineRefs, nullptr, 0.5L)[0], nullptr);
}

} // namespace
