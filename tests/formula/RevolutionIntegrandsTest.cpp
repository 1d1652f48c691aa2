// Integrands of solids of revolution, checked by evaluating them.

#include "formula/RevolutionIntegrands.h"
#include "EvalTestSupport.h"
#include "TreeText.h"
#include "base/GeometryConstants.h"

namespace {

using geometry::kPi;

struct IntegrandCase {
    const char* f;
    const char* g;
    Real k;
    bool washer;
    bool mirrored;
    Real x;
    Real expected;
};

TEST(RevolutionIntegrands, Values) {
    const IntegrandCase cases[] = {
        // shell form about x = k: 2 pi X (F - G) with X measured from the axis
        {"3", "1", 0, false, false, 2, 8 * kPi},
        {"3", "1", 0, false, false, -2, -8 * kPi},    // negative left of the axis
        {"X", "0", 1, false, false, 2, 12 * kPi},     // F(X) = f(X + 1)
        {"X", "0", 1e-14L, false, false, 2, 8 * kPi}, // a tiny k counts as 0
        // mirrored: the union of [G, F] and its mirror image, overlap counted once
        {"2", "0", 0, false, true, 1, 4 * kPi},
        {"(+ X 3)", "(+ X 2)", 0, false, true, 1, 4 * kPi},    // [3, 4] and [1, 2]: disjoint
        {"(+ X 3)", "(+ X 1)", 0, false, true, 0.5L, 3 * kPi}, // [1.5, 3.5], [0.5, 2.5]
        // washer form about y = k: pi (R^2 - r^2)
        {"3", "1", 0, true, false, 0, 8 * kPi},
        {"5", "3", 2, true, false, 0, 8 * kPi},
        {"2", "-1", 0, true, false, 0, 4 * kPi},  // straddles the axis: r = 0
        {"-1", "-3", 0, true, false, 0, 8 * kPi}, // below the axis: R = k - g
        {"(* X X)", "X", 0, true, false, 3, 72 * kPi},
    };
    for (const IntegrandCase& c : cases) {
        FormulaEngine w;
        TreePtr f = Sexpr(c.f);
        TreePtr g = Sexpr(c.g);
        const std::string fBefore = TreeText(f.get());
        const std::string gBefore = TreeText(g.get());
        TreePtr target{NewNode(kConst)};
        if (c.washer)
            BuildWasherIntegrand(w, target.get(), f.get(), g.get(), c.k);
        else
            BuildShellIntegrand(w, target.get(), f.get(), g.get(), c.k, c.mirrored);
        const EvalResult r = EvalAt(w, target.get(), {c.x, 0});
        ASSERT_TRUE(r.defined) << c.f << ", " << c.g;
        EXPECT_NEAR(static_cast<double>(r.value.re), static_cast<double>(c.expected),
                    1e-14 * static_cast<double>(c.expected < 0 ? -c.expected : c.expected))
            << c.f << ", " << c.g << ", k = " << static_cast<double>(c.k);
        EXPECT_EQ(TreeText(f.get()), fBefore);
        EXPECT_EQ(TreeText(g.get()), gBefore);
    }
}

TEST(RevolutionIntegrands, ShapeWithoutShift) {
    FormulaEngine w;
    TreePtr f = Sexpr("(SIN X)");
    TreePtr g = Sexpr("0");
    TreePtr shell{NewNode(kConst)};
    BuildShellIntegrand(w, shell.get(), f.get(), g.get(), 1e-13L, false);
    EXPECT_EQ(TreeText(shell.get()), "(6.28319*(X*(sin(X)-0)))");
    TreePtr washer{NewNode(kConst)};
    BuildWasherIntegrand(w, washer.get(), f.get(), g.get(), 0);
    EXPECT_EQ(TreeText(washer.get()),
              "(3.14159*(sq(#153[sin(X);_;(-1*0)])-sq(#153[0;_;#153[(-1*sin(X));_;0]])))");
}

} // namespace
