// TPlotCWin: an integral curve drawn on any output (screen, printer, pictures and PiCTeX), from
// its start value or the current value of its start letter, with its family and end marks.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Clock.h"
#include "formula/EvaluatorSample.h"
#include "formula/IntegrandValue.h"
#include "formula/VarTable.h"
#include "graphcore/EndMarks.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/TrajectoryPainter.h"
#include "plot2d/IntegralCurve.h"
#include "plot2d/PlotCWin.h"

namespace {

constexpr int kLowMarkerRealCurve = 15;
constexpr int kHighMarkerRealCurve = 16;
constexpr int kLastParameterLetter = 23; // W
constexpr int kMaxCurveDensity = 10000;

// The integrand through the window's formula engine, by its per-sample program.
class WindowIntegrand final : public IntegrandSamples {
public:
    WindowIntegrand(TPlotCWin& w, ExprNode* f) : w_(w), f_(f) {}
    Real At(Real x, const SampleSpan& span) override {
        Real v = 0;
        IntegrandAt(w_.Engine(), f_, w_.Engine().vars.values[VarTable::kX], x, span, v);
        return std::isnan(v) ? 0 : v; // the curve goes on through an overflow as through a gap
    }

private:
    TPlotCWin& w_;
    SampleProgram f_;
};

// The view as it is (integral curves are not mapped) and the keys of the window.
class ViewKeys final : public CurveFrame {
public:
    explicit ViewKeys(TPlotCWin& w) : w_(w), keys_(w) {}
    bool Visible(Point2& p) override { return w_.InView(p.x, p.y); }
    int PollKey() override { return keys_.Poll(); }

private:
    TPlotCWin& w_;
    StepKeys keys_;
};

// Half a pixel, divided by a positive density, times the magnitude of a negative one; a density
// of 0 (a damaged document) counts as 1.
Real WalkStep(int density, Real pixelWidth) {
    const int d = std::clamp(density == 0 ? 1 : density, -kMaxCurveDensity, kMaxCurveDensity);
    const Real half = 0.5L * pixelWidth;
    return d > 0 ? half / d : half * -d;
}

int MarkerSize(Real stored) {
    if (!std::isfinite(stored))
        return 0;
    return static_cast<int>(std::clamp<Real>(std::trunc(stored), -kMaxEndMark, kMaxEndMark));
}

} // namespace

std::uint16_t TPlotCWin::DrawIntegralCurve(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    ExprNode* integrand = e.trees[1].get();
    if (!integrand)
        return 0;
    const bool tied = e.typeSetting >= 1 && e.typeSetting <= kLastParameterLetter;
    const Real a =
        tied ? GetVar(static_cast<unsigned>(e.typeSetting)) : e.extraReals[kIntegralStartReal];
    const IntegralWalkPlan plan{a,
                                {e.rangeMin1, e.rangeMax1},
                                WalkStep(e.density, View.pixelSize.x),
                                {View.viewBox.xMin, View.viewBox.xMax}};
    const bool marked = e.fixedInterval != 0 && RangeWindow == 0;
    const int markers[2] = {MarkerSize(e.extraReals[kHighMarkerRealCurve]),
                            MarkerSize(e.extraReals[kLowMarkerRealCurve])};

    const int colour = ValidColourIndex(e.pen.colourIndex);
    const TPen pen = MakePenFromParts(colour, e.pen.penWidth, e.pen.penStyle);
    const TBrush brush(GetColour(colour));
    dc.SelectObject(pen);
    WindowIntegrand f(*this, integrand);
    ViewKeys frame(*this);
    CurveOutput output(*this, dc, colour, DontConnect);
    CurveSink& sink = output.Sink();
    IntegralWalk walk(f, frame, sink);

    const FamilyPlan family =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    const bool memberByMember = e.familyOn != 0 && e.familySteps < 0;
    int key = 0;
    for (int m = 0; m < family.members && key == 0; ++m) {
        if (family.family)
            SetVar(static_cast<unsigned>(e.familyLetter), family.Value(m));
        for (int pass = 0; pass < 2 && key == 0; ++pass) {
            IntegralWalkEnd end;
            key = walk.Run(plan, pass == 0 ? 1 : -1, end);
            if (marked && end.atRangeEnd)
                DrawEndMarker(dc, end.point, markers[pass], brush);
        }
        if (key == 0)
            key = std::exchange(walk.pendingKey, 0);
        if (memberByMember && key == 0)
            key = ShowMemberAndWait(dc, e.typeWord);
    }
    dc.RestorePen();
    return static_cast<std::uint16_t>(key);
}
