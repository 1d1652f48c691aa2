#pragma once
// The sampling of the 2-D window's curves: explicit curves y = f(x), polar curves r = f(t) and
// parametric curves (x(t); y(t)). A curve is evaluated at evenly spaced values of its variable;
// the pen lifts at samples that are undefined, not finite, on the far side of a jump or outside
// the view, and where the divisor of a quotient or of a function with poles (tan, csc ...)
// changes sign between two samples with the curve leaving the view in between (a pole that
// the evaluator's jump watch does not see, or does not watch without jump detection), so
// that no line ever joins two pieces across a gap. The pieces go to a sink: lines on a device,
// dots, or PiCTeX curves. Nothing here allocates while sampling.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/PlaneGeometry.h"
#include "formula/EvaluatorBatch.h"
#include "formula/ExprNode.h"
#include "framework/frame2d/ViewFrame.h"
#include "platform/DC.h"
#include "platform/Messages.h"

class FormulaEngine;
class PictexWriter;
class TPlotWin;

enum class CurveKind : std::uint8_t { Explicit, Polar, Parametric };

// Samples a curve takes: density d > 0 gives d (W + 1) steps over the width of W pixels,
// d < 0 gives (W + 1) / |d|. A density of 0 (a damaged document) counts as 1, and one beyond
// the equation dialog's limit of 10000 as that limit.
int CurveSteps(int density, int widthPixels);
// The steps of a curve on [a, b] inside a view of half-width w, so that the samples per pixel
// stay those of the whole view: base (b - a) / (2 w), rounded, at least 1.
int BoundedCurveSteps(int baseSteps, Real a, Real b, Real halfWidth);

// Samples i = 0 .. steps at a, a + h, a + 2h, ..., the value accumulated step by step and the
// last one exactly b.
struct SampleGrid {
    Real a = 0;
    Real b = 1;
    int steps = 1;
};

// The signs of the divisors of a tree's quotients after an evaluation (constant divisors are
// left out), and of the functions with poles, which divide by a function of their argument:
// tan and sec by the cosine, cot and csc by the sine, coth by tanh and csch by sinh. Their
// divisor's sign is the state the evaluator keeps in the node, also while jump detection is
// off (1/sin(u) is such a function: the parser makes it csc(u)). At most kMaxWatched of them
// are watched.
class QuotientSigns {
public:
    static constexpr int kMaxWatched = 32;
    void Watch(const ExprNode* tree);
    // Bit k set: the divisor of watched quotient k was negative at the last evaluation.
    std::uint32_t Now() const;
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    // Some watched node is a function with poles, whose sign is no value of a node.
    bool WatchesFunctions() const { return functions_ != 0; }
    // The divisor of watched quotient k (for a function with poles: the function's node).
    const ExprNode* Divisor(int k) const { return divisors_[static_cast<std::size_t>(k)]; }

private:
    void Add(const ExprNode* node, bool function);

    std::array<const ExprNode*, kMaxWatched> divisors_{};
    std::uint32_t functions_ = 0; // bit k: watched node k is a function with poles
    int count_ = 0;
};

// The trees of a curve, borrowed from its entry.
struct CurveTrees {
    ExprNode* x = nullptr;      // polar and parametric curves
    ExprNode* y = nullptr;      // f(x), or y(t)
    ExprNode* radius = nullptr; // polar curves with only positive r
    ExprNode* slope = nullptr;  // explicit curves: f'(x); empty without derivatives
};

enum class SampleState : std::uint8_t { Point, Undefined, Jump };

// The world point of a curve at a value of its variable, through the formula engine.
class CurveEvaluator {
public:
    CurveEvaluator(FormulaEngine& w, CurveKind kind, const CurveTrees& trees, unsigned slot,
                   bool positiveROnly);

    // Sets the variable to t and evaluates: p becomes (t, f(t)) or (x(t), y(t)) when the curve
    // has a finite point there, also on the far side of a jump.
    SampleState At(Real t, Point2& p);
    // Evaluates the samples at t (at most kBatchSamples) ahead in one batch, where the curve
    // allows it: real mode, trees the batch covers, no restriction to positive radii.
    void Prepare(std::span<const Real> t);
    // As At(t), from the next prepared sample when it is the one at t and no other value was
    // evaluated since the sample before it; the same point, state, jump flag and quotient
    // states as At gives.
    SampleState Sample(const Real& t, Point2& p);
    // Leaves the trees' nodes as At would have left them after the last sample.
    void Settle();
    // f' at the t of the last sample of an explicit curve; false when there is none.
    bool Slope(Real& slope);
    CurveKind Kind() const { return kind_; }
    // The key A stopped the evaluations: every sample from here on is undefined, each after the
    // steps up to the evaluator's next poll, so the plotter looks at the keys at once.
    bool Stopped() const;
    // The signs of the watched divisors at the last sample (QuotientSigns::Now).
    std::uint32_t Signs() const { return quotients_.Empty() ? 0 : WatchedSigns(); }

private:
    std::uint32_t WatchedSigns() const;
    bool Value(ExprNode* tree, Real& v);
    void CompileBatches();
    bool Valid(const BatchResults& r, int j) const;

