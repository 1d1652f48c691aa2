#include "plot2d/CurvePlotter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "base/NumberHelpers.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/NodeCodes.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/pictex/PictexWriter.h"
#include "graphcore/PlotWin.h"

namespace {

constexpr int kMaxDensity = 10000;
// Cuts of the interval between two samples in search of a pole, each at kPoleCut of the part
// left, which keeps at most 1 - kPoleCut of it: within 1e-13 of the samples' spacing. The cut
// is not the middle, so that it does not land exactly on the one point where a removable gap
// such as sin(x)/x at 0 has no value.
constexpr int kPoleCuts = 60;
constexpr Real kPoleCut = 0.4142135623730950488L;

} // namespace

int CurveSteps(int density, int widthPixels) {
    const std::int64_t d = std::clamp(density == 0 ? 1 : density, -kMaxDensity, kMaxDensity);
    const std::int64_t columns = std::max(widthPixels, 0) + 1;
    const std::int64_t n = d > 0 ? d * columns : columns / -d;
    return static_cast<int>(std::max<std::int64_t>(n, 1));
}

int BoundedCurveSteps(int baseSteps, Real a, Real b, Real halfWidth) {
    const Real n = (b - a) * 0.5L / halfWidth * baseSteps;
    if (!(n >= 1))
        return 1;
    return RoundToInt(std::min<Real>(n, 1e9L));
}

// ---- quotients ----

void QuotientSigns::Watch(const ExprNode* tree) {
    if (tree == nullptr)
        return;
    if (tree->code == kDiv && tree->right != nullptr && tree->right->code != kConst &&
        count_ < kMaxWatched)
        divisors_[static_cast<std::size_t>(count_++)] = tree->right;
    Watch(tree->left);
    Watch(tree->right);
    Watch(tree->third);
}

std::uint32_t QuotientSigns::Now() const {
    std::uint32_t signs = 0;
    for (int k = 0; k < count_; ++k)
        if (std::signbit(divisors_[static_cast<std::size_t>(k)]->value.re))
            signs |= 1u << k;
    return signs;
}

// ---- evaluation ----

CurveEvaluator::CurveEvaluator(FormulaEngine& w, CurveKind kind, const CurveTrees& trees,
                               unsigned slot, bool positiveROnly)
    : w_(w), kind_(kind), trees_(trees), slot_(slot),
      positiveROnly_(positiveROnly && kind == CurveKind::Polar) {
    quotients_.Watch(trees.y);
    if (kind != CurveKind::Explicit)
        quotients_.Watch(trees.x);
}

bool CurveEvaluator::Value(ExprNode* tree, Real& v) {
    if (tree == nullptr || !Evaluate(w_, tree))
        return false;
    v = tree->value.re;
    return std::isfinite(v);
}

SampleState CurveEvaluator::At(Real t, Point2& p) {
    w_.SetVar(slot_, t);
    w_.jumpFlag = false;
    Real x = t, y = 0;
    if (!Value(trees_.y, y) || (kind_ != CurveKind::Explicit && !Value(trees_.x, x)))
        return SampleState::Undefined;
    Real r = 0;
    if (positiveROnly_ && !(Value(trees_.radius, r) && r > 0))
        return SampleState::Undefined;
    p = {x, y};
    return w_.jumpFlag ? SampleState::Jump : SampleState::Point;
}

bool CurveEvaluator::Slope(Real& slope) {
    Real s = 0;
    if (kind_ != CurveKind::Explicit || !Value(trees_.slope, s))
        return false;
    slope = s;
    return true;
}

// ---- sampling ----

int CurvePlotter::Run(const SampleGrid& grid) {
    penDown_ = false;
    const int n = std::max(grid.steps, 1);
    const Real h = (grid.b - grid.a) / n;
    Real t = grid.a;
    int key = 0;
    for (int i = 0; i <= n && key != kAbort; ++i) {
        Take(i == n ? grid.b : t, i == 0, i == n);
        if ((i + 1) % kSamplesPerPoll == 0 || i == n)
            key = frame_.PollKey();
        t += h;
    }
    return key;
}

