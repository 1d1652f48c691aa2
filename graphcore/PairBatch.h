#pragma once
// The values of a pair of trees at many points (x, y) of a field's grid, evaluated in batches
// (formula/EvaluatorBatch.h) instead of one walk per point: point by point what EvaluatePair
// gives when it walks the points one after another, bit for bit, with the same quotient signs
// and the engine's variables and jump flag left as the last walk leaves them.
#include <array>
#include <optional>
#include <span>

#include "base/SpaceGeometry.h"
#include "formula/EvaluatorBatch.h"
#include "framework/funcwin/FuncWin.h"

class PairBatch {
public:
    // Trees 0 and 1 as EvaluatePair takes them (an empty tree is 0).
    PairBatch(TFuncWin& w, ExprNode* const trees[2]);

    // Evaluates the pair at the points (at most kBatchSamples). False, with nothing evaluated,
    // where the batch does not cover a tree or the engine's state (complex mode, a letter with
    // an imaginary part): the caller walks the points then.
    bool Run(std::span<const Point2> points);
    // The pair at point j of the last run, as EvaluatePair gives it; (0, 0) and false where
    // either tree is undefined.
    bool At(int j, Point2& r) const;

private:
    bool RunTree(int k, int count, std::span<const bool> active);

    TFuncWin& w_;
    ExprNode* trees_[2];
    std::optional<BatchProgram> programs_[2];
    bool covered_ = true;
    BatchResults results_[2];
    std::array<Real, kBatchSamples> xs_{};
    std::array<Real, kBatchSamples> ys_{};
};
