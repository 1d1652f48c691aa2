// A formula's samples evaluated in batches give, sample by sample, exactly what the tree walk
// gives when it evaluates them one after another: the same value bits, definedness, jumps and
// watched quotient signs, also at poles, limits and samples the walk skips.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EvalTestSupport.h"
#include "base/GlobalConstants.h"
#include "formula/Evaluator.h"
#include "formula/EvaluatorBatch.h"
#include "formula/EvaluatorComplexBatch.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/Parser.h"

namespace {

constexpr unsigned kSlotA = 1, kSlotB = 2; // the letters' variable slots

using EvaluatorBatchTest = ParsingEngineTest;

TEST_F(EvaluatorBatchTest, BatchesGiveTheWalksValuesJumpsAndSigns) {
    const char* const formulas[] = {
        "3x^5-2x^3+x-7",
        "sin(x)x^2+3x-1",
        "exp(-x^2/2)/sqrt(2pi)",
        "1/(x-1)",
        "(x^2+1)/(x-a)",
        "x/(x*x-1)+a*cos(x)",
        "exp(1000x)-exp(-x)",
        "x^7*b",
        "x^(-3)+1/x",
        "sin(1e19x)+cos(x/b)",
        "(x-1)^2-x*x*x*x*b",
        "x/(a-a)",
        // Runs of sums and constants times powers, each taken in one step.
        "1-x+x^2-x^3+x^4-x^5+x^6-x^7+x^8-x^9+x^10",
        "x+1e4931+1e4931-1e4931",
        "3(x-1)^4-2x^9+2pow(-2,x)",
        "a-(2x^3/(x-1)-5x^2+x)+b",
        // Runs of polynomial pieces in one letter, each taken in one step: without checks
        // where the letter lies within [1e-300, 1e300], with them elsewhere; factors and
        // constants at the bounds that still allow it, and just beyond them.
        "7-x+2x^2-x^3*0.5+pow(4,x)-3x^7",
        "1e60x^7-1e-60x^7+x^0+x",
        "1e61x^7+x-1e-61x^6",
        "x^7+1e2107-1e2107*x",
        "x^7+1e2108+1e2108",
        "(x^3-2x)/(x^2+1)-1/(x^2-1)",
        "a^2-3a+x^2",
        "x+x+x+x+x+x+x+x+x+x-1",
    };
    w.SetVar(kSlotA, 2);
    w.SetVar(kSlotB, 1e300L);
    const std::vector<Real> t = EdgeSamples();
    // Every fifth sample is skipped, as a parametric curve skips x(t) where y(t) has no value.
    std::vector<char> activeFlags(t.size());
    for (std::size_t j = 0; j < t.size(); ++j)
        activeFlags[j] = j % 5 != 3;
    for (const char* text : formulas) {
        SCOPED_TRACE(text);
        TreePtr walked = Tree(text);
        TreePtr batched(CloneTree(walked.get()));
        std::optional<BatchProgram> program = BatchProgram::Compile(batched.get());
        ASSERT_TRUE(program.has_value());
        std::vector<ExprNode*> walkedQuotients, batchedQuotients;
        CollectQuotients(walked.get(), walkedQuotients);
        CollectQuotients(batched.get(), batchedQuotients);
        for (std::size_t start = 0; start < t.size(); start += kBatchSamples) {
            const std::size_t count = std::min<std::size_t>(kBatchSamples, t.size() - start);
            bool active[kBatchSamples];
            for (std::size_t j = 0; j < count; ++j)
                active[j] = activeFlags[start + j] != 0;
            BatchResults results;
            ASSERT_TRUE(
                program->Run(w, VarTable::kX, {t.data() + start, count}, {active, count}, results));
            for (std::size_t j = 0; j < count; ++j) {
                SCOPED_TRACE(static_cast<double>(t[start + j]));
                bool defined = false;
                w.jumpFlag = false;
                if (active[j]) {
                    w.SetVar(VarTable::kX, t[start + j]);
                    defined = Evaluate(w, walked.get());
                }
                ASSERT_EQ(results.defined[j], defined);
                EXPECT_EQ(results.jump[j], w.jumpFlag);
                if (defined) {
                    EXPECT_TRUE(SameBits(results.value[j], walked->value.re));
                    for (std::size_t q = 0; q < walkedQuotients.size(); ++q) {
                        const Real* divisor = program->ValuesOf(batchedQuotients[q]->right);
                        ASSERT_NE(divisor, nullptr);
                        EXPECT_TRUE(SameBits(divisor[j], walkedQuotients[q]->right->value.re));
                    }
                }
                program->StoreStates(static_cast<int>(j));
                for (std::size_t q = 0; q < walkedQuotients.size(); ++q)
                    EXPECT_EQ(batchedQuotients[q]->ref, walkedQuotients[q]->ref);
            }
        }
    }
}

TEST_F(EvaluatorBatchTest, TreesAndEnginesTheBatchDoesNotCoverTakeTheWalk) {
    // Leaves, other functions, broken or negative powers by "^", a complex constant.
    for (const char* text : {"x", "7", "ln(x)", "x^0.5", "x^a", "abs(x)+1", "(1+i)*x"}) {
        w.complexMode = text[1] == '1';
        EXPECT_FALSE(BatchProgram::Compile(Tree(text).get()).has_value()) << text;
    }
    w.complexMode = false;
    TreePtr tree = Tree("a*x+1");
    std::optional<BatchProgram> program = BatchProgram::Compile(tree.get());
    ASSERT_TRUE(program.has_value());
    const Real t[] = {1, 2};
    const bool active[] = {true, true};
    BatchResults results;
    EXPECT_TRUE(program->Run(w, VarTable::kX, t, active, results));
    // The sampled letter may change, another letter of the tree not.
    w.SetVar(VarTable::kX, 5);
    EXPECT_TRUE(program->LettersUnchanged(w, VarTable::kX));
    w.SetVar(kSlotA, 3);
    EXPECT_FALSE(program->LettersUnchanged(w, VarTable::kX));
    // A letter with an imaginary part, complex mode, a slot beyond the letters.
    w.vars.values[kSlotA] = {1, 1};
    EXPECT_FALSE(program->Run(w, VarTable::kX, t, active, results));
    w.vars.values[kSlotA] = {1, 0};
    w.complexMode = true;
    EXPECT_FALSE(program->Run(w, VarTable::kX, t, active, results));
    w.complexMode = false;
    EXPECT_FALSE(program->Run(w, 27, t, active, results));
}

TEST_F(EvaluatorBatchTest, SeveralSampledLettersGiveTheWalksValuesAndSigns) {
    // x and y both sampled, as at the points of a field's grid; a stays fixed.
    w.SetVar(kSlotA, 0.5L);
    const std::vector<Real> t = EdgeSamples();
    for (const char* text : {"sin(x)cos(y)/2", "-y+x(1-x^2-y^2)", "x/(y-a)", "(x*y)^3-exp(y)"}) {
        SCOPED_TRACE(text);
        TreePtr walked = Tree(text);
        TreePtr batched(CloneTree(walked.get()));
        std::optional<BatchProgram> program = BatchProgram::Compile(batched.get());
        ASSERT_TRUE(program.has_value());
        for (std::size_t start = 0; start + 1 < t.size(); start += kBatchSamples) {
            const int count =
                static_cast<int>(std::min<std::size_t>(kBatchSamples, t.size() - 1 - start));
            const SampledLetter sampled[] = {{VarTable::kX, t.data() + start},
                                             {VarTable::kY, t.data() + start + 1}};
            bool active[kBatchSamples];
            std::fill_n(active, kBatchSamples, true);
            BatchResults results;
            ASSERT_TRUE(program->Run(w, sampled, count, active, results));
            for (int j = 0; j < count; ++j) {
                w.jumpFlag = false;
                w.SetVar(VarTable::kX, t[start + j]);
                w.SetVar(VarTable::kY, t[start + j + 1]);
                const bool defined = Evaluate(w, walked.get());
                ASSERT_EQ(results.defined[j], defined) << j;
                EXPECT_EQ(results.jump[j], w.jumpFlag);
                if (defined) {
                    EXPECT_TRUE(SameBits(results.value[j], walked->value.re));
                }
            }
            program->StoreStates(count - 1);
        }
    }
}

// Points over the plane: zero, the poles of the table's quotients, the unit circle, points
// beyond the complex limits and below the flush to zero, and a grid.
std::vector<Complex> ComplexSamples() {
    std::vector<Complex> z{{0, 0},       {1, 0},       {0, 1},          {-1, 0},  {0, -1},
                           {1e-9L, 0},   {1e20L, 1},   {kExp42, 0},     {30, 30}, {2, -3},
                           {1e-300L, 0}, {0.5L, 0.5L}, {-1e-5L, 1e-5L}, {99, -1}, {1, 1e-17L}};
    for (int k = 0; k <= 120; ++k)
        z.push_back({-3 + k * Real{0.05L}, 2 - k * Real{0.03L}});
    return z;
}

TEST_F(EvaluatorBatchTest, ComplexBatchesGiveTheComplexWalksValues) {
    const char* const formulas[] = {
        "z^3-1",
        "3z^5-2z^3+z-7",
        "1/z",
        "(z^2+1)/(z-1)",
        "x*y+z^(-2)",
        "z^7*10^30",
        "z*z*z*z*z*z*z*z*z*z*10^10",
        "(z-a)/(z*z+a)",
        "x-y+a*z",
        "(z+i)^2/(z-i)",
        "z^9",
        "z/100000000000000000000",
    };
    w.complexMode = true;
    w.vars.values[kSlotA] = {0.5L, -2};
    const std::vector<Complex> z = ComplexSamples();
    for (const char* text : formulas) {
        SCOPED_TRACE(text);
        TreePtr tree = Tree(text);
        std::optional<ComplexBatchProgram> program = ComplexBatchProgram::Compile(tree.get());
        ASSERT_TRUE(program.has_value());
        for (std::size_t start = 0; start < z.size(); start += kBatchSamples) {
            const std::size_t count = std::min<std::size_t>(kBatchSamples, z.size() - start);
            bool active[kBatchSamples];
            for (std::size_t j = 0; j < count; ++j)
                active[j] = (start + j) % 7 != 4;
            ComplexBatchResults results;
            ASSERT_TRUE(
                program->Run(w, VarTable::kZ, {z.data() + start, count}, {active, count}, results));
            for (std::size_t j = 0; j < count; ++j) {
                SCOPED_TRACE(static_cast<double>(z[start + j].re));
                SCOPED_TRACE(static_cast<double>(z[start + j].im));
                bool defined = false;
                if (active[j]) {
                    w.vars.values[VarTable::kZ] = z[start + j];
                    defined = Evaluate(w, tree.get());
                }
                ASSERT_EQ(results.defined[j], defined);
                if (defined) {
                    EXPECT_TRUE(SameBits(results.value[j].re, tree->value.re));
                    EXPECT_TRUE(SameBits(results.value[j].im, tree->value.im));
                }
            }
        }
    }
}

TEST_F(EvaluatorBatchTest, ComplexTreesAndEnginesTheBatchDoesNotCoverTakeTheWalk) {
    w.complexMode = true;
    for (const char* text : {"z", "7", "ln(z)", "z^0.5", "z^a", "sin(z)+1"})
        EXPECT_FALSE(ComplexBatchProgram::Compile(Tree(text).get()).has_value()) << text;
    TreePtr tree = Tree("z*z+1");
    std::optional<ComplexBatchProgram> program = ComplexBatchProgram::Compile(tree.get());
    ASSERT_TRUE(program.has_value());
    const Complex z[] = {{1, 2}};
    const bool active[] = {true};
    ComplexBatchResults results;
    EXPECT_FALSE(program->Run(w, 27, z, active, results));
    w.complexMode = false;
    EXPECT_FALSE(program->Run(w, VarTable::kZ, z, active, results));
}

} // namespace
