// A formula's per-sample program gives, sample by sample, exactly what the tree walk gives: the
// same value bits, definedness, jump flags and watched quotient signs, with letters changed
// between the samples, at poles, undefined points and the kernels' limits, and in the states
// where it takes the walk.
#include <gtest/gtest.h>

#include <vector>

#include "EvalTestSupport.h"
#include "base/GlobalConstants.h"
#include "formula/Evaluator.h"
#include "formula/EvaluatorSample.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/Parser.h"

namespace {

constexpr unsigned kLetterA = 1, kLetterB = 2, kLetterC = 3; // the letters' variable slots

// The edge samples and a few more: below the flush to zero, -0, beyond the range of doubles.
std::vector<Real> SampleList() {
    std::vector<Real> t = EdgeSamples();
    t.insert(t.begin(), {1e-3000L, -0.0L, 1e4000L});
    return t;
}

class EvaluatorSampleTest : public ParsingEngineTest {
protected:
    // Evaluates a copy of the tree by the walk and one through its program at every sample,
    // with set(j) changing the letters after x is set for sample j, and compares what each gives.
    template <typename SetLetters>
    void ExpectTheWalks(const char* text, bool withPieces, SetLetters set) {
        SCOPED_TRACE(text);
        ExpectTheWalks(Tree(text), withPieces, set);
    }
    template <typename SetLetters>
    void ExpectTheWalks(TreePtr walked, bool withPieces, SetLetters set) {
        TreePtr sampled(CloneTree(walked.get()));
        SampleProgram program(sampled.get());
        EXPECT_EQ(program.HasPieces(), withPieces);
        std::vector<ExprNode*> walkedQuotients, sampledQuotients;
        CollectQuotients(walked.get(), walkedQuotients);
        CollectQuotients(sampled.get(), sampledQuotients);
        const std::vector<Real> t = SampleList();
        for (std::size_t j = 0; j < t.size(); ++j) {
            SCOPED_TRACE(static_cast<double>(t[j]));
            w.SetVar(VarTable::kX, t[j]);
            set(j);
            w.jumpDetection = j % 7 != 2;
            w.jumpFlag = false;
            const bool defined = Evaluate(w, walked.get());
            const bool walkJump = w.jumpFlag;
            w.jumpFlag = false;
            ASSERT_EQ(program.Evaluate(w), defined);
            EXPECT_EQ(w.jumpFlag, walkJump);
            if (defined) {
                EXPECT_TRUE(SameBits(sampled->value.re, walked->value.re));
                EXPECT_TRUE(SameBits(sampled->value.im, walked->value.im));
            }
            for (std::size_t q = 0; q < walkedQuotients.size(); ++q)
                EXPECT_EQ(sampledQuotients[q]->ref, walkedQuotients[q]->ref) << q;
        }
    }
};

TEST_F(EvaluatorSampleTest, ProgramsGiveTheWalksValuesJumpsAndSigns) {
    struct Case {
        const char* text;
        bool pieces; // a polynomial run, formed from its pieces
    };
    const Case cases[] = {
        {"3x^5-2x^3+x-7", true},
        {"7-x+2x^2-0.5x^3+pow(4,x)-3x^7", true},
        {"1234567.5x^7-0.0000001x^6+x^0+x", true},
        {"a^2-3a+a^7", true},
        {"x+x+x+x+x+x+x+x-1", true},
        // Negated constants keep -0 as their imaginary parts; sums of them give -0 or +0.
        {"-3+x", true},
        {"-3-x", true},
        {"-3-x-x^2+2", true},
        {"-3-x+x^2", true},
        {"x-3-x^2", true},
        {"-x^2+4", true},
        {"-3x^2+x-1", true},
        {"x^2-3x", true},
        {"-0-x", true},
        // Parameters, alone, as factors and times constants (the parser makes a/2 0.5*a).
        {"a*x^2+b*x+c", true},
        {"ax^2+bx+c-3", true},
        {"(a/2)*x^3+1", true},
        {"a/2*x^3-x+b/3", true},
        {"-a*x^2+4", true},
        {"2a*x^2-3b*x-c", true},
        {"-c+a x^7-b*x^0+c*x^3", true},
        {"c-a*x", true},
        {"a+x", true},
        {"x*x^2+a*x-x", true},
        {"-3-a*x^2-2c", true},
        // Constants on the right of a product, products of parameters, powers of them, longer
        // runs, other operations and several letters: the walk.
        {"x^3*0.5+x", false},
        {"a*b*x+1", false},
        {"a^2*x+1", false},
        {"x^2*a+1", false},
        {"x+x+x+x+x+x+x+x+x-1", false},
        {"1-x+x^2-x^3+x^4-x^5+x^6-x^7+x^8-x^9+x^10", false},
        {"a^2-3a+x^2", false},
        {"sin(x)x^2+3x-1", false},
        {"exp(-x^2/2)/sqrt(2pi)", false},
        {"(x^3-2x)/(x^2+1)+sin(2x)cos(x/3)-exp(-x^2/4)+0.5x^4-x/7", false},
        {"1/(x-1)", false},
        {"(x^2+1)/(x-a)", false},
        {"x/(x*x-1)+a*cos(x)", false},
        {"x^(-3)+1/x", false},
        {"x/(a-a)", false},
        {"1/(x-a)-1/(x+a)", false},
        {"x", false},
        {"7", false},
        {"ln(x)+1/x", false},
        {"x^a", false},
    };
    // The letters change between samples, through poles of the quotients and the limits.
    const Real as[] = {2, 1, -1, 0, 1e300L, 0.001L, 3, 1e-301L};
    const Real bs[] = {1e300L, 2, 0, -1e-300L, 7};
    // Zeros of both signs and sizes on either side of the bounds of parameters' products.
    const Real cs[] = {-0.0L, 5, -2.5L, 1e29L, 1e31L, -1e-29L, -1e-31L, 0, 1e60L, 1e-60L};
    for (const Case& c : cases)
        ExpectTheWalks(c.text, c.pieces, [&](std::size_t j) {
            w.SetVar(kLetterA, as[j / 3 % std::size(as)]);
            w.SetVar(kLetterB, bs[j / 5 % std::size(bs)]);
            w.SetVar(kLetterC, cs[j / 2 % std::size(cs)]);
        });
}

TEST_F(EvaluatorSampleTest, StatesThePiecesDoNotCoverTakeTheWalk) {
    // The letter or a parameter with an imaginary part, or with -0 as one, on every other
    // sample.
    ExpectTheWalks("2x^3-x+1", true, [this](std::size_t j) {
        w.vars.values[VarTable::kX].im = j % 2 == 0 ? 1 : -0.0L;
    });
    // Parameters beyond their pieces' bounds, where products reach the kernels' limits.
    const Real large[] = {1e300L, -1e61L, 1e-61L, 1e4000L, -1e-4000L, 1e31L, -1e-31L};
    for (const char* text : {"a*x^7+1", "0.5a*x^7-x", "x^7+a", "3a+x^7", "1e-31a+x"})
        ExpectTheWalks(text, true,
                       [&](std::size_t j) { w.SetVar(kLetterA, large[j % std::size(large)]); });
    for (const char* text : {"a*x^2+x", "x^2+a", "0.5a*x+1"})
        ExpectTheWalks(text, true, [this](std::size_t j) {
            w.vars.values[kLetterA] = {Real(j % 5) - 2, j % 3 == 0 ? Real{1} : -0.0L};
        });
    // A constant with -0 as its imaginary part is a piece, one with an imaginary part none.
    for (const Real im : {-0.0L, 1.0L}) {
        TreePtr tree = Tree("2-x");
        ASSERT_EQ(tree->left->code, kConst);
        tree->left->value.im = im;
        ExpectTheWalks(std::move(tree), im == 0, [](std::size_t) {});
    }
    // Complex mode: the complex walk with x as the real part of z.
    w.complexMode = true;
    ExpectTheWalks("3z^5-2z^3+z-7", true, [this](std::size_t j) {
        w.vars.values[VarTable::kZ] = {Real(j) / 10 - 3, 0.5L};
    });
}

TEST_F(EvaluatorSampleTest, AnEmptyTreeIsDefined) {
    SampleProgram program(nullptr);
    EXPECT_FALSE(program.HasPieces());
    EXPECT_TRUE(program.Evaluate(w));
}

} // namespace