void CurvePlotter::Take(Real t, bool firstSample, bool lastSample) {
    Point2 p;
    const SampleState state = f_.At(t, p);
    // A jump lies between this sample and the one before: the sample begins a new piece.
    if (state != SampleState::Point)
        Lift();
    if (state == SampleState::Undefined)
        return;
    const std::uint32_t signs = f_.Quotients().Now();
    if (firstSample)
        KeepEnd(first, p);
    if (lastSample)
        KeepEnd(last, p);
    if (!frame_.Visible(p)) {
        Lift();
        return;
    }
    if (penDown_ && signs != previousSigns_ && PoleBetween(previousT_, t, previousSigns_, signs))
        Lift();
    sink_.Plot(p, penDown_);
    penDown_ = true;
    previousT_ = t;
    previousSigns_ = signs;
}

void CurvePlotter::KeepEnd(CurveEnd& end, const Point2& p) {
    end.defined = true;
    end.point = p;
    f_.Slope(end.slope);
}

void CurvePlotter::Lift() {
    if (penDown_)
        sink_.Lift();
    penDown_ = false;
}

bool CurvePlotter::PoleBetween(Real t0, Real t1, std::uint32_t signs0, std::uint32_t signs1) {
    const std::uint32_t watched = std::uint32_t{1} << std::countr_zero(signs0 ^ signs1);
    Real lo = t0, hi = t1;
    bool pole = false;
    for (int k = 0; k < kPoleCuts && !pole; ++k) {
        const Real mid = lo + (hi - lo) * kPoleCut;
        if (mid == lo || mid == hi)
            break;
        // Evaluating back and forth across the divisor's zero raises the jump flag; only a
        // missing value or the curve leaving the view counts here.
        Point2 p;
        pole = f_.At(mid, p) == SampleState::Undefined || !frame_.Visible(p);
        if (((f_.Quotients().Now() ^ signs0) & watched) != 0)
            hi = mid;
        else
            lo = mid;
    }
    Point2 p;
    f_.At(t1, p);
    return pole;
}

// ---- sinks ----

void PolylineSink::Plot(const Point2& p, bool joined) {
    PixelPoint c;
    if (!view_.WorldToPixel(p.x, p.y, c)) {
        Lift();
        return;
    }
    if (!joined)
        Lift();
    const TPoint q = ToTPoint(c);
    if (count_ > 0 && points_[static_cast<std::size_t>(count_ - 1)] == q)
        return;
    if (count_ == kBatch) {
        dc_.Polyline(points_.data(), count_);
        points_[0] = points_[static_cast<std::size_t>(count_ - 1)];
        count_ = 1;
    }
    points_[static_cast<std::size_t>(count_++)] = q;
}

void PolylineSink::Lift() {
    if (count_ > 1)
        dc_.Polyline(points_.data(), count_);
    count_ = 0;
}

void PictexCurveSink::Plot(const Point2& p, bool joined) {
    if (!joined || !open_) {
        Lift();
        writer_.PictexBeginCurve();
        open_ = true;
    }
    writer_.PictexCurvePoint(p);
}

void PictexCurveSink::Lift() {
    if (open_)
        writer_.PictexEndCurve();
    open_ = false;
}

void DotSink::Plot(const Point2& p, bool) {
    w_.PlotPixel(dc_, p, colour_, 0);
}

CurveOutput::CurveOutput(TPlotWin& w, TDC& dc, int colour, bool dots)
    : tex_(w.Pictex), lines_(dc, w.View), dots_(w, dc, colour),
      sink_(w.PictexRunning() ? static_cast<CurveSink*>(&tex_)
            : dots            ? static_cast<CurveSink*>(&dots_)
                              : static_cast<CurveSink*>(&lines_)) {}
