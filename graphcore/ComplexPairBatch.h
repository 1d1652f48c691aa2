#pragma once
// The counterpart of PairBatch (graphcore/PointBatch.h) in the complex plane: trees 0 and 1 at
// many points z = x + iy at once (formula/EvaluatorComplexBatch.h), their real parts as
// EvaluatePair (graphcore/PointEvaluation.h) gives them when it walks the points one after
// another, bit for bit, and the letters X, Y and Z left as the walk leaves them. Tree 1 is
// evaluated only where tree 0 has a value, as the walk does.
#include <array>
#include <optional>
#include <span>

#include "base/PlaneGeometry.h"
#include "formula/EvaluatorComplexBatch.h"

class TFuncWin;

class ComplexPairBatch {
public:
    // Either tree may be empty (0, as EvaluatePair counts it).
    ComplexPairBatch(TFuncWin& w, ExprNode* const trees[2]);

    // Evaluates the trees at the points (at most kBatchSamples). False, with nothing evaluated,
    // in real mode or where the batch does not cover a tree: the caller walks the points then.
    bool Run(std::span<const Point2> points);
    // The pair at point j of the last run; (0, 0) and false where either tree is undefined.
    bool At(int j, Point2& r) const {
        const auto k = static_cast<std::size_t>(j);
        const bool defined =
            (!programs_[0] || results_[0].defined[k]) && (!programs_[1] || results_[1].defined[k]);
        r = defined ? Point2{results_[0].value[k].re, results_[1].value[k].re} : Point2{0, 0};
        return defined;
    }

private:
    TFuncWin& w_;
    std::array<const ExprNode*, 2> trees_;
    std::array<std::optional<ComplexBatchProgram>, 2> programs_;
    std::array<Complex, kBatchSamples> z_{};
    std::array<ComplexBatchResults, 2> results_;
};
