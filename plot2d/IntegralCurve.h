#pragma once
// Integral curves F(x) = integral of f (or of f - g) from a to x, and the walk that draws them:
// outward from a in both directions with the trapezoid rule on a fixed step, the sum carried
// from step to step. A sample where the integrand has no value takes its limit there where it
// has one (formula/IntegrandValue.h), approached from the side of the walk at the start;
// elsewhere it counts as 0, so the curve runs on flat across a pole.
//
// The walk always ends: it stops at the end of the range, one view width past the view (no
// later point can be seen), when the step no longer moves x, or after a bounded number of
// steps; and the key A stops it at once.
#include <cstdint>

#include "formula/ExprTree.h"
#include "formula/IntegrandValue.h"
#include "graphcore/PlotSettings.h"
#include "plot2d/CurvePlotter.h"

struct PlotItem;

// The derived kind of integral curves (type 206).
inline constexpr std::int16_t kDerivedIntegralCurve = 73;
// Positions in PlotFields::extraReals of an integral curve.
inline constexpr int kIntegralStartReal = 0; // the start value a

// A fresh copy of f's y tree, or the tree f - g over copies of both; empty when f has none.
TreePtr NewIntegrand(const PlotItem& f, const PlotItem* g);

// The integrand at x, which lies in the span; a point without a value takes its limit from
// inside the span where it has one, else 0, and so do infinite values.
class IntegrandSamples {
public:
    virtual Real At(Real x, const SampleSpan& span) = 0;

protected:
    ~IntegrandSamples() = default;
};

struct IntegralWalkPlan {
    Real start = 0;  // a, where F is 0
    RealRange range; // the curve is drawn inside it only
    Real step = 0;   // the x step, > 0
    RealRange view;  // the x range of the view
};

// Where a walk ended: the last point it reached, and whether that was at the end of the range
// (not at the view's far side, a stop key or the step bound).
struct IntegralWalkEnd {
    bool atRangeEnd = false;
    Point2 point;
};

class IntegralWalk {
public:
    // Steps allowed to reach the view from a start outside it.
    static constexpr std::int64_t kApproachSteps = 1'000'000;
    // No walk takes more steps, whatever the density.
    static constexpr std::int64_t kMaxSteps = 400'000'000;

    IntegralWalk(IntegrandSamples& f, CurveFrame& frame, CurveSink& sink)
        : f_(f), frame_(frame), sink_(sink) {}

    // One direction: +1 toward range.to, -1 toward range.from. Returns kAbortKey when A stopped
    // it, else 0; another key pressed meanwhile is kept in pendingKey.
    int Run(const IntegralWalkPlan& plan, int direction, IntegralWalkEnd& end);

    int pendingKey = 0;

private:
    IntegrandSamples& f_;
    CurveFrame& frame_;
    CurveSink& sink_;
};
