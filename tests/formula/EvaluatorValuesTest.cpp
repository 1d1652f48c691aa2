// Values of the evaluator in real and in complex mode, one table per mode.
#include <cmath>
#include <numbers>

#include "EvalTestSupport.h"
#include "base/GeometryConstants.h"
#include "formula/NodeCodes.h"

namespace {

using geometry::kPi;

// Evaluates trees written as S-expressions and compares the root's value with a known result.
// CheckTable runs the two large tables, one for each mode, with a new engine for every row so that
// no variable or state passes from one row to the next. The remaining tests keep one engine and
// tree over several evaluations, because they look at what an evaluation leaves behind: variables,
// child values and the value of the root.
struct ValueCase {
    const char* tree;
    Complex at; // X in real mode, Z in complex mode
    Complex expected;
    Real tolerance = 1e-15L; // relative, absolute below 1
};

void CheckTable(bool complexMode, const ValueCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ValueCase& c = cases[i];
        FormulaEngine w;
        w.complexMode = complexMode;
        // Letters are indexed from '@', so A is slot 1. The rows that read A or compare with it
        // rely on this 2, and the row for slot 28 relies on the 7 + i below.
        w.vars.values['A' - '@'] = {2, 0};
        w.vars.extra[1] = {7, 1};
        const EvalResult r = EvalText(w, c.tree, c.at);
        // A failed ASSERT leaves CheckTable at once, so the rows after an undefined one are not
        // checked.
        ASSERT_TRUE(r.defined) << c.tree;
        for (const auto& [want, got] :
             {std::pair{c.expected.re, r.value.re}, std::pair{c.expected.im, r.value.im}}) {
            // Each part is scaled by its own expected size: 108 allows an error of 1.08e-13, while
            // an expected 0 allows 1e-15 however large the other part is.
            const Real scale = std::fabs(want) > 1 ? std::fabs(want) : 1;
            EXPECT_NEAR(static_cast<double>(got), static_cast<double>(want),
                        static_cast<double>(c.tolerance * scale))
                << c.tree << " at (" << static_cast<double>(c.at.re) << ", "
                << static_cast<double>(c.at.im) << ")";
        }
    }
}

