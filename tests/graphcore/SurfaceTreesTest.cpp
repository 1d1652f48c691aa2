// Surfaces of revolution, planes and plane equations built as trees, checked against the
// geometry they stand for.
#include <cmath>

#include "base/GeometryConstants.h"
#include "graphcore/SurfaceTrees.h"
#include "tests/graphcore/TreeCheck.h"

namespace {

using geometry::kPi;

// Evaluates the built trees at chosen T and U and compares the points with geometry worked out
// separately. Turned rotates a point by plain vector arithmetic as the reference for surfaces of
// revolution, and ExpectPoint compares two points coordinate by coordinate. Planes and plane
// equations are checked by what must hold for them, such as right angles, lengths and the given
// points. Builders that lack an input are expected to return a null first tree.
struct SurfaceTrees : TreeCheck {
    // A coordinate without a value fails the test but counts as 0, so the remaining checks still
    // run.
    Point3 PointAt(const TreeTriple& s, Real t, Real u) {
        Real c[3];
        for (int k = 0; k < 3; ++k) {
            const auto v = At(s[k].get(), {{'T', t}, {'U', u}});
            EXPECT_TRUE(v.has_value());
            c[k] = v.value_or(0);
        }
        return {c[0], c[1], c[2]};
    }
};

// The point (x, y, 0) turned by the angle about the axis a x + b y = c of the plane z = 0
// (Rodrigues' formula about the direction (b, -a, 0)).
Point3 Turned(Real x, Real y, Real a, Real b, Real c, Real angle) {
    const Real len = std::sqrt(a * a + b * b);
    // Unit direction of the axis; a and b must not both be 0. Its sign fixes the sense of the
    // turn: for the x axis (a = 0, b = 1) a quarter turn takes (0, 1, 0) to (0, 0, 1).
    const Point3 e{b / len, -a / len, 0};
    // The point of the axis nearest the origin, (0.5, 0.5) for x + y = 1. The turn is done
    // relative to it and shifted back at the end.
    const Point3 q{a * c / (len * len), b * c / (len * len), 0};
    const Point3 v = Point3{x, y, 0} - q;
    Point3 ev;
    Cross3(ev, e, v);
    return q + std::cos(angle) * v + std::sin(angle) * ev +
           ((1 - std::cos(angle)) * Dot3(e, v)) * e;
}

void ExpectPoint(const Point3& got, const Point3& want, const char* what) {
    ExpectClose(got.x, want.x, what, 1e-10L);
    ExpectClose(got.y, want.y, what, 1e-10L);
    ExpectClose(got.z, want.z, what, 1e-10L);
}

TEST_F(SurfaceTrees, RevolutionTurnsTheCurveAboutTheAxis) {
    // The letters are stored by their distance from '@', so A is 1 and B is 2.
    w.vars.values['A' - '@'] = {0.5L, 0};
    w.vars.values['B' - '@'] = {3, 0};
    // In the second case the angle numbers 7 and 9 must lose to the values of A and B, 0.5 and 3.
    // In the third the bounds 5 to 8 must have no effect.
    struct Case {
        const char *x, *y;
        RevolutionShape shape;
        Real t0, t1, u0, u1; // what T and U run over
    } cases[] = {
        // y = 1 about the x axis over [0, 1] x [0, 2 pi]: a cylinder
        {"t", "1", {0, 1, 0, true, 0, 0, 0, 1, 0, 2 * kPi}, 0, 1, 0, 2 * kPi},
        // the segment (1;2)-(3;5) about x + y = 1, curve -1..2, angle from A to B
        {"(1-t)(1)+t(3)", "(1-t)(2)+t(5)", {1, 1, 1, true, 0, 201, -1, 2, 7, 9}, -1, 2, 0.5L, 3},
        // without the bound flag T and U are taken as they are
        {"t^2", "sin(t)", {2, -1, 0.5L, false, 0, 0, 5, 6, 7, 8}, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        TreePtr x = P(c.x), y = P(c.y);
        std::int32_t rows = 36;
        const TreeTriple s = RevolutionTrees(w, x.get(), y.get(), c.shape, rows);
        // Without a cylinder mode the row count comes back as it went in.
        EXPECT_EQ(rows, 36);
        for (Real t : {0.0L, 0.3L, 1.0L})
            for (Real u : {0.0L, 0.4L, 1.0L}) {
                // Stretches 0..1 over the expected bounds: in the second case t = 0.3 gives -0.1
                // and u = 0.4 gives 1.5.
                const Real ct = c.t0 + t * (c.t1 - c.t0), angle = c.u0 + u * (c.u1 - c.u0);
                const Real px = *At(x.get(), {{'T', ct}}), py = *At(y.get(), {{'T', ct}});
                ExpectPoint(PointAt(s, t, u),
                            Turned(px, py, c.shape.a, c.shape.b, c.shape.c, angle), c.y);
            }
    }
    std::int32_t rows = 36;
    TreePtr x = P("t"), y = P("1");
    EXPECT_EQ(RevolutionTrees(w, x.get(), y.get(), {0, 0, 1}, rows)[0], nullptr); // no axis
    EXPECT_EQ(RevolutionTrees(w, nullptr, y.get(), {}, rows)[0], nullptr);
}

TEST_F(SurfaceTrees, CylinderModeStacksCylinders) {
    // y = 1 + t over [0, 1] about the x axis in four cylinders.
    TreePtr x = P("t"), y = P("1+t");
    // Four mantles with three rows between them make 7 rows; closing both ends adds one at each
    // end, 9. The radius is taken at the start, middle or end of a quarter: the third cylinder of
    // mode 2 has 1 + 0.5 + 0.125 = 1.625.
    struct Case {
        std::int32_t mode, rows;
        Real sampleOffset; // where each cylinder takes its radius in its quarter
        bool closed;
    } cases[] = {{1, 7, 0, false}, {2, 7, 0.125L, false}, {3, 7, 0.25L, false}, {11, 9, 0, true}};
    for (const Case& c : cases) {
        RevolutionShape shape{0, 1, 0, true, 0, 0, 0, 1, 0, 2 * kPi, c.mode, 4};
        // Goes in as 4 and is overwritten with the rows the surface needs.
        std::int32_t rows = 4;
        const TreeTriple s = RevolutionTrees(w, x.get(), y.get(), shape, rows);
        ASSERT_EQ(rows, c.rows);
        const int first = c.closed ? 1 : 0; // the first mantle row
        for (int k = 0; k < 4; ++k) {
            // Mantles are every second row, so k = 2 without closed ends is t = 4.5 / 7.
            const Real t = (first + 2 * k + 0.5L) / rows; // middle of the k-th mantle row
            const Point3 p = PointAt(s, t, 0.1L);
            ExpectClose(std::hypot(p.y, p.z), 1 + k * 0.25L + c.sampleOffset, "radius");
            ExpectClose(p.x, (k + 0.5L) / 4, "foot");
        }
        if (c.closed) {
            // At u = 1 the angle is a full turn, so y is the radius itself; 0 means the surface is
            // still on the axis.
            ExpectClose(PointAt(s, 0.2L / rows, 1).y, 0, "closed start");
            ExpectClose(PointAt(s, 1 - 0.2L / rows, 1).z, 0, "closed end");
        }
    }
}

TEST_F(SurfaceTrees, CoordinateTripleParsesThreePieces) {
    // Blanks and a fourth piece do no harm. After a failure the later pieces are not read: "1,(,3"
    // gives 0 for the third although 3 would parse.
    struct Case {
        const char* text;
        bool ok;
        Real values[3]; // constant 0 from the failing piece on
    } cases[] = {
        {"1,2,3", true, {1, 2, 3}},  {"2*a, 1/4 ,3,9", true, {1, 0.25L, 3}},
        {"1,(,3", false, {1, 0, 0}}, {"1,2", false, {1, 2, 0}},
        {"", false, {0, 0, 0}},
    };
    w.vars.values['A' - '@'] = {0.5L, 0};
    for (const Case& c : cases) {
        TreeTriple out;
        const std::uint16_t code = ParseCoordinateTriple(w, c.text, out);
        EXPECT_EQ(code == 0, c.ok) << c.text;
        // All three trees can be evaluated even after a failed parse.
        for (int k = 0; k < 3; ++k)
            ExpectClose(At(out[k].get(), {}), c.values[k], c.text);
    }
    TreeTriple out;
    // A missing piece has its own code, 9.
    EXPECT_EQ(ParseCoordinateTriple(w, "1,2", out), 9);
}

TEST_F(SurfaceTrees, PlaneSpansTwoPerpendicularDirections) {
    const Point3 through{1, -1, 2};
    const Real size = 4;
    for (const Point3& n : {Point3{1, 2, 2}, Point3{0, 0, 1}, Point3{0, 0, -2}, Point3{3, 0, 0}}) {
        auto k = [](Real v) { return TreePtr{NewConstantNode(v)}; };
        TreePtr normal[3] = {k(n.x), k(n.y), k(n.z)};
        TreePtr point[3] = {k(through.x), k(through.y), k(through.z)};
        TreePtr sizeTree = k(size);
        // These arrays just borrow the nodes; normal and point keep owning them.
        const ExprNode* const nr[3] = {normal[0].get(), normal[1].get(), normal[2].get()};
        const ExprNode* const pr[3] = {point[0].get(), point[1].get(), point[2].get()};
        const TreeTriple plane = PlaneParametrization(nr, pr, sizeTree.get());
        const Point3 origin = PointAt(plane, 0, 0);
        // The steps from (0, 0) to (1, 0) and (0, 1) are the two edges, each half of size long: 2
        // for a size of 4.
        const Point3 a = PointAt(plane, 1, 0) - origin, b = PointAt(plane, 0, 1) - origin;
        ExpectPoint(origin, through, "point");
        ExpectClose(Dot3(a, n), 0, "A on the plane");
        ExpectClose(Dot3(b, n), 0, "B on the plane");
        ExpectClose(Dot3(a, b), 0, "A perpendicular to B");
        ExpectClose(std::sqrt(Dot3(a, a)), size / 2, "length of A");
        ExpectClose(std::sqrt(Dot3(b, b)), size / 2, "length of B");
        // A vertical normal singles out no horizontal direction, so the edges must follow x and y,
        // for a normal pointing down as well.
        if (n.x == 0 && n.y == 0) {
            ExpectPoint(a, {2, 0, 0}, "horizontal A");
            ExpectPoint(b, {0, 2, 0}, "horizontal B");
        }
    }
    const ExprNode* const none[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(PlaneParametrization(none, none, nullptr)[0], nullptr);
}

TEST_F(SurfaceTrees, PlaneEquationThroughThreePoints) {
    // Mode 0 keeps the implicit form. Mode 1 asks for a solved one and comes back as 3, 2 or 1 for
    // Z, Y or X, tried in that order: y = x + 1 could give x too but is solved for Y. The second
    // plane is 7x + 4y + 5z = 17, so z = (17 - 7x - 4y) / 5. Points on one line give -6.
    struct Case {
        Point3 p[3];
        std::int32_t mode, expectedMode;
        const char* solvedFor; // the letter of the solved form, 0 for the implicit form
    } cases[] = {
        {{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, 1, 3, "Z"},
        {{{1, 0, 2}, {0, 3, 1}, {2, 2, -1}}, 1, 3, "Z"},
        {{{1, 0, 2}, {0, 3, 1}, {2, 2, -1}}, 0, 0, nullptr},
        {{{0, 1, 0}, {1, 2, 0}, {0, 1, 5}}, 1, 2, "Y"},      // vertical plane y = x + 1
        {{{3, 0, 0}, {3, 1, 0}, {3, 0, 1}}, 1, 1, "X"},      // the plane x = 3
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 1, -6, nullptr}, // collinear
    };
    for (const Case& c : cases) {
        // A copy, because the call writes the form it chose into it.
        std::int32_t mode = c.mode;
        TreePtr tree = PlaneEquationTree(c.p[0], c.p[1], c.p[2], mode);
        EXPECT_EQ(mode, c.expectedMode);
        for (const Point3& p : c.p) {
            const auto v = At(tree.get(), {{'X', p.x}, {'Y', p.y}, {'Z', p.z}});
            if (!c.solvedFor)
                ExpectClose(v, 0, "implicit form vanishes on the points");
            else
                ExpectClose(v,
                            *c.solvedFor == 'Z'   ? p.z
                            : *c.solvedFor == 'Y' ? p.y
                                                  : p.x,
                            c.solvedFor);
        }
    }
}

} // namespace
