// Simplification of parsed trees: powers, cofunctions and folded constants.
#include <string>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"
#include "formula/Simplify.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

struct SimplifyCase {
    const char* text;
    const char* tree;
};

class SimplifyTest : public ParserFixture {
protected:
    // The fixture switches simplification off, so it is switched on again here. The fixed seed
    // gives every test the same random numbers, whichever tests ran before.
    SimplifyTest() {
        w.simplifyOn = true;
        ProgramRandom().Seed(7);
    }
    // Parse simplifies by itself while simplifyOn is set, so no separate call is needed.
    std::string TreeOf(std::string_view text) {
        ParseResult r = Parse(w, text);
        return r.code == 0 ? Prefix(r.tree.get()) : "error " + std::to_string(r.code);
    }
    void ExpectTrees(std::initializer_list<SimplifyCase> cases) {
        for (const SimplifyCase& c : cases)
            EXPECT_EQ(TreeOf(c.text), c.tree) << "text: " << c.text;
    }
};

// A whole-number exponent turns ^ into pow, which takes the exponent first; 2.5 or a variable
// leaves ^ in place.
TEST_F(SimplifyTest, Powers) {
    ExpectTrees({
        {"x^2", "(pow 2 X)"},
        {"x^1", "(pow 1 X)"},
        {"x^-3", "(pow -3 X)"},
        {"x^0", "1"},
        {"1^x", "1"},
        {"x^2.5", "(^ X 2.5)"},
        {"x^y", "(^ X Y)"},
        {"2^3", "8"},
    });
}

// Operands are simplified before the node above them: in a*1+0*b the product 0*b becomes 0, which
// then drops out of the sum. 0-x has no such shortcut and stays.
TEST_F(SimplifyTest, NeutralAndAbsorbingOperands) {
    ExpectTrees({
        {"x*1", "X"},
        {"1*x", "X"},
        {"x+0", "X"},
        {"0+x", "X"},
        {"x-0", "X"},
        {"x/1", "X"},
        {"0*x", "0"},
        {"x*0", "0"},
        {"0-x", "(- 0 X)"},
        {"a*1+0*b", "A"},
        {"(2-1)*sin(x)", "(sin X)"},
    });
}

// Dividing by a constant becomes multiplying by its inverse: x/2 is 0.5*X, and log(2,x) gets the
// factor 1/ln 2 = 1.4427. Division by a function with a reciprocal partner uses that partner, such
// as cot for tan. For a divisor as tiny as the last one, both parts of the factor take the value
// that pinf has.
TEST_F(SimplifyTest, ConstantsFoldAndQuotientsBecomeProducts) {
    ExpectTrees({
        {"2+3", "5"},
        {"2*3+x", "(+ 6 X)"},
        {"max(2,3)", "3"},
        {"sin(pi/2)", "1"},
        {"x/2", "(* 0.5 X)"},
        {"x/tan(x)", "(* X (cot X))"},
        {"1/sin(x)+1/cosh(x)", "(+ (csc X) (sech X))"},
        {"log(2,x)", "(* 1.4427 (ln X))"},
        {"x/0.00000000000000001", "(* 1.73927e+18+1.73927e+18i X)"},
    });
}

// A folded rand would freeze into a single number. Joins, ifpos and iter keep even their constant
// operands as typed, so 2+3 stays a sum.
TEST_F(SimplifyTest, ControlNodesAreNotFolded) {
    ExpectTrees({
        {"rand(1)", "(rand 1)"},
        {"2*rand(1)", "(* 2 (rand 1))"},
        {"joinx(x|1+1,2*3)", "(joinX X (+ 1 1) (* 2 3))"},
        {"ifpos(x|1,2+3)", "(ifpos X 1 (+ 2 3))"},
        {"iter(2,x+1*1)", "(iter 2 (+ X (* 1 1)))"},
    });
}

// 2+3 folds inside the summand, but the K that names the index must stay a letter, or the loop
// would have nothing to count with.
TEST_F(SimplifyTest, SummandsFoldButKeepTheirIndex) {
    ExpectTrees({{"sum(k*(2+3),k,1,3)", "(sum (term (* K 5) K) (bounds 1 3))"}});
}

