// TPlotCWin: a roulette drawn on any output (screen, printer, pictures and PiCTeX) by rolling
// its circle again from the start value at every drawing, so that changes of the source and
// of parameters show at once.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Clock.h"
#include "formula/NodeCodes.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TrajectoryPainter.h"
#include "plot2d/CurvePlotter.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/Roulette.h"

namespace {

constexpr int kMaxRouletteDensity = 10000;
// A pass takes at most this many samples per pixel of the view's width and height together
// (times the density), and never more than kMaxPassSteps: more cannot be seen, and a range far
// wider than the view, or a view zoomed far in, would otherwise hang the window.
constexpr Real kStepsPerViewPixel = 64;
constexpr Real kMaxPassSteps = 1 << 21;

// The samples of a pass over span units of t: |density| per pixel of the view's x scale.
std::int32_t PassSteps(Real span, Real pixelsPerUnit, int density, int viewPixels) {
    const int d = std::clamp(std::abs(density == 0 ? 1 : density), 1, kMaxRouletteDensity);
    const Real wanted = std::fabs(span) * pixelsPerUnit * d;
    const Real cap = std::min(kStepsPerViewPixel * viewPixels * d, kMaxPassSteps);
    if (!std::isfinite(wanted))
        return static_cast<std::int32_t>(cap);
    return static_cast<std::int32_t>(std::llround(std::min(wanted, cap)));
}

} // namespace

std::uint16_t TPlotCWin::DrawRoulette(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    const Real start = e.extraReals[kRouletteStartReal];
    if (!e.trees[0] || !e.trees[1] || !std::isfinite(start) ||
        !(e.extraReals[kRouletteRadiusReal] > 0))
        return 0;
    const int colour = ValidColourIndex(e.pen.colourIndex);
    const TPen pen = MakePenFromParts(colour, e.pen.penWidth, e.pen.penStyle);
    dc.SelectObject(pen);
    CurveOutput output(*this, dc, colour, DontConnect);
    CurveSink& sink = output.Sink();
    StepKeys keys(*this);
    const int viewPixels = View.area.width + View.area.height + 2;

    const FamilyPlan family =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    const bool memberByMember = e.familyOn != 0 && e.familySteps < 0;
    int key = 0, pending = 0;
    for (int m = 0; m < family.members && key != kAbortKey; ++m) {
        if (family.family)
            SetVar(static_cast<unsigned>(e.familyLetter), family.Value(m));
        for (int pass = 0; pass < 2 && key != kAbortKey; ++pass) {
            const bool backwards = pass == 1;
            const Real end = backwards ? e.rangeMin1 : e.rangeMax1;
            const std::int32_t steps =
                PassSteps(end - start, View.pixelsPerUnit.x, e.density, viewPixels);
            const Real dt = steps > 0 ? (end - start) / steps : 0;
            RollState state;
            bool down = false;
            for (std::int32_t j = 0; j <= steps; ++j) {
                SetVar(kSlotT, j == steps && steps > 0 ? end : start + j * dt);
                Point2 r;
                const bool shown =
                    RoulettePoint(*this, e, state, backwards, r) && MapPoint(r) && InView(r.x, r.y);
                if (shown) {
                    sink.Plot(r, down);
                    down = true;
                } else if (down) {
                    sink.Lift();
                    down = false;
                }
                if (AnimationRunning())
                    continue;
                const int k = keys.Poll();
                if (k == kAbortKey) {
                    key = kAbortKey;
                    break;
                }
                if (k != 0)
                    pending = k;
            }
            sink.Lift();
        }
        if (memberByMember && ShowMemberAndWait(dc, e.typeWord) == kAbortKey)
            key = kAbortKey;
    }
    dc.RestorePen();
    return static_cast<std::uint16_t>(key != 0 ? key : pending);
}