TEST(EvaluatorValues, RealMode) {
    const Real e = std::numbers::e_v<Real>;
    // POW and ROOT take the exponent or degree first, "^" takes the base first: (POW -3 X) at -2
    // is (-2)^-3 = -0.125. GCD rounds its arguments, so -12.2 and 18.4 give gcd(12, 18) = 6, and
    // 0.4 counts as 0. The periodic node #200 shifts X by whole periods before it evaluates its
    // last child: with start 0 and period 2, X = 3 becomes 1, and with start 1 and period -2, X =
    // 4.5 becomes 0.5.
    static const ValueCase cases[] = {
        // leaves, operators and the variable table
        {"(* X (SIN X))", {2, 0}, {2 * std::sin(Real{2}), 0}},
        {"(+ (* 3 (POW 5 X)) (- 1 (/ X 4)))", {2, 0}, {96.5L, 0}},
        {"(- X A)", {5, 0}, {3, 0}},
        {"E", {0, 0}, {e, 0}},
        {"(#28)", {0, 0}, {7, 1}}, // the extra slot 28, read whole
        {"(C 3 4)", {0, 0}, {3, 4}},
        {"(* (C 3 4) (C 3 4))", {0, 0}, {9, 0}}, // real mode multiplies real parts
        {"(/ (C 1 5) 4)", {0, 0}, {0.25L, 0}},
        {"(^ X 0.5)", {4, 0}, {2, 0}},
        {"(^ X 2)", {-3, 0}, {9, 0}},
        {"(POW -3 X)", {-2, 0}, {-0.125L, 0}},
        {"(^ X -2)", {2, 0}, {0.25L, 0}},
        {"(POW -1 X)", {1e-17L, 0}, {1e17L, 0}}, // POW divides as a real quotient
        {"(SQ X)", {-3, 0}, {9, 0}},
        // functions computed by the evaluator itself
        {"(ABS X)", {-3, 0}, {3, 0}},
        {"(ABS 1e-9)", {0, 0}, {0, 0}}, // square below 1e-16
        {"(ABS2 3 X)", {-4, 0}, {5, 0}},
        {"(ABS2 1e-9 0)", {0, 0}, {1e-9L, 0}}, // no floor with two arguments
        {"(ARG2 -1 X)", {0, 0}, {kPi, 0}},
        {"(MAX (C 1 5) 1)", {0, 0}, {1, 0}},
        {"(MIN 2 X)", {3, 0}, {2, 0}},
        {"(GCD 12 X)", {18, 0}, {6, 0}},
        {"(GCD 0.4 5)", {0, 0}, {0, 0}},
        {"(GCD -12.2 X)", {18.4L, 0}, {6, 0}},
        {"(ZETA X)", {2, 0}, {0, 0}},
        {"(ROOT 3 X)", {-8, 0}, {-2, 0}},
        {"(ROOT 2.0000000001 X)", {9, 0}, {3, 0}},
        {"(BINOM X 2)", {5, 0}, {10, 0}},
        {"(FACT X)", {5, 0}, {120, 0}, 1e-13L},
        {"(GAMMA X)", {0.5L, 0}, {std::sqrt(kPi), 0}, 1e-13L},
        {"(EXP X)", {-5000, 0}, {0, 0}},
        {"(LN X)", {e, 0}, {1, 0}},
        {"(HVS X)", {0, 0}, {1, 0}},
        {"(INT X)", {-2.3L, 0}, {-2, 0}},
        {"(FRAC X)", {2.75L, 0}, {0.75L, 0}},
        {"(MOD X 3)", {-7, 0}, {2, 0}},
        {"(SGN X)", {-1e-300L, 0}, {-1, 0}},
        {"(RE (C 3 4))", {0, 0}, {3, 0}},
        {"(IM (C 3 4))", {0, 0}, {4, 0}},
        {"(CONJ (C 3 4))", {0, 0}, {3, -4}},
        {"(#250 X)", {3, 0}, {0, 0}}, // a code without computation: zero
        {"(#222 X)", {0, 0}, {1, 0}}, // step-derivative factor of FRAC
        // control nodes
        {"(#10 (LN X) 7)", {-1, 0}, {7, 0}},
        {"(#10 (LN X) 7)", {e, 0}, {1, 0}},
        {"(#6 X (SQ X) (* 2 X))", {3, 0}, {0, 0}}, // holder: children evaluated, value 0
        {"(#201 0 X 1)", {0.5L, 0}, {0.5L, 0}},
        {"(#193 1 X 2)", {0, 0}, {1, 0}},
        {"(#193 1 X 2)", {-1, 0}, {2, 0}},
        {"(#194 1 X 2)", {-1, 0}, {1, 0}},
        {"(IFPOS 1 X 2)", {0, 0}, {2, 0}},      // a condition of 0 takes the second
        {"(IFPOS 1 X (LN 0))", {1, 0}, {1, 0}}, // the branch not taken may be undefined
        {"(#180:24 (+ X 1) 0 (#180:24 (- 1 (* X X)) 2 -1))", {-0.5L, 0}, {0.5L, 0}},
        {"(#180:24 (+ X 1) 0 (#180:24 (- 1 (* X X)) 2 -1))", {0, 0}, {1, 0}},
        {"(#180:24 (+ X 1) 0 (#180:24 (- 1 (* X X)) 2 -1))", {1, 0}, {0, 0}},
        {"(#180:24 (+ X 1) 0 (#180:24 (- 1 (* X X)) 2 -1))", {2, 0}, {-1, 0}},
        {"(#180:1 5 1 6)", {0, 0}, {6, 0}}, // JOINA compares with A = 2
        {"(SUM (TERM K K) (BOUNDS 1 3))", {0, 0}, {6, 0}},
        {"(SUM (TERM (* K X) K) (BOUNDS 2.0000000001 3))", {2, 0}, {10, 0}},
        {"(PROD (TERM K K) (BOUNDS 1 5))", {0, 0}, {120, 0}},
        {"(#151:3 3 (/ X 2))", {8, 0}, {1, 0}},
        {"(#151:0 0 (/ X 2))", {8, 0}, {8, 0}},
        {"(#199:2 (* 2 X) (SQ X))", {3, 0}, {108, 0}}, // f'(3) f'(9) for f = x^2
        {"(#199:0 (* 2 X) (SQ X))", {3, 0}, {1, 0}},
        {"(#200 0 2 (* X X))", {3, 0}, {1, 0}},
        {"(#200 0 2 (* X X))", {-1, 0}, {1, 0}},
        {"(#200 1 -2 X)", {4.5L, 0}, {0.5L, 0}},
    };
    CheckTable(false, cases, std::size(cases));
}

