#pragma once
// Test helpers for the evaluator: an engine in real or complex mode and evaluation of trees
// written in the prefix notation of TreeSexpr.h.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TreeSexpr.h"
#include "base/GlobalConstants.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/Parser.h"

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

// The quotients of a tree in the walk's order of their nodes.
inline void CollectQuotients(ExprNode* n, std::vector<ExprNode*>& out) {
    if (n == nullptr)
        return;
    if (n->code == kDiv)
        out.push_back(n);
    CollectQuotients(n->left, out);
    CollectQuotients(n->third, out);
    CollectQuotients(n->right, out);
}

// Samples across poles, zeros and the kernels' limits, then an even grid over [-3, 3].
inline std::vector<Real> EdgeSamples() {
    std::vector<Real> t{0,     1,       -1,     2,      1e-300L, 1e300L,        5000,
                        -5000, 4999.9L, 1e19L,  -1e19L, 6e18L,   1.0000000001L, 0.9999999999L,
                        3,     -2,      kExp42, 1e-17L, 2.5L,    -0.5L};
    for (int k = 0; k <= 150; ++k)
        t.push_back(-3 + k * Real{0.04L});
    return t;
}

// An engine set up as a graph window sets it up, and formulas parsed by it.
class ParsingEngineTest : public ::testing::Test {
protected:
    ParsingEngineTest() { BuildKeywordTable(w); }

    TreePtr Tree(const char* text) {
        ParseResult r = Parse(w, text);
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }

    FormulaEngine w;
};
