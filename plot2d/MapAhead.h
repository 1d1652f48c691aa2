#pragma once
// A curve's samples sent through the window's active map in batches (graphcore/MapBatch.h) as
// soon as they are prepared, instead of one by one as the plotter takes them. Map gives every
// sample the image and definedness that TPlotWin::MapPoint gives when the samples are mapped one
// after another, bit for bit, and leaves the map's letters as it does. Samples are mapped ahead
// only where that order cannot matter: the curve reads no letter the map sets (X and Y, Z in the
// complex plane) but its own variable, the map does not read the curve's variable, and neither
// draws random numbers.
#include <array>
#include <optional>

#include "base/PlaneGeometry.h"
#include "graphcore/MapBatch.h"
#include "plot2d/CurvePlotter.h"

class TPlotWin;

class MapAhead {
public:
    explicit MapAhead(TPlotWin& w);
    MapAhead(const MapAhead&) = delete;
    MapAhead& operator=(const MapAhead&) = delete;

    // The curve's samples are prepared: maps their points.
    void Ahead(CurveEvaluator& f);
    // As w.MapPoint(p); the image mapped ahead when p is the next point mapped ahead.
    bool Map(Point2& p);
    // How many images came from the batches so far.
    long Served() const { return served_; }

private:
    bool Independent(const CurveEvaluator& f) const;

    TPlotWin& w_;
    std::optional<MapBatch> batch_;
    std::optional<bool> independent_; // decided at the first samples
    std::array<Point2, kBatchSamples> points_{};
    std::array<Point2, kBatchSamples> images_{};
    std::array<bool, kBatchSamples> defined_{};
    int count_ = 0;
    int next_ = 0;
    long served_ = 0;
};
