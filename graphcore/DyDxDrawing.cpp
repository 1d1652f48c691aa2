// TPlotWin: the solutions of dy/dx = F(x, y) from their start items, drawn as polylines that
// stop at the sides of the view (and at its top and bottom with "Grenzen setzen"), or written
// as value-table rows.
#include <algorithm>
#include <cmath>
#include <limits>

#include "graphcore/DyDxIntegrator.h"
#include "graphcore/PlotWin.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/DC.h"

namespace {

// The tree that gives the slope: the entry's third formula.
constexpr int kSlopeTree = 2;

// The entry's F at (x, y) through the window's variables.
class TreeSlope final : public SlopeField {
public:
    TreeSlope(TPlotWin& w, ExprNode* f) : w_(w), f_(f) {}
    bool Slope(Real x, Real y, Real& k) override {
        Point2 r;
        ExprNode* trees[2] = {f_, nullptr};
        if (f_ == nullptr || !w_.EvaluatePair(x, y, trees, r) || !std::isfinite(r.x))
            return false;
        k = r.x;
        return true;
    }

private:
    TPlotWin& w_;
    ExprNode* f_;
};

// Draws the steps while the solution is inside the view; a solution that comes back in starts
// a new piece there.
class DyDxPainter final : public DyDxSink {
public:
    DyDxPainter(TPlotWin& w, bool bounded, const TrajectoryOutput& out)
        : w_(w), keys_(w), pause_(w), bounded_(bounded), out_(out) {}

    // The first point; false when the run may not go.
    bool Start(const Point2& p) {
        Point2 m = p;
        const ViewSide side = Side(m);
        previous_ = m;
        if (out_.table != nullptr)
            Row(m);
        if (side == ViewSide::Inside)
            ComeIn(m);
        return side == ViewSide::Inside || (side == ViewSide::AboveOrBelow && !bounded_);
    }

    bool Stepped(const Point2& p) override {
        Point2 m = p;
        const ViewSide side = Side(m);
        const bool going =
            side != ViewSide::LeftOrRight && !(side == ViewSide::AboveOrBelow && bounded_);
        if (inside_ && side != ViewSide::Inside)
            Leave();
        else if (inside_)
            Step(m);
        else if (side == ViewSide::Inside)
            ComeIn(m);
        previous_ = m;
        return going;
    }

    int PollKey() override {
        const int key = keys_.Poll();
        pause_.AfterStep();
        return key;
    }

    void Finish() {
        if (inside_)
            Leave();
    }

private:
    // Where the mapped point lies; a point the map leaves undefined counts as above or below.
    ViewSide Side(Point2& m) const {
        if (!w_.MapPoint(m) || !std::isfinite(m.x) || !std::isfinite(m.y))
            return ViewSide::AboveOrBelow;
        return SideOfView(w_.View.viewBox, m);
    }
    void ComeIn(const Point2& m) {
        inside_ = true;
        if (out_.table == nullptr && w_.PictexRunning()) {
            w_.Pictex.PictexBeginCurve();
            w_.Pictex.PictexCurvePoint(m);
        }
    }
    void Leave() {
        inside_ = false;
        if (out_.table == nullptr && w_.PictexRunning())
            w_.Pictex.PictexEndCurve();
    }
    void Step(const Point2& m) {
        if (out_.table != nullptr) {
            Row(m);
            return;
        }
        if (w_.PictexRunning()) {
            w_.Pictex.PictexCurvePoint(m);
            return;
        }
        w_.DrawSegment(out_.dc, previous_, m, false);
        if (w_.Follow != 0 && out_.window != nullptr)
            w_.DrawSegment(*out_.window, previous_, m, false);
    }
    void Row(const Point2& m) {
        w_.FormatTableRow(*out_.table, out_.width, out_.decimals, m.x, m.y, nullptr, nullptr,
                          false);
    }

    TPlotWin& w_;
    StepKeys keys_;
    FollowPause pause_;
    bool bounded_;
    TrajectoryOutput out_;
    bool inside_ = false;
    Point2 previous_;
};

// The stored step count as a run's limit: below 2 means without limit.
std::int32_t StepCountOf(Real stored) {
    if (!std::isfinite(stored) || stored < 2)
        return 1;
    return static_cast<std::int32_t>(std::min<Real>(std::round(stored), kMaxDyDxSteps));
}

} // namespace

int TPlotWin::DrawTrajectory(TDC& dc, int entry, int startItem, std::string* table, int width,
                             int decimals) {
    PlotItem& e = Inventory[entry];
    if (startItem < 0 || startItem >= std::ssize(e.attached))
        return 0;
    PlotSubRec& item = e.attached[startItem];
    const TPen pen = MakePen(item.pen);
    RunDevices devices(*this, dc, pen);

    DyDxRunSettings s;
    s.method = DyDxMethodOf(item.method);
    s.step = item.step;
    s.infiniteSlope = InfiniteSlope != 0;
    s.stepCount = StepCountOf(item.endTime);
    TreeSlope slope(*this, e.trees[kSlopeTree].get());
    DyDxPainter painter(*this, e.boundsOn != 0, {dc, devices.Window(), table, width, decimals});
    const Point2 start{item.start.x, item.start.y};
    const bool going = painter.Start(start);
    const DyDxRunResult r = RunDyDx(slope, s, start, going, painter);
    painter.Finish();
    item.endTime = r.steps;
    return r.key;
}
