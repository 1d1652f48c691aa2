/*
 * Evaluates two formula trees at many complex points with programs compiled once in the
 * constructor. Run passes a mask from the first tree to the second and finally sets the engine's
 * X, Y and Z to the last point. Results may be read only after a Run that returned true, and only
 * for points of that run.
 */
#include "graphcore/ComplexPairBatch.h"

#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"
#include "framework/funcwin/FuncWin.h"

ComplexPairBatch::ComplexPairBatch(TFuncWin& w, ExprNode* const trees[2])
    : w_(w), trees_{trees[0], trees[1]} {
    for (std::size_t k = 0; k < 2; ++k)
        if (trees_[k] != nullptr)
            programs_[k] = ComplexBatchProgram::Compile(trees_[k]);
    results_[1].value.fill({0, 0}); // an empty second tree
}

bool ComplexPairBatch::Run(std::span<const Point2> points) {
    const std::size_t count = points.size();
    if (!w_.ComplexMode() || count == 0 || count > z_.size())
        return false;
    // Tells a tree that did not compile, which refuses the batch, from an empty one, which counts
    // as defined everywhere.
    for (std::size_t k = 0; k < 2; ++k)
        if (trees_[k] != nullptr && !programs_[k])
            return false;
    for (std::size_t j = 0; j < count; ++j)
        z_[j] = {points[j].x, points[j].y};
    FormulaEngine& engine = w_.Engine();
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    for (std::size_t k = 0; k < 2; ++k) {
        ComplexBatchResults& r = results_[k];
        if (programs_[k] &&
            !programs_[k]->Run(engine, VarTable::kZ, {z_.data(), count}, {active.data(), count}, r))
            return false;
        // If tree 0 is defined at points 0 and 2 of three, tree 1 runs with the mask true, false,
        // true.
        for (std::size_t j = 0; j < count; ++j)
            active[j] = active[j] && (!programs_[k] || r.defined[j]);
    }
    const Point2& last = points[count - 1];
    engine.vars.values[VarTable::kX].re = last.x;
    engine.vars.values[VarTable::kY].re = last.y;
    engine.vars.values[VarTable::kZ] = z_[count - 1];
    return true;
}
