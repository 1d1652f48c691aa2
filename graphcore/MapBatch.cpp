/*
 * Sends points through a map entry in chunks of at most kBatchSamples. The constructor compiles
 * for the window's mode at that moment, so at most one of the two batch programs exists. Each
 * chunk is offered to the complex batch, then to the real one, and goes through MapThroughEntry
 * point by point if both refuse.
 */
#include "graphcore/MapBatch.h"

#include <algorithm>

#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"
#include "framework/funcwin/FuncWin.h"
#include "graphcore/PlotItem.h"
#include "graphcore/PointMapping.h"

// Window and map are kept by reference and must outlive the batch.
MapBatch::MapBatch(TFuncWin& window, PlotItem& map) : window_(window), map_(map) {
    ExprNode* const trees[2] = {map.trees[0].get(), map.trees[1].get()};
    if (window.ComplexMode())
        complex_ = ComplexBatchProgram::Compile(trees[0]);
    else if (trees[0] != nullptr && trees[1] != nullptr) // a missing tree maps nothing
        pair_.emplace(window, trees);
}

void MapBatch::Map(std::span<Point2> points, std::span<bool> defined) {
    for (std::size_t start = 0; start < points.size(); start += kBatchSamples) {
        const std::size_t count = std::min<std::size_t>(kBatchSamples, points.size() - start);
        const std::span<Point2> p = points.subspan(start, count);
        const std::span<bool> d = defined.subspan(start, count);
        // A refusing batch has not written to the points, so the walk below still starts from the
        // original coordinates.
        if (MapComplex(p, d) || MapReal(p, d))
            continue;
        for (std::size_t j = 0; j < count; ++j)
            d[j] = MapThroughEntry(window_, map_, p[j]);
    }
}

bool MapBatch::MapComplex(std::span<Point2> points, std::span<bool> defined) {
    // The mode is asked again because it may have changed since the program was compiled.
    if (!complex_ || !window_.ComplexMode())
        return false;
    const std::size_t count = points.size();
    for (std::size_t j = 0; j < count; ++j)
        z_[j] = {points[j].x, points[j].y};
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    FormulaEngine& engine = window_.Engine();
    if (!complex_->Run(engine, VarTable::kZ, {z_.data(), count}, {active.data(), count},
                       complexResults_))
        return false;
    for (std::size_t j = 0; j < count; ++j) {
        defined[j] = complexResults_.defined[j];
        if (defined[j])
            points[j] = ToPoint2(complexResults_.value[j]);
    }
    // Taken from z_, since points may already hold the image of the last point. Map passes no
    // empty chunk, so count is at least 1.
    engine.vars.values[VarTable::kZ] = z_[count - 1];
    return true;
}

bool MapBatch::MapReal(std::span<Point2> points, std::span<bool> defined) {
    if (!pair_ || window_.ComplexMode() || !pair_->Run(points))
        return false;
    for (std::size_t j = 0; j < points.size(); ++j)
        defined[j] = pair_->At(static_cast<int>(j), points[j]);
    return true;
}