// Folding these constants would mean running up to two billion steps during parsing. 2147483647 is
// the largest signed 32-bit integer.
TEST_F(SimplifyTest, LongLoopsAreLeftUnfoldedAndParsingReturns) {
    ExpectTrees({
        {"sum(k,k,1,2000000000)", "(sum (term K K) (bounds 1 2e+09))"},
        {"sum(k*x,k,1,2000000000)", "(sum (term (* K X) K) (bounds 1 2e+09))"},
        {"iter(2147483647,x)", "(iter 2.14748e+09 X)"},
        // What the loop does not hold still folds.
        {"2*3+sum(k*(1+1),k,1,2000000000)", "(+ 6 (sum (term (* K 2) K) (bounds 1 2e+09)))"},
        {"x+binom(2000000000,2000000000)", "(+ X (binom 2e+09 2e+09))"},
    });
}

TEST_F(SimplifyTest, LoopsBeyondTheBudgetEvaluateAndAbortAfterParsing) {
    int polls = 0;
    w.evalAbort.context = &polls;
    // The lambda captures nothing and gets its counter through context. It asks for an abort from
    // the third call on.
    w.evalAbort.poll = [](void* count) { return ++*static_cast<int*>(count) >= 3; };
    ParseResult huge = Parse(w, "sum(k*x,k,1,2000000000)");
    ASSERT_EQ(huge.code, 0);
    EXPECT_EQ(polls, 0); // parsing spent its own budget, not the user's hook
    w.SetVar(VarTable::kX, 2);
    EXPECT_FALSE(Evaluate(w, huge.tree.get()));
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(w.evalAbort.aborted);

    // The counter already stands at 3, so with the old hook the next poll would abort at once.
    w.evalAbort = {};
    for (const auto& [text, sum] : {std::pair{"sum(k*x,k,1,1000000)", 1000001000000.0L},
                                    std::pair{"sum(k*x,k,1,1000)", 1001000.0L}}) {
        // X is still 2, so the sum up to n is n(n+1): 1000 * 1001 = 1001000.
        ParseResult r = Parse(w, text);
        ASSERT_EQ(r.code, 0) << text;
        ASSERT_TRUE(Evaluate(w, r.tree.get())) << text;
        EXPECT_EQ(r.tree->value.re, sum) << text;
    }
    ParseResult iter = Parse(w, "iter(1000000,x+1)");
    ASSERT_EQ(iter.code, 0);
    // iter starts from X and feeds each result back in, so a million times x+1 from 0 gives
    // 1000000.
    w.SetVar(VarTable::kX, 0);
    ASSERT_TRUE(Evaluate(w, iter.tree.get()));
    EXPECT_EQ(iter.tree->value.re, 1000000);
}

