// TPlotCWin: each inventory entry drawn by its type; explicit, polar and parametric curves with
// their families, tangent arrows and end marks on any output (screen, printer, pictures and
// PiCTeX). The sampling itself is CurvePlotter's.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "base/Clock.h"
#include "formula/VarTable.h"
#include "graphcore/EndMarks.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "plot2d/CobwebDiagram.h"
#include "plot2d/CurvePlotter.h"
#include "plot2d/PlotCWin.h"

using namespace type_code;

namespace {

constexpr int kCoefficientCount = 9; // A to I
constexpr int kMapperGridSlot = 27;  // curve variable of the mapper's grid lines
constexpr int kRoundMarker = 1;
constexpr std::uint16_t kRoulette = 207;
// Positions in PlotFields::extraReals.
constexpr int kLowArrowReal = 3;
constexpr int kHighArrowReal = 4;
constexpr int kTangentAtReal = 9; // t of a parametric curve's tangent arrow
constexpr int kLowMarkerReal = 15;
constexpr int kHighMarkerReal = 16;
// A bounded explicit curve must reach this far into the view.
constexpr Real kViewOverlap = 1e-16L;

// The parameters (and the extra slots of the mapper's grid lines) as they were before an entry
// was drawn, put back when it is done.
class SavedParameters {
public:
    explicit SavedParameters(FormulaEngine& w)
        : w_(w), values_(w.vars.values), extra_(w.vars.extra) {}
    ~SavedParameters() {
        w_.vars.values = values_;
        w_.vars.extra = extra_;
    }
    SavedParameters(const SavedParameters&) = delete;
    SavedParameters& operator=(const SavedParameters&) = delete;

private:
    FormulaEngine& w_;
    decltype(VarTable::values) values_;
    decltype(VarTable::extra) extra_;
};

// The view and the keys of the window for the sampling.
class WindowFrame final : public CurveFrame {
public:
    explicit WindowFrame(TPlotCWin& w) : w_(w), keys_(w) {}
    bool Visible(Point2& p) override {
        return (!w_.MapsPoints || w_.MapPoint(p)) && w_.InView(p.x, p.y);
    }
    int PollKey() override { return keys_.Poll(); }

private:
    TPlotCWin& w_;
    StepKeys keys_;
};

// The size of an end mark as stored: its whole part, within the equation dialog's limit.
int EndSize(Real stored) {
    if (!std::isfinite(stored))
        return 0;
    return static_cast<int>(std::clamp<Real>(std::trunc(stored), -kMaxEndMark, kMaxEndMark));
}

struct EndSizes {
    int lowMarker = 0;
    int lowArrow = 0;
    int highMarker = 0;
    int highArrow = 0;

