// Formulas as users type them: parsed, simplified (which evaluates them at trial points) and
// evaluated, in real and in complex mode.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"

namespace {

// Takes formula texts through the whole chain: a new engine gets its keyword table, Parse builds
// the tree, the variable is set, and Evaluate leaves the result in the root node. One test
// compares definedness and value with a table, and the other evaluates very deep trees in both
// modes. The point goes into the slot of X in real mode and of Z in complex mode.
struct ParsedCase {
    const char* text;
    bool complexMode;
    Complex at; // X in real mode, Z in complex mode
    bool defined;
    Complex expected;
};

TEST(EvaluatorParsed, TypedFormulas) {
    const Real pi = std::numbers::pi_v<Real>;
    // The joinx rows show that a break belongs to the piece after it: at 2 the middle piece would
    // give 1 - 4 = -3, but -1 is expected. The complex iter row runs 0, i, -1 + i, -i.
    const ParsedCase cases[] = {
        {"joinx(x+1|0,1-xx|2,-1)", false, {-0.5L, 0}, true, {0.5L, 0}},
        {"joinx(x+1|0,1-xx|2,-1)", false, {0, 0}, true, {1, 0}},
        {"joinx(x+1|0,1-xx|2,-1)", false, {1, 0}, true, {0, 0}},
        {"joinx(x+1|0,1-xx|2,-1)", false, {2, 0}, true, {-1, 0}},
        {"sum(k,k,1,3)", false, {0, 0}, true, {6, 0}},
        {"prod(k,k,1,5)x", false, {0.5L, 0}, true, {60, 0}},
        {"iter(3,x/2)", false, {8, 0}, true, {1, 0}},
        {"ifpos(1|x,2)", false, {0, 0}, true, {2, 0}},
        {"chi(1,2,x)", false, {2, 0}, true, {1, 0}},
        {"3x^5-2x^3+x-7", false, {2, 0}, true, {75, 0}},
        {"exp(-x^2/2)/sqrt(2pi)", false, {0, 0}, true, {1 / std::sqrt(2 * pi), 0}},
        {"(-8)^(1/3)", false, {0, 0}, false, {}},
        {"1/x", false, {0, 0}, false, {}},
        {"tan(x)", false, {pi / 2, 0}, false, {}},
        {"gcd(x,18)", false, {12, 0}, true, {6, 0}},
        {"z^3-1", true, {0, 1}, true, {-1, -1}},
        {"(-8)^(1/3)", true, {0, 0}, true, {1, std::sqrt(Real{3})}},
        {"iter(3,z^2+i)", true, {0, 0}, true, {0, -1}},
        {"re(z)+im(z)i", true, {3, 4}, true, {3, 4}},
        {"x+y", true, {3, 4}, true, {7, 0}},
        {"ln(z)", true, {-1, 0}, true, {0, pi}},
        {"ln(z)", true, {0, 0}, false, {}},
    };
    for (const ParsedCase& c : cases) {
        FormulaEngine w;
        w.complexMode = c.complexMode;
        BuildKeywordTable(w);
        ParseResult parsed = Parse(w, c.text);
        ASSERT_EQ(parsed.code, 0) << c.text;
        // Set after Parse, so that nothing the trial evaluations do to the variable can change the
        // point tested.
        w.vars.values[c.complexMode ? VarTable::kZ : VarTable::kX] = c.at;
        const bool defined = Evaluate(w, parsed.tree.get());
        EXPECT_EQ(defined, c.defined) << c.text;
        if (!defined || !c.defined)
            continue;
        const Complex& v = parsed.tree->value;
        // The tolerance is absolute. At 75 neighbouring doubles are about 1.4e-14 apart, so that
        // row passes only if both sides round to the same double.
        EXPECT_NEAR(static_cast<double>(v.re), static_cast<double>(c.expected.re), 1e-14) << c.text;
        EXPECT_NEAR(static_cast<double>(v.im), static_cast<double>(c.expected.im), 1e-14) << c.text;
    }
}

TEST(EvaluatorParsed, DeepestFormulasEvaluate) {
    // Texts at the parser's length limit give the deepest trees the walk meets.
    std::string powers = "x";
    // Ends at exactly 4999 characters: one x and 2499 times "^x".
    while (powers.size() + 2 <= 4999)
        powers += "^x";
    std::string sines;
    // 999 levels take 999 * 4 + 1 + 999 = 4996 characters; one more level would need 5001.
    for (int i = 0; i < 999; ++i)
        sines += "sin(";
    sines += "x" + std::string(999, ')');
    for (bool complexMode : {false, true}) {
        for (const std::string& text : {powers, sines}) {
            FormulaEngine w;
            w.complexMode = complexMode;
            BuildKeywordTable(w);
            ParseResult parsed = Parse(w, text);
            ASSERT_EQ(parsed.code, 0);
            w.vars.values[complexMode ? VarTable::kZ : VarTable::kX] = {1, 0};
            EXPECT_TRUE(Evaluate(w, parsed.tree.get()));
            // Every power of 1 is 1. Repeated sines shrink slowly, roughly as sqrt(3 / n), which
            // is about 0.055 after 999 steps and explains the wide tolerance.
            EXPECT_NEAR(static_cast<double>(parsed.tree->value.re), text == powers ? 1.0 : 0.0,
                        0.1);
        }
    }
}

} // namespace
