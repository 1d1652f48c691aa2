#pragma once
// Test helpers for the evaluator: an engine in real or complex mode and evaluation of trees
// written in the prefix notation of TreeSexpr.h.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TreeSexpr.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"

struct EvalResult {
    bool defined = false;
    Complex value;
};

// Sets X (real mode) or Z (complex mode) and evaluates the tree once.
inline EvalResult EvalAt(FormulaEngine& w, ExprNode* tree, Complex at) {
    if (w.complexMode)
        w.vars.values[VarTable::kZ] = at;
    else
        w.vars.values[VarTable::kX] = at;
    EvalResult r;
    r.defined = Evaluate(w, tree);
    r.value = tree->value;
    return r;
}

inline EvalResult EvalText(FormulaEngine& w, const std::string& text, Complex at) {
    TreePtr tree = Sexpr(text);
    return EvalAt(w, tree.get(), at);
}

// Relative tolerance for kernel results, absolute near zero.
inline void ExpectNear(Real expected, Real actual, const std::string& what) {
    const Real scale = expected < 0 ? -expected : expected;
    const Real tol = 1e-15L * (scale > 1 ? scale : 1);
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                static_cast<double>(tol))
        << what;
}

// Two extended values with the same ten bytes: the same value, sign of zero included.
inline bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}
