#pragma once
// The values of a few trees at many points of a grid, evaluated in batches
// (formula/EvaluatorBatch.h) instead of one walk per point: point by point what the walks give
// when they evaluate the trees in order at the points one after another, bit for bit, with
// the same quotient signs and the engine's jump flag as the walks leave it. A point's
// coordinates go to two letters (X and Y of a field's grid, T and U of a surface's mesh).
#include <array>
#include <optional>
#include <span>

#include "base/PlaneGeometry.h"
#include "formula/EvaluatorBatch.h"
#include "framework/funcwin/FuncWin.h"

class PointBatch {
public:
    static constexpr int kMaxTrees = 3;

    // The trees in the order they are walked (at most kMaxTrees; an empty tree is 0), the
    // letters' slots, and whether a tree's value must be finite as well as defined, as
    // FiniteValue asks, or only defined, as EvaluatePair asks. A tree is walked at a point
    // only where the ones before it have values there.
    PointBatch(TFuncWin& w, std::span<ExprNode* const> trees, unsigned slotX, unsigned slotY,
               bool finite);

    // Evaluates the trees at the points (at most kBatchSamples) and leaves the coordinates of
    // the last point in the letters' real parts. False, with nothing evaluated, where the batch
    // does not cover a tree or the engine's state (complex mode, a letter with an imaginary
    // part): the caller walks the points then.
    bool Run(std::span<const Point2> points);
    // Whether every tree has a value at point j of the last run; the value of tree k.
    bool Defined(int j) const { return results_[count_ - 1].defined[j]; }
    Real Value(int k, int j) const { return results_[k].value[j]; }

private:
    bool RunTree(int k, int count, std::span<const bool> active);

    TFuncWin& w_;
    int count_ = 0;
    std::array<ExprNode*, kMaxTrees> trees_{};
    std::array<std::optional<BatchProgram>, kMaxTrees> programs_;
    unsigned slots_[2];
    bool finite_;
    bool covered_ = true;
    std::array<BatchResults, kMaxTrees> results_;
    std::array<Real, kBatchSamples> xs_{};
    std::array<Real, kBatchSamples> ys_{};
};

// Trees 0 and 1 at X = x, Y = y as EvaluatePair gives them, in batches.
class PairBatch {
public:
    PairBatch(TFuncWin& w, ExprNode* const trees[2])
        : batch_(w, std::span<ExprNode* const>(trees, 2), VarTable::kX, VarTable::kY, false) {}
    bool Run(std::span<const Point2> points) { return batch_.Run(points); }
    // The pair at point j of the last run; (0, 0) and false where either tree is undefined.
    bool At(int j, Point2& r) const {
        if (!batch_.Defined(j)) {
            r = {0, 0};
            return false;
        }
        r = {batch_.Value(0, j), batch_.Value(1, j)};
        return true;
    }

private:
    PointBatch batch_;
};
