/*
 * Evaluates two trees over a batch of points, with x and y as the sampled letters. Run copies the
 * coordinates, runs the first tree and then the second, and leaves the engine as the last point
 * would; At then hands out the results one by one. Run must have returned true before At is
 * called.
 */
#include "graphcore/PairBatch.h"

#include <algorithm>

#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"

// A null tree needs no program and leaves covered_ alone, while one that does not compile clears
// it, and Run then refuses every batch.
PairBatch::PairBatch(TFuncWin& w, ExprNode* const trees[2]) : w_(w), trees_{trees[0], trees[1]} {
    for (int k = 0; k < 2; ++k) {
        if (trees_[k] == nullptr)
            continue;
        programs_[k] = BatchProgram::Compile(trees_[k]);
        covered_ = covered_ && programs_[k].has_value();
    }
}

bool PairBatch::RunTree(int k, int count, std::span<const bool> active) {
    BatchResults& r = results_[k];
    if (trees_[k] == nullptr) {
        // An empty tree is 0 wherever it is asked.
        std::fill_n(r.value.begin(), count, Real{0});
        // Defined only where asked, so an empty second tree stays undefined where the first one
        // is.
        std::copy_n(active.begin(), count, r.defined.begin());
        r.jump.fill(false);
        return true;
    }
    const SampledLetter sampled[] = {{VarTable::kX, xs_.data()}, {VarTable::kY, ys_.data()}};
    // Run has checked covered_, so a tree that is not null has its program here.
    return programs_[k]->Run(w_.Engine(), sampled, count, active, r);
}

bool PairBatch::Run(std::span<const Point2> points) {
    const int count = static_cast<int>(points.size());
    if (!covered_ || count == 0 || count > kBatchSamples)
        return false;
    for (int j = 0; j < count; ++j) {
        xs_[j] = points[j].x;
        ys_[j] = points[j].y;
    }
    std::array<bool, kBatchSamples> all;
    all.fill(true);
    // The second tree is walked only where the first one is defined.
    if (!RunTree(0, count, {all.data(), static_cast<std::size_t>(count)}) ||
        !RunTree(1, count, {results_[0].defined.data(), static_cast<std::size_t>(count)}))
        return false;
    FormulaEngine& engine = w_.Engine();
    for (int k = 0; k < 2; ++k) {
        if (!programs_[k])
            continue;
        programs_[k]->StoreStates(count - 1);
        // Only the first count flags belong to this batch; the array is longer. The engine's flag
        // is raised here but not cleared, so an earlier jump stays recorded.
        if (std::any_of(results_[k].jump.begin(), results_[k].jump.begin() + count,
                        [](bool jump) { return jump; }))
            engine.jumpFlag = true;
    }
    // Only the real parts are set; the imaginary parts keep their values.
    engine.vars.values[VarTable::kX].re = xs_[count - 1];
    engine.vars.values[VarTable::kY].re = ys_[count - 1];
    return true;
}

// j must lie below the count of the last Run. The caller may overwrite its own points while
// reading results, as Run works on copies.
bool PairBatch::At(int j, Point2& r) const {
    if (results_[0].defined[j] && results_[1].defined[j]) {
        r = {results_[0].value[j], results_[1].value[j]};
        return true;
    }
    r = {0, 0};
    return false;
}