    FormulaEngine& w_;
    CurveKind kind_;
    CurveTrees trees_;
    unsigned slot_;
    bool positiveROnly_;
    QuotientSigns quotients_;
    // The batches: programs of y and x (parametric and polar curves), the prepared samples and
    // the watched divisors' values in them.
    std::optional<BatchProgram> yProgram_;
    std::optional<BatchProgram> xProgram_;
    std::array<const Real*, QuotientSigns::kMaxWatched> divisorValues_{};
    std::array<Real, kBatchSamples> prepared_{};
    BatchResults yResults_;
    BatchResults xResults_;
    int preparedCount_ = 0;
    int next_ = 0;                // the next prepared sample
    bool fromBatch_ = false;      // the last sample came from the batch
    bool stale_ = false;          // a value was evaluated that is not the last sample taken
    bool quotientStates_ = false; // the trees hold quotients, whose nodes keep a state
};

// What a curve is drawn in: the window's map and view, and its keys.
class CurveFrame {
public:
    // p through the window's map; false where the map is undefined or p lies outside the view.
    virtual bool Visible(Point2& p) = 0;
    // The key pressed, or 0.
    virtual int PollKey() = 0;

protected:
    ~CurveFrame() = default;
};

// Where the pieces of a curve go.
class CurveSink {
public:
    // A visible point; joined: the line from the previous point belongs to the curve.
    virtual void Plot(const Point2& p, bool joined) = 0;
    // The current piece ends.
    virtual void Lift() = 0;

protected:
    ~CurveSink() = default;
};

// The most recent defined sample at an end of the curve, with the slope there (explicit
// curves).
struct CurveEnd {
    bool defined = false;
    Point2 point;
    Real slope = 0;
};

// Runs the samples of one member of a curve after another; the ends hold the latest defined
// samples at i = 0 and i = n over all runs.
class CurvePlotter {
public:
    CurvePlotter(CurveEvaluator& f, CurveFrame& frame, CurveSink& sink)
        : f_(f), frame_(frame), sink_(sink) {}

    // Evaluations between two asks whether a look at the keys is due: asking reads the clock,
    // which would cost more than evaluating a cheap formula, and 64 samples take a few
    // microseconds. A sample whose line crosses a pole costs one evaluation per cut of its search.
    static constexpr int kSamplesPerAsk = 64;

    // The samples of the grid, polling the keys after every kSamplesPerAsk evaluations (between
    // two samples) and after the last sample; the last key polled. A run starts a new piece
    // (members of a family are never joined) and ends early when A was pressed.
    // A sample on the far side of a jump begins the next piece.
    int Run(const SampleGrid& grid);

    CurveEnd first;
    CurveEnd last;

private:
    void Take(const Real& t, bool firstSample, bool lastSample);
    void KeepEnd(CurveEnd& end, const Point2& p);
    void Lift();
    // A pole lies between the joined sample at t0 and the one at t1: somewhere between them,
    // where the divisor that changed its sign crosses 0, the curve leaves the view or has no
    // value. The evaluator's nodes are left as at t1.
    bool PoleBetween(Real t0, Real t1, std::uint32_t signs0, std::uint32_t signs1);

    CurveEvaluator& f_;
    CurveFrame& frame_;
    CurveSink& sink_;
    bool penDown_ = false;
    int evaluations_ = 0; // since the last poll
    Real previousT_ = 0;
    std::uint32_t previousSigns_ = 0;
};

// Pieces as lines with the pen selected on a device, one polyline per piece (its last pixel
// left out, as lines are drawn).
class PolylineSink final : public CurveSink {
public:
    PolylineSink(TDC& dc, const ViewFrame& view) : dc_(dc), view_(view), ratio_(dc.PixelRatio()) {}
    ~PolylineSink() { Lift(); }
    PolylineSink(const PolylineSink&) = delete;
    PolylineSink& operator=(const PolylineSink&) = delete;

    void Plot(const Point2& p, bool joined) override;
    void Lift() override;

private:
    static constexpr int kBatch = 256;
    TDC& dc_;
    const ViewFrame& view_;
    double ratio_; // device pixels per pixel of the context: points in device pixels when above 1
    std::array<TPoint, kBatch> points_{};
    int count_ = 0;
};

// Pieces as PiCTeX curves of the export's writer.
class PictexCurveSink final : public CurveSink {
public:
    explicit PictexCurveSink(PictexWriter& writer) : writer_(writer) {}
    ~PictexCurveSink() { Lift(); }
    PictexCurveSink(const PictexCurveSink&) = delete;
    PictexCurveSink& operator=(const PictexCurveSink&) = delete;

    void Plot(const Point2& p, bool joined) override;
    void Lift() override;

private:
    PictexWriter& writer_;
    bool open_ = false;
};

// "Punkte verbinden" off: every point one dot of the curve's colour.
class DotSink final : public CurveSink {
public:
    DotSink(TPlotWin& w, TDC& dc, int colour) : w_(w), dc_(dc), colour_(colour) {}
    void Plot(const Point2& p, bool) override;
    void Lift() override {}

private:
    TPlotWin& w_;
    TDC& dc_;
    int colour_;
};

// Where a curve of the window goes: PiCTeX curves while the window exports, single dots of the
// colour when points are not joined, else lines with the pen selected on the device.
class CurveOutput {
public:
    CurveOutput(TPlotWin& w, TDC& dc, int colour, bool dots);
    CurveOutput(const CurveOutput&) = delete;
    CurveOutput& operator=(const CurveOutput&) = delete;
    CurveSink& Sink() { return *sink_; }

private:
    PictexCurveSink tex_;
    PolylineSink lines_;
    DotSink dots_;
    CurveSink* sink_;
};
