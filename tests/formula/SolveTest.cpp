// Evaluation wrappers, bisection result codes and intersections of two graphs.
#include <cmath>
#include <numbers>

#include "EvalTestSupport.h"
#include "formula/Solve.h"

namespace {

constexpr unsigned kSlotX = VarTable::kX;

struct SolveCase {
    const char* tree;
    Real a, b;
    Real tolerance;
    std::int16_t code;
    Real out; // checked for codes 0, -1 and 2
    Real outAccuracy;
};

TEST(Solve, ResultCodes) {
    const SolveCase cases[] = {
        {"X", -1, 1, 1e-12L, kSolveFound, 0, 1e-12L},
        {"X", -1, 1, 0.01L, kSolveNotAZero, 0.0078125L, 0}, // stops short of the zero
        {"(- (SQ X) 2)", 0, 2, 1e-15L, kSolveFound, std::sqrt(Real{2}), 1e-15L},
        {"(/ 1 X)", -1, 2, 1e-12L, kSolveNotAZero, 0, 1e-11L}, // converges to the pole
        {"(/ 1 X)", -1, 1, 1e-12L, kSolveUndefined, 0, 0},     // first midpoint is the pole
        {"(LN X)", -1, 2, 1e-12L, kSolveUndefined, 0, 0},
        {"(+ (SQ X) 1)", -1, 1, 1e-12L, kSolveNoSignChange, 0, 0},
        {"(- 0 (SQ X))", 0, 1, 1e-12L, kSolveZeroAtEnd, 0, 0}, // same sign, zero at a
        {"(- X 1)", 0, 1, 1e-12L, kSolveZeroAtEnd, 1, 0},      // same sign, zero at b
        {"X", 0, 1, 1e-12L, kSolveFound, 0, 0},                // zero at an end, sign change
        {"(- 3 X)", 0, 3, 1e-12L, kSolveFound, 3, 0},
        {"(- (HVS (- X 0.3)) 0.5)", 0, 1, 1e-12L, kSolveNotAZero, 0.3L, 1e-12L}, // a step
    };
    for (const SolveCase& c : cases) {
        FormulaEngine w;
        w.solverTolerance = c.tolerance;
        w.vars.values[kSlotX] = {42, 0};
        TreePtr tree = Sexpr(c.tree);
        Real out = -99;
        const std::int16_t code = SolveNumeric(w, tree.get(), kSlotX, c.a, out, c.b);
        EXPECT_EQ(code, c.code) << c.tree << " on [" << static_cast<double>(c.a) << ", "
                                << static_cast<double>(c.b) << "]";
        if (code == kSolveFound || code == kSolveZeroAtEnd || code == kSolveNotAZero) {
            EXPECT_NEAR(static_cast<double>(out), static_cast<double>(c.out),
                        static_cast<double>(c.outAccuracy))
                << c.tree;
        }
        EXPECT_EQ(w.vars.values[kSlotX].re, 42) << c.tree; // the variable is restored
    }
}

TEST(Solve, UndefinedEndLeavesOutUntouched) {
    FormulaEngine w;
    TreePtr tree = Sexpr("(LN X)");
    Real out = -99;
    EXPECT_EQ(SolveNumeric(w, tree.get(), kSlotX, -1, out, 2), kSolveUndefined);
    EXPECT_EQ(out, -99);
}

TEST(Solve, SolvesInAnyVariableAndRestoresThroughSetVar) {
    FormulaEngine w;
    w.complexMode = true;
    w.vars.values[VarTable::kZ] = {5, 7};
    TreePtr tree = Sexpr("(- (* T T) 4)");
    Real out = 0;
    w.solverTolerance = 1e-15L;
    EXPECT_EQ(SolveNumeric(w, tree.get(), 'T' - '@', 0, out, 3), kSolveFound);
    EXPECT_NEAR(static_cast<double>(out), 2.0, 1e-14);
    EXPECT_EQ(w.GetVar('T' - '@'), 0);
    // In complex mode X is Z's real part: solving in X goes through Z, and the variable gets
    // its former real part back (with SetVar, which clears Z's imaginary part).
    TreePtr inX = Sexpr("(- X 1)");
    EXPECT_EQ(SolveNumeric(w, inX.get(), kSlotX, 0, out, 3), kSolveFound);
    EXPECT_NEAR(static_cast<double>(out), 1.0, 1e-14);
    EXPECT_EQ(w.vars.values[VarTable::kZ], (Complex{5, 0}));
}

TEST(Solve, EvaluateAtWritesTheSlotDirectly) {
    FormulaEngine w;
    TreePtr tree = Sexpr("(+ (* 2 X) (C 0 1))");
    Real out = 0;
    EXPECT_TRUE(EvaluateAt(w, tree.get(), kSlotX, 3, out));
    EXPECT_EQ(out, 6);
    EXPECT_EQ(w.vars.values[kSlotX], (Complex{3, 0})); // the slot keeps x

    TreePtr undefined = Sexpr("(LN X)");
    EXPECT_FALSE(EvaluateAt(w, undefined.get(), kSlotX, -1, out));

    w.complexMode = true;
    w.vars.values[VarTable::kZ] = {0, 0};
    Complex z;
    TreePtr square = Sexpr("(SQ Z)");
    EXPECT_TRUE(EvaluateAtComplex(w, square.get(), VarTable::kZ, {1, 1}, z));
    EXPECT_EQ(z, (Complex{0, 2}));
    // Unlike SetVar, EvaluateAt does not route X through Z in complex mode.
    TreePtr x = Sexpr("X");
    EXPECT_TRUE(EvaluateAt(w, x.get(), kSlotX, 9, out));
    EXPECT_EQ(out, 1);
}

TEST(Solve, IntersectionsInIncreasingOrder) {
    FormulaEngine w;
    TreePtr f = Sexpr("(SIN X)");
    TreePtr g = Sexpr("0");
    Real out[5] = {};
    int count = 5;
    EXPECT_TRUE(FindIntersections(w, f.get(), g.get(), -1, 7, out, count, 100, kSlotX));
    ASSERT_EQ(count, 3);
    const Real pi = std::numbers::pi_v<Real>;
    EXPECT_NEAR(static_cast<double>(out[0]), 0.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(out[1]), static_cast<double>(pi), 1e-15);
    EXPECT_NEAR(static_cast<double>(out[2]), static_cast<double>(2 * pi), 1e-15);
    EXPECT_EQ(w.solverTolerance, 8 * 1e-16L);

    count = 2; // the capacity limits the points
    EXPECT_TRUE(FindIntersections(w, f.get(), g.get(), -1, 7, out, count, 100, kSlotX));
    EXPECT_EQ(count, 2);

    count = 0;
    EXPECT_FALSE(FindIntersections(w, f.get(), g.get(), -1, 7, out, count, 100, kSlotX));
    EXPECT_EQ(count, 0);
}

TEST(Solve, TangentialMeetingIsNotFound) {
    FormulaEngine w;
    TreePtr f = Sexpr("(SQ X)");
    TreePtr g = Sexpr("(* 0 X)");
    Real out[4] = {};
    int count = 4;
    EXPECT_FALSE(FindIntersections(w, f.get(), g.get(), -1, 1, out, count, 9, kSlotX));
    EXPECT_EQ(count, 0);
    // The caller's trees are untouched.
    EXPECT_EQ(f->code, kSquare);
    EXPECT_EQ(g->code, kMul);
}

} // namespace
