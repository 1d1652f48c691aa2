#include "plot2d/CurvePlotter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// The functions that divide by a function of their argument; in real mode the evaluator keeps
// the sign of that divisor in the node's state.
bool HasPoles(NodeCode code) {
    return code == kTan || code == kSec || code == kCsc || code == kCot || code == kCoth ||
           code == kCsch;
}

bool HasQuotient(const ExprNode* tree) {
    return tree != nullptr && (tree->code == kDiv || HasQuotient(tree->left) ||
                               HasQuotient(tree->right) || HasQuotient(tree->third));
}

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
    if (tree->code == kDiv && tree->right != nullptr && tree->right->code != kConst)
        Add(tree->right, false);
    else if (HasPoles(tree->code) && tree->right != nullptr && tree->right->code != kConst)
        Add(tree, true);
    Watch(tree->left);
    Watch(tree->right);
    Watch(tree->third);
}

void QuotientSigns::Add(const ExprNode* node, bool function) {
    if (count_ == kMaxWatched)
        return;
    if (function)
        functions_ |= std::uint32_t{1} << count_;
    divisors_[static_cast<std::size_t>(count_++)] = node;
}

std::uint32_t QuotientSigns::Now() const {
    std::uint32_t signs = 0;
    for (int k = 0; k < count_; ++k) {
        const ExprNode* n = divisors_[static_cast<std::size_t>(k)];
        const bool negative = (functions_ >> k & 1) != 0 ? static_cast<std::int32_t>(n->ref) < 0
                                                         : std::signbit(n->value.re);
        if (negative)
            signs |= 1u << k;
    }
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
    quotientStates_ = HasQuotient(trees.y) || HasQuotient(trees.x);
    CompileBatches();
}

void CurveEvaluator::CompileBatches() {
    // The batches keep the values of nodes, not the states of functions with poles.
    if (positiveROnly_ || quotients_.WatchesFunctions() || trees_.y == nullptr ||
        (kind_ != CurveKind::Explicit && trees_.x == nullptr))
        return;
    yProgram_ = BatchProgram::Compile(trees_.y);
    if (kind_ != CurveKind::Explicit)
        xProgram_ = BatchProgram::Compile(trees_.x);
    if (!yProgram_ || (kind_ != CurveKind::Explicit && !xProgram_)) {
        yProgram_.reset();
        xProgram_.reset();
        return;
    }
    for (int k = 0; k < quotients_.Count(); ++k) {
        const ExprNode* divisor = quotients_.Divisor(k);
        const Real* values = yProgram_->ValuesOf(divisor);
        if (values == nullptr && xProgram_)
            values = xProgram_->ValuesOf(divisor);
        if (values == nullptr) { // a divisor the programs do not hold: walk every sample
            yProgram_.reset();
            xProgram_.reset();
            return;
        }
        divisorValues_[static_cast<std::size_t>(k)] = values;
    }
}

void CurveEvaluator::Prepare(std::span<const Real> t) {
    preparedCount_ = next_ = 0;
    stale_ = false;
    if (!yProgram_ || t.size() > prepared_.size())
        return;
    const int count = static_cast<int>(t.size());
    std::copy(t.begin(), t.end(), prepared_.begin());
    std::array<bool, kBatchSamples> active;
    active.fill(true);
    const std::span<const Real> samples(prepared_.data(), t.size());
    if (!yProgram_->Run(w_, slot_, samples, {active.data(), t.size()}, yResults_))
        return;
    if (xProgram_) {
        for (int j = 0; j < count; ++j)
            active[static_cast<std::size_t>(j)] = Valid(yResults_, j);
        if (!xProgram_->Run(w_, slot_, samples, {active.data(), t.size()}, xResults_))
            return;
    }
    preparedCount_ = count;
}

bool CurveEvaluator::Valid(const BatchResults& r, int j) const {
    const auto k = static_cast<std::size_t>(j);
    return r.defined[k] && std::isfinite(r.value[k]);
}