TEST(EvaluatorValues, ComplexMode) {
    // MAX yields a real result here, dropping the imaginary part of 1 + 5i. SGN divides by the
    // modulus, so 3 + 4i gives 0.6 + 0.8i. The iteration row passes through i and -1 + i before it
    // reaches -i.
    static const ValueCase cases[] = {
        {"(* Z Z)", {1, 1}, {0, 2}},
        {"(/ 1 Z)", {0, 1}, {0, -1}},
        {"(+ (* Z (* Z Z)) -1)", {0, 1}, {-1, -1}},
        {"(- Z (C 1 1))", {2, 3}, {1, 2}},
        {"X", {3, 4}, {3, 0}}, // X and Y are the parts of Z
        {"Y", {3, 4}, {4, 0}},
        {"(SQ Z)", {1, 1}, {0, 2}},
        {"(POW 3 Z)", {1, 1}, {-2, 2}},
        {"(^ Z (/ 1 3))", {-8, 0}, {1, std::sqrt(Real{3})}, 1e-14L},
        {"(ABS Z)", {3, 4}, {5, 0}},
        {"(ARG Z)", {0, 1}, {kPi / 2, 0}},
        {"(RE Z)", {3, 4}, {3, 0}},
        {"(IM Z)", {3, 4}, {4, 0}},
        {"(CONJ Z)", {3, 4}, {3, -4}},
        {"(SGN Z)", {3, 4}, {0.6L, 0.8L}},
        {"(MAX Z 1)", {1, 5}, {1, 0}},
        {"(CIS Z)", {1, 0}, {std::cos(Real{1}), std::sin(Real{1})}},
        {"(EXP Z)", {0, kPi}, {-1, 0}},
        {"(SQRT Z)", {-4, 0}, {0, 2}},
        {"(LN Z)", {-1, 0}, {0, kPi}},
        {"(TAN Z)", {0, 1}, {0, std::tanh(Real{1})}},
        {"(SUM (TERM (* K Z) K) (BOUNDS 1 3))", {0, 1}, {0, 6}},
        {"(PROD (TERM Z K) (BOUNDS 1 2))", {0, 1}, {-1, 0}},
        // ITER feeds its iterates back through Z: z -> z^2 + i three times from 0
        {"(#151:3 3 (+ (SQ Z) (C 0 1)))", {0, 0}, {0, -1}},
        // JOINX and JOINY compare with the parts of Z
        {"(#180:24 1 0 2)", {-1, 5}, {1, 0}},
        {"(#180:25 1 0 2)", {-1, 5}, {2, 0}},
    };
    CheckTable(true, cases, std::size(cases));
}

