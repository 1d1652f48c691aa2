#pragma once
// Test helpers for built trees: an engine set up as a graph window sets it up, formulas parsed
// with it, and the value of a tree at given variables.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"

struct TreeEngine {
    FormulaEngine w;
    TreeEngine() { BuildKeywordTable(w); }

    TreePtr P(const char* text) {
        ParseResult r = Parse(w, text);
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }
    // The tree's value with the letters set as given; nothing when undefined or empty.
    std::optional<Real> At(const ExprNode* tree,
                           std::initializer_list<std::pair<char, Real>> vars) {
        if (tree == nullptr)
            return std::nullopt;
        for (const auto& [letter, value] : vars)
            w.vars.values[letter - '@'] = {value, 0};
        auto* node = const_cast<ExprNode*>(tree);
        if (!Evaluate(w, node))
            return std::nullopt;
        return node->value.re;
    }
};

struct TreeCheck : testing::Test, TreeEngine {};

// Compares a value with the tolerance relative to its size (absolute below 1).
inline void ExpectClose(std::optional<Real> got, Real want, const char* what, Real tol = 1e-12L) {
    ASSERT_TRUE(got.has_value()) << what;
    const Real scale = std::fabs(want) > 1 ? std::fabs(want) : 1;
    EXPECT_NEAR(static_cast<double>(*got), static_cast<double>(want),
                static_cast<double>(tol * scale))
        << what;
}