SampleState CurveEvaluator::Sample(const Real& t, Point2& p) {
    // A prepared sample stands for the walk's only while the nodes hold the state of the one
    // before and the formulas' other letters keep their values (a window's map may set them).
    if (stale_ || next_ >= preparedCount_ ||
        std::memcmp(&prepared_[static_cast<std::size_t>(next_)], &t, 10) != 0 ||
        !yProgram_->LettersUnchanged(w_, slot_) ||
        (xProgram_ && !xProgram_->LettersUnchanged(w_, slot_))) {
        preparedCount_ = 0;
        return At(t, p);
    }
    const int j = next_++;
    const auto k = static_cast<std::size_t>(j);
    w_.vars.values[slot_] = {t, 0}; // as SetVar: batches run on letters in real mode only
    fromBatch_ = true;
    if (quotientStates_)
        yProgram_->StoreStates(j);
    const bool yValid = Valid(yResults_, j);
    w_.jumpFlag = yResults_.jump[k];
    if (!yValid)
        return SampleState::Undefined;
    Real x = t;
    if (xProgram_) {
        if (quotientStates_)
            xProgram_->StoreStates(j);
        w_.jumpFlag = w_.jumpFlag || xResults_.jump[k];
        if (!Valid(xResults_, j))
            return SampleState::Undefined;
        x = xResults_.value[k];
    }
    p = {x, yResults_.value[k]};
    return w_.jumpFlag ? SampleState::Jump : SampleState::Point;
}

void CurveEvaluator::Settle() {
    if (!fromBatch_ || next_ == 0)
        return;
    Point2 p;
    At(prepared_[static_cast<std::size_t>(next_ - 1)], p);
}

std::uint32_t CurveEvaluator::WatchedSigns() const {
    if (!fromBatch_)
        return quotients_.Now();
    const auto j = static_cast<std::size_t>(next_ - 1);
    std::uint32_t signs = 0;
    for (int k = 0; k < quotients_.Count(); ++k)
        if (std::signbit(divisorValues_[static_cast<std::size_t>(k)][j]))
            signs |= 1u << k;
    return signs;
}

bool CurveEvaluator::Value(ExprNode* tree, Real& v) {
    if (tree == nullptr || !Evaluate(w_, tree))
        return false;
    v = tree->value.re;
    return std::isfinite(v);
}

SampleState CurveEvaluator::At(Real t, Point2& p) {
    // Prepared samples stay usable only while the nodes hold the state of the last one taken.
    stale_ =
        next_ == 0 || std::memcmp(&prepared_[static_cast<std::size_t>(next_ - 1)], &t, 10) != 0;
    fromBatch_ = false;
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

bool CurveEvaluator::Stopped() const {
    return w_.evalAbort.aborted;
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
    static_assert(kSamplesPerAsk == kBatchSamples, "a batch of cheap samples ends at a poll");
    penDown_ = false;
    const int n = std::max(grid.steps, 1);
    const Real h = (grid.b - grid.a) / n;
    Real t = grid.a; // accumulated step by step
    std::array<Real, kBatchSamples> batch;
    int key = 0;
    for (int i = 0; i <= n && key != kAbortKey; i += kBatchSamples) {
        const int count = std::min(kBatchSamples, n + 1 - i);
        for (int k = 0; k < count; ++k, t += h)
            batch[static_cast<std::size_t>(k)] = i + k == n ? grid.b : t;
        f_.Prepare({batch.data(), static_cast<std::size_t>(count)});
        for (int k = 0; k < count && key != kAbortKey; ++k) {
            Take(batch[static_cast<std::size_t>(k)], i + k == 0, i + k == n);
            if (++evaluations_ >= kSamplesPerAsk || i + k == n || f_.Stopped()) {
                evaluations_ = 0;
                key = frame_.PollKey();
            }
        }
    }
    f_.Settle();
    return key;
}

void CurvePlotter::Take(const Real& t, bool firstSample, bool lastSample) {
    Point2 p;
    const SampleState state = f_.Sample(t, p);
    // A jump lies between this sample and the one before: the sample begins a new piece.
    if (state != SampleState::Point)
        Lift();
    if (state == SampleState::Undefined)
        return;
    const std::uint32_t signs = f_.Signs();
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
        ++evaluations_;
        pole = f_.At(mid, p) == SampleState::Undefined || !frame_.Visible(p);
        if (((f_.Signs() ^ signs0) & watched) != 0)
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
    // On a high-density surface the curve is placed in device pixels.
    const TPoint q =
        ratio_ == 1 ? ToTPoint(c) : ToTPoint(view_.WorldToDevicePixel(p.x, p.y, ratio_));
    if (count_ > 0 && points_[static_cast<std::size_t>(count_ - 1)] == q)
        return;
    if (count_ == kBatch) {
        dc_.DevicePolyline(points_.data(), count_);
        points_[0] = points_[static_cast<std::size_t>(count_ - 1)];
        count_ = 1;
    }
    points_[static_cast<std::size_t>(count_++)] = q;
}

void PolylineSink::Lift() {
    if (count_ > 1)
        dc_.DevicePolyline(points_.data(), count_);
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