// One engine serves all four trees, so each block sets the variable it needs before it evaluates.
TEST(EvaluatorValues, VariablesAfterControlNodes) {
    FormulaEngine w;
    TreePtr sum = Sexpr("(SUM (TERM K K) (BOUNDS 1 3))");
    ASSERT_TRUE(Evaluate(w, sum.get()));
    EXPECT_EQ(w.vars.values['K' - '@'].re, 3); // the index keeps its last value

    // ln 2 is about 0.69 and its logarithm about -0.37, so the failure comes in the third round,
    // after X has been overwritten twice. X must be restored on this way out too.
    TreePtr iter = Sexpr("(#151:3 3 (LN X))"); // ln ln ln 2 is undefined
    w.vars.values[VarTable::kX] = {2, 0};
    EXPECT_FALSE(Evaluate(w, iter.get()));
    EXPECT_EQ(w.vars.values[VarTable::kX], (Complex{2, 0}));

    // 5 is moved by two periods to 1 for the child, and X must read 5 again afterwards.
    TreePtr periodic = Sexpr("(#200 0 2 X)");
    w.vars.values[VarTable::kX] = {5, 0};
    ASSERT_TRUE(Evaluate(w, periodic.get()));
    EXPECT_EQ(periodic->value.re, 1);
    EXPECT_EQ(w.vars.values[VarTable::kX].re, 5);

    w.complexMode = true;
    w.vars.values[VarTable::kZ] = {0.5L, 0};
    // Squaring 0.5 four times gives 0.5^16 = 1/65536. Powers of two are exact, so the comparison
    // needs no tolerance.
    TreePtr complexIter = Sexpr("(#151:4 4 (SQ Z))");
    ASSERT_TRUE(Evaluate(w, complexIter.get()));
    EXPECT_EQ(complexIter->value.re, 1.0L / 65536);
    EXPECT_EQ(w.vars.values[VarTable::kZ], (Complex{0.5L, 0}));
}

TEST(EvaluatorValues, HolderLeavesChildValuesAndSkipsItsFourthLink) {
    FormulaEngine w;
    TreePtr holder = Sexpr("(#6 (* 2 X) (SQ X) (+ X 1))");
    // release() gives up the TreePtr's ownership; otherwise the node would be deleted at the end
    // of this statement while the holder still points to it.
    holder->fourth = Sexpr("(LN X)").release(); // undefined at 0, but never visited
    w.vars.values[VarTable::kX] = {0, 0};
    ASSERT_TRUE(Evaluate(w, holder.get()));
    EXPECT_EQ(holder->value, (Complex{0, 0}));
    // At 3 the logarithm is defined, about 1.1, so the 0 still found in the fourth node below
    // shows that it was not computed here either.
    w.vars.values[VarTable::kX] = {3, 0};
    ASSERT_TRUE(Evaluate(w, holder.get()));
    // The three operands in the text become left, third and right in that order: 2 * 3 = 6, 3^2 =
    // 9 and 3 + 1 = 4.
    EXPECT_EQ(holder->left->value.re, 6);
    EXPECT_EQ(holder->third->value.re, 9);
    EXPECT_EQ(holder->right->value.re, 4);
    EXPECT_EQ(holder->fourth->value.re, 0);
}

TEST(EvaluatorValues, JoinRenamedToTComparesWithT) {
    FormulaEngine w;
    TreePtr join = Sexpr("(#181:24 1 0 2)");
    // X stays at 5, on the other side of the break from T = -1. A comparison with X would give 2
    // instead of the expected 1.
    w.vars.values[VarTable::kX] = {5, 0};
    w.vars.values['T' - '@'] = {-1, 0};
    ASSERT_TRUE(Evaluate(w, join.get()));
    EXPECT_EQ(join->value.re, 1);
    w.vars.values['T' - '@'] = {1, 0};
    ASSERT_TRUE(Evaluate(w, join.get()));
    EXPECT_EQ(join->value.re, 2);
}

TEST(EvaluatorValues, RandomStaysInItsRange) {
    FormulaEngine w;
    TreePtr rand = Sexpr("(RAND X)");
    for (int i = 0; i < 200; ++i) {
        // The same tree is drawn from 200 times. The lower bound -3 may occur, the upper bound 3
        // may not.
        const EvalResult r = EvalAt(w, rand.get(), {3, 0});
        ASSERT_TRUE(r.defined);
        EXPECT_GE(r.value.re, -3);
        EXPECT_LT(r.value.re, 3);
        EXPECT_EQ(r.value.im, 0);
    }
}

TEST(EvaluatorValues, EmptyTreeIsDefined) {
    FormulaEngine w;
    // Without a root node there is no value to read, so only the result of the call is checked.
    EXPECT_TRUE(Evaluate(w, nullptr));
}

} // namespace
