#pragma once
// Many points sent through a map entry at once: in complex mode tree 0 as a complex batch over
// z = x + iy (formula/EvaluatorComplexBatch.h), in real mode trees 0 and 1 as a batch over x
// and y (graphcore/PointBatch.h). Every image and whether it is defined are bit for bit what
// MapThroughEntry (graphcore/PointMapping.h) gives point by point, and the engine's variables,
// quotient signs and jump flag are left as the points one after another leave them. Points
// the batches do not cover (a map of other functions, an engine in the other mode) are walked
// one by one.
#include <array>
#include <optional>
#include <span>

#include "base/PlaneGeometry.h"
#include "formula/EvaluatorComplexBatch.h"
#include "graphcore/PointBatch.h"

class TFuncWin;
struct PlotItem;

class MapBatch {
public:
    MapBatch(TFuncWin& window, PlotItem& map);

    // Maps the points in place; defined[j] (defined has the points' size) tells whether point j
    // has an image. Where it has none the point is left unspecified.
    void Map(std::span<Point2> points, std::span<bool> defined);

private:
    bool MapComplex(std::span<Point2> points, std::span<bool> defined);
    bool MapReal(std::span<Point2> points, std::span<bool> defined);

    TFuncWin& window_;
    PlotItem& map_;
    std::optional<ComplexBatchProgram> complex_;
    std::optional<PairBatch> pair_;
    std::array<Complex, kBatchSamples> z_{};
    ComplexBatchResults complexResults_;
};
