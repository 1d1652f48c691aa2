// A pair of trees evaluated in batches at the points of a field's grid gives, point by point,
// what EvaluatePair gives when it walks the points one after another: the same value bits,
// definedness and quotient signs, and the engine's variables and jump flag as the walk leaves
// them; in the complex plane their real parts, and the letters X, Y and Z as the walk leaves
// them.
#include <array>
#include <cstring>
#include <vector>

#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"
#include "framework/funcwin/FuncWin.h"
#include "graphcore/ComplexPairBatch.h"
#include "graphcore/PointBatch.h"
#include "graphcore/PointEvaluation.h"
#include "tests/graphcore/FormulaWindowTest.h"

namespace {

class PairBatchTest : public FormulaWindowTest<TFuncWin> {};

bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// A column of grid points crossing the poles x = 0, y = 1 and y = x, and points beyond the
// kernels' limits.
std::vector<Point2> GridPoints() {
    std::vector<Point2> points{{0, 0}, {1e-300L, 1}, {6000, 2}, {-6000, 1e19L}, {1, 1}};
    for (int i = -6; i <= 6; ++i)
        for (int j = -8; j <= 8; ++j)
            points.push_back({i * Real{0.25L}, j * Real{0.125L}});
    // Last, a point where the first tree of a pair is undefined and the second has another
    // sign close to its pole: the walk never evaluates the second one there.
    points.insert(points.end(), {{2, 2}, {0, 0.9995L}});
    return points;
}

TEST_F(PairBatchTest, BatchesGiveTheWalksPairsAndLeaveTheEngineAsTheWalkDoes) {
    struct Case {
        const char* f;
        const char* g; // nullptr: an empty tree
    };
    const Case cases[] = {{"sin(x)cos(y)/2", nullptr},
                          {"-y+x(1-x^2-y^2)", "x+y(1-x^2-y^2)"},
                          {"1/x", "y/(y-1)"},
                          {"x/(x-y)", "exp(1000y)"},
                          {"x^7*y^3", "1/(x*y)"}};
    const std::vector<Point2> points = GridPoints();
    FormulaEngine& engine = w_.Engine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        TreePtr walked[2] = {Tree(c.f), c.g != nullptr ? Tree(c.g) : nullptr};
        TreePtr batched[2] = {TreePtr(CloneTree(walked[0].get())),
                              TreePtr(CloneTree(walked[1].get()))};
        ExprNode* const walkedPair[2] = {walked[0].get(), walked[1].get()};
        ExprNode* const batchedPair[2] = {batched[0].get(), batched[1].get()};
        PairBatch batch(w_, batchedPair);
        for (std::size_t start = 0; start < points.size(); start += kBatchSamples) {
            const std::size_t count = std::min<std::size_t>(kBatchSamples, points.size() - start);
            engine.jumpFlag = false;
            ASSERT_TRUE(batch.Run({points.data() + start, count}));
            const bool batchJump = engine.jumpFlag;
            const Complex x = engine.vars.values[VarTable::kX],
                          y = engine.vars.values[VarTable::kY];
            engine.jumpFlag = false;
            for (std::size_t j = 0; j < count; ++j) {
                const Point2& p = points[start + j];
                Point2 expected, got;
                const bool defined = EvaluatePair(w_, p.x, p.y, walkedPair, expected);
                ASSERT_EQ(batch.At(static_cast<int>(j), got), defined) << j;
                EXPECT_TRUE(SameBits(got.x, expected.x) && SameBits(got.y, expected.y)) << j;
            }
            EXPECT_EQ(batchJump, engine.jumpFlag);
            EXPECT_EQ(x, engine.vars.values[VarTable::kX]);
            EXPECT_EQ(y, engine.vars.values[VarTable::kY]);
            for (int k = 0; k < 2; ++k)
                for (ExprNode *a = walked[k].get(), *b = batched[k].get();
                     a != nullptr && b != nullptr; a = a->right, b = b->right)
                    EXPECT_EQ(a->ref, b->ref);
        }
    }
}

TEST_F(PairBatchTest, TreesAndModesTheBatchDoesNotCoverAreLeftToTheWalk) {
    TreePtr leaf = Tree("y"), uncovered = Tree("ln(x)"), covered = Tree("x*y");
    const Point2 points[] = {{1, 2}, {3, 4}};
    ExprNode* const withLeaf[2] = {covered.get(), leaf.get()};
    ExprNode* const withUncovered[2] = {uncovered.get(), nullptr};
    EXPECT_FALSE(PairBatch(w_, withLeaf).Run(points));
    EXPECT_FALSE(PairBatch(w_, withUncovered).Run(points));
    ExprNode* const pair[2] = {covered.get(), nullptr};
    PairBatch batch(w_, pair);
    EXPECT_TRUE(batch.Run(points));
    w_.SetComplexMode(true);
    EXPECT_FALSE(batch.Run(points));
}

TEST_F(PairBatchTest, ComplexPairsGiveTheWalksRealPartsAndLeaveTheLettersAsTheWalkDoes) {
    w_.SetComplexMode(true);
    struct Case {
        const char* f;
        const char* g; // nullptr: an empty tree
    };
    const Case cases[] = {{"z^3-1", "-i*(z^3-1)"},
                          {"(z+i)^2/(z-1)", nullptr},
                          {"1/z", "x*y-1/(z-1)"},
                          {"1/(z-1)", "1/(y-0.125)"}};
    const std::vector<Point2> points = GridPoints();
    const VarTable& vars = w_.Engine().vars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        TreePtr trees[2] = {Tree(c.f), c.g != nullptr ? Tree(c.g) : nullptr};
        ExprNode* const pair[2] = {trees[0].get(), trees[1].get()};
        ComplexPairBatch batch(w_, pair);
        int defined = 0;
        for (std::size_t start = 0; start < points.size(); start += kBatchSamples) {
            const std::size_t count = std::min<std::size_t>(kBatchSamples, points.size() - start);
            ASSERT_TRUE(batch.Run({points.data() + start, count}));
            const std::array<Complex, 3> letters = {
                vars.values[VarTable::kX], vars.values[VarTable::kY], vars.values[VarTable::kZ]};
            for (std::size_t j = 0; j < count; ++j) {
                const Point2& p = points[start + j];
                Point2 expected, got;
                const bool walked = EvaluatePair(w_, p.x, p.y, pair, expected);
                ASSERT_EQ(batch.At(static_cast<int>(j), got), walked) << j;
                EXPECT_TRUE(SameBits(got.x, expected.x) && SameBits(got.y, expected.y)) << j;
                defined += walked ? 1 : 0;
            }
            for (int k = 0; k < 3; ++k) {
                const Complex& walked = vars.values[static_cast<std::size_t>(VarTable::kX + k)];
                EXPECT_TRUE(SameBits(letters[k].re, walked.re) &&
                            SameBits(letters[k].im, walked.im));
            }
        }
        EXPECT_GT(defined, 200);
    }
    TreePtr uncovered = Tree("ln(z)"), covered = Tree("z*z");
    ExprNode* const withUncovered[2] = {covered.get(), uncovered.get()};
    EXPECT_FALSE(ComplexPairBatch(w_, withUncovered).Run(points));
    ExprNode* const pair[2] = {covered.get(), nullptr};
    w_.SetComplexMode(false);
    EXPECT_FALSE(ComplexPairBatch(w_, pair).Run(points));
}

} // namespace