// The budget counts work, not steps: a loop of a long or costly summand gets fewer steps, and
// every formula of a field's length spends at most the units of the budget.
TEST_F(SimplifyTest, LoopBudgetCountsTheWorkOfASummand) {
    const auto repeated = [](const std::string& piece, std::size_t length) {
        std::string text;
        // Adds whole pieces only, so no name or bracket is cut: "sin(y)" fits 40 times into 240
        // characters.
        while (text.size() + piece.size() <= length)
            text += piece;
        return text;
    };
    struct Case {
        std::string text;
        bool complex;
        bool longBody;
    };
    // The short loop has to come first, since its step count is the measure for the long ones.
    const std::vector<Case> cases{
        {"sum(k,k,0,10!)", false, false},
        {"sum(" + repeated("y", 240) + ",k,0,10!)", false, true},
        {"sum(" + repeated("x+", 240) + "k,k,0,10!)", true, true},
        {"sum(" + repeated("sin(y)", 240) + ",k,0,10!)", false, true},
        {"sum(" + repeated("erf(y)", 240) + ",k,0,10!)", true, true},
        {"prod(" + repeated("y^y", 240) + ",k,0,9999999)", true, true},
        {repeated("sum(k,k,0,9!)+", 240) + "x", false, false},
        {"iter(2000000," + repeated("x*", 240) + "x)", false, true},
    };
    std::size_t shortSteps = 0;
    for (const Case& c : cases) {
        w.complexMode = c.complex;
        // The keyword table depends on the mode and must be rebuilt after each change. The build
        // also leaves simplification on.
        BuildKeywordTable(w);
        ParseResult r = Parse(w, c.text);
        ASSERT_EQ(r.code, 0) << c.text;
        const SimplifyBudget budget = SimplifyLoopBudget(r.tree.get(), c.complex);
        EXPECT_LE(budget.steps * budget.stepCost, kSimplifyWorkUnits) << c.text;
        // The lower bound keeps the budget from passing the test by being needlessly small.
        EXPECT_GT(budget.steps * budget.stepCost, kSimplifyWorkUnits / 4) << c.text;
        if (shortSteps == 0)
            shortSteps = budget.steps;
        if (c.longBody) {
            // A long summand must get less than a twentieth of the steps of the short loop.
            EXPECT_LT(budget.steps * 20, shortSteps) << c.text;
        }
    }
}

// The evaluations stop at the step the budget allows: a constant loop that fits (counted twice,
// once at the trial point and once when folded) folds, one step more does not.
TEST_F(SimplifyTest, LoopsStopAtTheBudgetsLastStep) {
    // With simplification on, binom(1,1) would fold to 1 and leave no loop to measure.
    w.simplifyOn = false;
    ParseResult probe = Parse(w, "x+binom(1,1)");
    ASSERT_EQ(probe.code, 0);
    w.simplifyOn = true;
    const std::size_t steps = SimplifyLoopBudget(probe.tree.get(), false).steps;
    // If the budget were 1000 steps, 500 would use it up exactly in two runs, while 501 would need
    // 1002. binom(n,n) is 1, so a folded tree reads X + 1.
    const std::string fits = std::to_string(steps / 2);
    const std::string over = std::to_string(steps / 2 + 1);
    EXPECT_EQ(TreeOf("x+binom(" + fits + "," + fits + ")"), "(+ X 1)");
    EXPECT_EQ(TreeOf("x+binom(" + over + "," + over + ")"),
              "(+ X (binom " + over + " " + over + "))");
}

TEST_F(SimplifyTest, ComplexModeReadsIAsTheImaginaryUnit) {
    UseComplexMode();
    // UseComplexMode has just switched simplification off.
    w.simplifyOn = true;
    ExpectTrees({
        {"2i", "0+2i"},
        {"(1+i)^2", "0+2i"},
        {"x+i*y", "(+ X (* 0+1i Y))"},
        {"z^2", "(pow 2 Z)"},
        // The break value of a join is not searched for I.
        {"joinx(x|i,1)", "(joinX X I 1)"},
    });
}

// In real mode -1-x^2 is negative for every X, so the root has no value at any trial point. The
// tree then stays entirely as parsed, and even x^2 does not become pow.
TEST_F(SimplifyTest, UndefinedTreeStaysAsBuilt) {
    ExpectTrees({{"sqrt(-1-x^2)", "(sqr (- -1 (^ X 2)))"}});
    ParseResult r = Parse(w, "ln(-1)/x");
    ASSERT_EQ(r.code, 0);
    EXPECT_FALSE(Simplify(w, r.tree.get()));
}

TEST_F(SimplifyTest, VariableTableIsRestored) {
    // Gives each slot its own value, so that a slot left changed or swapped shows up.
    for (int s = 0; s < VarTable::kSlots; ++s)
        w.vars.values[s] = {s * 0.5L, -s * 0.25L};
    // Taken before Parse, so the comparison covers the simplification inside Parse as well as the
    // direct call.
    const auto before = w.vars.values;
    ParseResult r = Parse(w, "sum(k*x*y*z,k,1,3)+a");
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(Simplify(w, r.tree.get()));
    EXPECT_EQ(w.vars.values, before);
}

} // namespace