    static EndSizes Of(const PlotItem& e) {
        const auto& r = e.extraReals;
        return {EndSize(r[kLowMarkerReal]), EndSize(r[kLowArrowReal]), EndSize(r[kHighMarkerReal]),
                EndSize(r[kHighArrowReal])};
    }
};

CurveKind KindOf(const PlotItem& e) {
    switch (e.type) {
    case kExplicit: return CurveKind::Explicit;
    case kPolar: return CurveKind::Polar;
    default: return CurveKind::Parametric;
    }
}

CurveTrees TreesOf(const PlotItem& e, bool derivatives) {
    const auto tree = [&](int k) { return e.trees[static_cast<std::size_t>(k)].get(); };
    switch (KindOf(e)) {
    case CurveKind::Explicit: return {nullptr, tree(1), nullptr, derivatives ? tree(5) : nullptr};
    case CurveKind::Polar: return {tree(0), tree(1), tree(2), nullptr};
    default: return {tree(0), tree(1), nullptr, nullptr};
    }
}

// X for explicit curves, T for polar ones, the entry's own variable (T when it has none) for
// parametric ones.
unsigned CurveSlot(const PlotItem& e) {
    if (e.type == kExplicit)
        return VarTable::kX;
    if (e.type == kParametric && e.typeSetting > 0)
        return static_cast<unsigned>(e.typeSetting);
    return kSlotT;
}

// The arrowhead of a parametric curve at its t0, tip on the curve, pointing toward growing t;
// its length follows the entry's arrow size on screen and is kept for printing.
void DrawTangentArrow(TPlotCWin& w, TDC& dc, PlotItem& e, unsigned slot) {
    const Real pixel = w.View.pixelSize.x;
    if (!w.Printing)
        e.typeReal = (e.arrowSizeLess10 + 10) * pixel;
    w.SetVar(slot, e.extraReals[kTangentAtReal]);
    ExprNode* const trees[4] = {e.trees[0].get(), e.trees[1].get(), e.trees[4].get(),
                                e.trees[5].get()};
    Real v[4];
    if (!RealValues(w, trees, v))
        return;
    const Point2 p0{v[0], v[1]};
    Point2 d{v[2], v[3]};
    if (SetLength2(d, pixel / 100) && w.InView(p0.x, p0.y))
        w.DrawArrow(dc, p0, d, e.typeReal);
}

void DrawEndMarks(TPlotCWin& w, TDC& dc, const EndSizes& sizes, const CurvePlotter& plotter,
                  const TBrush& brush) {
    const CurveEnd& first = plotter.first;
    const CurveEnd& last = plotter.last;
    if (first.defined) {
        w.DrawEndMarker(dc, first.point, sizes.lowMarker, brush);
        w.DrawEndArrow(dc, first.point, sizes.lowArrow, {-1, -first.slope}, brush);
    }
    if (last.defined) {
        w.DrawEndMarker(dc, last.point, sizes.highMarker, brush);
        w.DrawEndArrow(dc, last.point, sizes.highArrow, {1, last.slope}, brush);
    }
}

// The drawing shown in the window at once, then the family's pause; kAbortKey when A ended it.
int ShowMember(TPlotCWin& w, TDC& dc, const PlotItem& e) {
    return w.ShowMemberAndWait(dc, e.typeWord);
}

// The range and the steps of the samples. A bounded explicit curve is sampled inside the view
// only, as densely as a curve across the whole view; false when it lies outside the view.
bool SamplesOf(const TPlotCWin& w, const PlotItem& e, bool bounded, SampleGrid& grid) {
    grid = {e.rangeMin1, e.rangeMax1, CurveSteps(e.density, w.PlotArea.width)};
    if (!bounded)
        return true;
    const Rect4& box = w.View.viewBox;
    if (box.xMax < grid.a + kViewOverlap || grid.b < box.xMin + kViewOverlap)
        return false;
    grid.a = std::max(grid.a, box.xMin);
    grid.b = std::min(grid.b, box.xMax);
    grid.steps = BoundedCurveSteps(grid.steps, grid.a, grid.b, w.View.halfWidth);
    return true;
}

// One curve's sampling, the same for every member of its family.
struct CurveRun {
    CurvePlotter& plotter;
    CurveSink& sink;
    SampleGrid grid;
    unsigned slot;
};

// Every member of the entry's family (the one curve without a family), each with its tangent
// arrowhead and, when the family is shown member by member, shown at once; the last key.
int DrawMembers(TPlotCWin& w, TDC& dc, PlotItem& e, const CurveRun& run) {
    const FamilyPlan family =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    const bool memberByMember = e.familyOn != 0 && e.familySteps < 0;
    int key = 0;
    for (int m = 0; m < family.members; ++m) {
        if (family.family)
            w.SetVar(static_cast<unsigned>(e.familyLetter), family.Value(m));
        key = run.plotter.Run(run.grid);
        run.sink.Lift();
        if (key == kAbortKey)
            break;
        DrawCobweb(w, dc, e);
        if (e.type == kParametric && e.arrowOption != 0)
            DrawTangentArrow(w, dc, e, run.slot);
        if (memberByMember && ShowMember(w, dc, e) == kAbortKey)
            return kAbortKey;
    }
    return key;
}

} // namespace

std::uint16_t TPlotCWin::DrawGraph(TDC& dc, int index) {
    return DrawEntryByType(dc, index);
}

std::uint16_t TPlotCWin::DrawEntryByType(TDC& dc, int index) {
    if (index < 0 || index > Inventory.LastIndex || Inventory[index].visible == 0)
        return 0;
    const TRun busy(*this); // an entry's drawing polls the keys
    const SavedParameters saved(Engine());
    if (IsLagrange(index) && MouseMode == kPolyEditMode) {
        const std::vector<Real>& coefficients = Inventory[index].reals;
        const int count = std::min<int>(kCoefficientCount, int(coefficients.size()));
        for (int k = 0; k < count; ++k)
            Engine().vars.values[static_cast<std::size_t>(k + 1)].re =
                coefficients[static_cast<std::size_t>(k)];
    }
    std::uint16_t key = DrawByType(dc, index);
    if (key == 0) // on the tick of the drawing loops: a look at the keys pumps the toolkit
        key = static_cast<std::uint16_t>(StepKeys(*this).Poll());
    return key;
}

