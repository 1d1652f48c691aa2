/*
 * Compiles the trees once in the constructor and then evaluates them tree by tree over whole
 * batches of points. Run loads the coordinates into two arrays and sends the trees through
 * RunTree, the defined flags of one serving as the mask of the next. Quotient states, jump flag
 * and letters are written after the last tree has succeeded, so a refusal midway skips these
 * writes and the caller can walk the points instead.
 */
#include "graphcore/PointBatch.h"

#include <algorithm>
#include <cmath>

#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"

PointBatch::PointBatch(TFuncWin& w, std::span<ExprNode* const> trees, unsigned slotX,
                       unsigned slotY, bool finite)
    : w_(w),
      count_(static_cast<int>(std::min<std::size_t>(trees.size(), kMaxTrees))), slots_{slotX,
                                                                                       slotY},
      finite_(finite) {
    // Four trees leave count_ at 3, which differs from the size, so Run refuses the batch rather
    // than dropping the fourth.
    covered_ = count_ == static_cast<int>(trees.size()) && count_ > 0;
    for (int k = 0; k < count_; ++k) {
        trees_[k] = trees[k];
        if (trees_[k] == nullptr)
            continue;
        programs_[k] = BatchProgram::Compile(trees_[k]);
        covered_ = covered_ && programs_[k].has_value();
    }
}

bool PointBatch::RunTree(int k, int count, std::span<const bool> active) {
    BatchResults& r = results_[k];
    if (trees_[k] == nullptr) {
        // An empty tree is 0 wherever it is asked.
        std::fill_n(r.value.begin(), count, Real{0});
        // The mask is passed on, so a point undefined in an earlier tree stays so; Defined can
        // therefore look at the last tree alone.
        std::copy_n(active.begin(), count, r.defined.begin());
        r.jump.fill(false);
        return true;
    }
    const SampledLetter sampled[] = {{slots_[0], xs_.data()}, {slots_[1], ys_.data()}};
    if (!programs_[k]->Run(w_.Engine(), sampled, count, active, r))
        return false;
    if (finite_)
        for (int j = 0; j < count; ++j)
            r.defined[j] = r.defined[j] && std::isfinite(r.value[j]);
    return true;
}

bool PointBatch::Run(std::span<const Point2> points) {
    const int count = static_cast<int>(points.size());
    if (!covered_ || count == 0 || count > kBatchSamples)
        return false;
    for (int j = 0; j < count; ++j) {
        xs_[j] = points[j].x;
        ys_[j] = points[j].y;
    }
    std::array<bool, kBatchSamples> all;
    all.fill(true);
    // A tree is walked only where the ones before it have values.
    for (int k = 0; k < count_; ++k) {
        const bool* active = k == 0 ? all.data() : results_[k - 1].defined.data();
        if (!RunTree(k, count, {active, static_cast<std::size_t>(count)}))
            return false;
    }
    FormulaEngine& engine = w_.Engine();
    for (int k = 0; k < count_; ++k) {
        if (!programs_[k])
            continue;
        // The states kept are those of the last point, as after a walk.
        programs_[k]->StoreStates(count - 1);
        if (std::any_of(results_[k].jump.begin(), results_[k].jump.begin() + count,
                        [](bool jump) { return jump; }))
            engine.jumpFlag = true;
    }
    engine.vars.values[slots_[0]].re = xs_[count - 1];
    engine.vars.values[slots_[1]].re = ys_[count - 1];
    return true;
}
