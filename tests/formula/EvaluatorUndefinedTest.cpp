// Where the evaluator reports a formula as undefined.
#include "EvalTestSupport.h"

namespace {

struct UndefinedCase {
    const char* tree;
    Complex at; // X in real mode, Z in complex mode
};

void CheckUndefined(bool complexMode, const UndefinedCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        FormulaEngine w;
        w.complexMode = complexMode;
        EXPECT_FALSE(EvalText(w, cases[i].tree, cases[i].at).defined)
            << cases[i].tree << " at (" << static_cast<double>(cases[i].at.re) << ", "
            << static_cast<double>(cases[i].at.im) << ")";
    }
}

TEST(EvaluatorUndefined, RealMode) {
    static const UndefinedCase cases[] = {
        // kernels' domains, reached through the walk
        {"(/ 1 X)", {0, 0}},
        {"(/ 1 X)", {1e-2200L, 0}},
        {"(LN X)", {0, 0}},
        {"(SQRT X)", {-4, 0}},
        {"(TAN X)", {1.5707963267948966192L, 0}},
        {"(COT X)", {0, 0}},
        {"(COS X)", {1e19L, 0}},
        {"(EXP X)", {5000, 0}},
        {"(ARCSIN X)", {2, 0}},
        {"(ARCCOS (C 0.5 1))", {0, 0}},
        {"(COTH X)", {0, 0}},
        {"(GAMMA X)", {0, 0}},
        {"(FACT X)", {-1, 0}},
        {"(MOD 5 X)", {0, 0}},
        {"(#222 X)", {2, 0}},
        // whole-number arguments and range checks
        {"(ROOT 2.5 X)", {4, 0}},
        {"(ROOT 0 X)", {4, 0}},
        {"(POW 2.5 X)", {4, 0}},
        // "^" takes negative whole powers through the complex reciprocal in every mode, which
        // refuses a base below 1e-16 (the quotient 1 / x is still defined there)
        {"(^ X -1)", {1e-17L, 0}},
        {"(^ X -2)", {0, 0}},
        {"(BINOM 5 X)", {2.5L, 0}},
        {"(GCD X 5)", {3e9L, 0}},
        {"(ZETA X)", {1, 0}},
        // propagation of undefined operands
        {"(+ (LN X) 1)", {0, 0}},
        {"(* 1 (LN X))", {0, 0}},
        {"(SIN (LN X))", {0, 0}},
        {"(#10 (LN X) (LN X))", {0, 0}},
        {"(#6 1 (LN X) 2)", {0, 0}}, // holder with an undefined middle child
        {"(#6 (LN X) 1 2)", {0, 0}},
        {"(IFPOS 1 (LN X) 2)", {0, 0}},   // condition undefined
        {"(IFPOS (LN X) 1 2)", {-1, 0}},  // branch taken undefined
        {"(#180:24 (LN X) 1 2)", {0, 0}}, // piece taken undefined
        {"(#180:24 1 (LN X) 2)", {0, 0}}, // break value undefined
        {"(#193 1 (LN X) 2)", {0, 0}},
        {"(#201 0 X 1)", {2, 0}},
        {"(#201 0 (LN X) 1)", {0, 0}},
        // sums, products and iterations
        {"(SUM (TERM K K) (BOUNDS 3 1))", {0, 0}},
        {"(SUM (TERM K K) (BOUNDS 1.5 3))", {0, 0}},
        {"(SUM (TERM K K) (BOUNDS 1 (C 3 1)))", {0, 0}},
        {"(SUM (TERM (LN K) K) (BOUNDS 0 3))", {0, 0}},
        {"(PROD (TERM (/ 1 K) K) (BOUNDS -1 1))", {0, 0}},
        {"(#151:3 3 (LN X))", {2, 0}},
        {"(#199:3 (/ 1 X) (LN X))", {2, 0}},
        // a zero period has no continuation
        {"(#200 0 0 X)", {3, 0}},
        {"(#200 0 1e-4000 X)", {1e1000L, 0}},
        // sums beyond the extended range
        {"(+ X X)", {1e4932L, 0}},
        {"(- X (C 0 1e4932))", {0, -1e4932L}},
    };
    CheckUndefined(false, cases, std::size(cases));
}

TEST(EvaluatorUndefined, ComplexMode) {
    static const UndefinedCase cases[] = {
        {"(/ 1 Z)", {1e-17L, 0}}, {"(/ Z 1)", {1e19L, 0}},  {"(* Z Z)", {1e10L, 0}},
        {"(LN Z)", {0, 0}},       {"(ARCTAN Z)", {0, 1}},   {"(ARCTAN Z)", {0, -1}},
        {"(COS Z)", {0, 40}},     {"(EXP Z)", {5000, 0}},   {"(GAMMA Z)", {-2, 1e-17L}},
        {"(ARGCOTH Z)", {1, 0}},  {"(ROOT 2.5 Z)", {4, 0}},
    };
    CheckUndefined(true, cases, std::size(cases));
}

} // namespace