std::uint16_t TPlotCWin::DrawByType(TDC& dc, int index) {
    int key = 0;
    switch (Inventory[index].type) {
    case kExplicit:
    case kPolar:
    case kParametric: key = DrawCurve(dc, index); break;
    case kImplicit: key = TraceImplicit(dc, index); break;
    case kPlanePoint:
    case kPointSequence: key = DrawEntryByIndex(dc, index); break;
    case kSystem: key = DrawIvpFamily(dc, index); break;
    case kSequence: key = DrawSequenceFamily(dc, index); break;
    default: key = DrawToolEntry(dc, index); break;
    }
    return static_cast<std::uint16_t>(key);
}

std::uint16_t TPlotCWin::DrawToolEntry(TDC& dc, int index) {
    switch (Inventory[index].type) {
    case kIntegral: return DrawIntegralCurve(dc, index);
    case kSegment: return DrawSegmentEntry(dc, index);
    case kLine: return DrawLineEntry(dc, index);
    case kSlopeField: return DrawOdeEntry(dc, index);
    case kRoulette: return DrawRoulette(dc, index);
    default: return 0;
    }
}

std::uint16_t TPlotCWin::DrawCurve(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    const bool gridLine = e.type == kParametric && e.typeSetting == kMapperGridSlot;
    if (gridLine)
        e.pen.penWidth = Printing ? Axes.axisWidth.y : Axes.axisWidth.x;
    const bool bounded = e.type == kExplicit && e.fixedInterval != 0 && RangeWindow == 0;
    SampleGrid grid;
    if (!SamplesOf(*this, e, bounded, grid))
        return 0;
    const bool decorated =
        RangeWindow == 0 && (bounded || e.type == kPolar || (e.type == kParametric && !gridLine));
    const EndSizes sizes = decorated ? EndSizes::Of(e) : EndSizes{};

    const int colour = ValidColourIndex(e.pen.colourIndex);
    const TPen pen = MakePenFromParts(colour, e.pen.penWidth, e.pen.penStyle);
    const TBrush brush(GetColour(colour));
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    SetJumpDetection(e.pointOption == 0);
    const unsigned slot = CurveSlot(e);
    CurveEvaluator f(Engine(), KindOf(e), TreesOf(e, NoDerivatives == 0), slot, e.restricted != 0);
    WindowFrame frame(*this);
    CurveOutput output(*this, dc, colour, DontConnect);
    CurveSink& sink = output.Sink();
    CurvePlotter plotter(f, frame, sink);
    DrawCobwebDiagonal(*this, dc, e);
    const int key = DrawMembers(*this, dc, e, {plotter, sink, grid, slot});
    dc.RestoreBrush();
    if (key != kAbortKey)
        DrawEndMarks(*this, dc, sizes, plotter, brush);
    dc.RestorePen();
    SetJumpDetection(true);
    return static_cast<std::uint16_t>(key);
}

void TPlotCWin::DrawEndMarker(TDC& dc, const Point2& p, int size, const TBrush& brush) {
    if (size == 0)
        return;
    const TBrush background(GetColour(ColourSlots[kSlotBackground]));
    dc.SelectObject(size > 0 ? brush : background);
    const int magnitude = std::abs(size);
    PassTarget pass = TargetFor(dc);
    (*pass).Marker(p, {kRoundMarker, DeviceLineWidth(dc, magnitude), magnitude, size < 0});
    dc.RestoreBrush();
}

void TPlotCWin::DrawEndArrow(TDC& dc, const Point2& p, int size, const Point2& direction,
                             const TBrush& brush) {
    if (size == 0)
        return;
    const Real length =
        DeviceLineWidth(dc, std::abs(size)) * std::numbers::sqrt3_v<Real> * View.pixelSize.x;
    Point2 a, b, shaft = direction;
    if (!ArrowheadPoints(direction, length, a, b) || !SetLength2(shaft, View.pixelSize.x))
        return;
    const TBrush background(GetColour(ColourSlots[kSlotBackground]));
    dc.SelectObject(size > 0 ? brush : background);
    PassTarget pass = TargetFor(dc);
    (*pass).Arrowhead(shaft, p, {length, Axes.arrowWidthRatio, size > 0});
    dc.RestoreBrush();
}
