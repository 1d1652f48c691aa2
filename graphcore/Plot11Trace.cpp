// TPlot11Win: implicit curves, intersection curves and level curves, traced as trajectories of
// a tangent field from start points that a random search finds (ComponentSearch.h).
#include <cmath>
#include <optional>

#include "base/ScopedValue.h"
#include "graphcore/ComponentSearch.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TraceInk.h"
#include "platform/Messages.h"
#include "platform/Run.h"

using namespace type_code;

namespace {

constexpr int kSlotNewTrajectory = 8; // the colour slot new initial values take
// In 3-D a start point counts as on the surface F = 0 when |F| is at most this.
constexpr Real kSurfaceTolerance = 0.001L;

// The window's services for one search of entry index.
class WindowSearch final : public ComponentSearchHost {
public:
    WindowSearch(TPlot11Win& w, TDC& dc, int index, const TraceFrame& frame)
        : w_(w), dc_(dc), index_(index), e_(w.Inventory[index]), frame_(frame),
          f_(e_.trees[w.Dimension].get()) {
        // A plane implicit curve is recognised by its own colour, and so is an intersection
        // curve in the 3-D view, where it lies on surfaces that are drawn too; anything else
        // (the course window's picture of the curve alone too) by any colour but the
        // background's.
        if ((w.Dimension == kDimension2D && e_.type == kImplicit) ||
            (e_.type == kIntersectionCurve && w.LevelAxisSlot == 0))
            colour_ = w.PenColour(w.ValidColourIndex(e_.pen.colourIndex));
    }

    bool FindStart(Point3& q) override {
        return f_ != nullptr && w_.FindSignChange(f_, frame_.min, frame_.size, q);
    }
    bool Drawn(const Point3& q) override { return w_.NearPaintedPixel(dc_, q, colour_); }
    bool Accept(Point3& q) override {
        w_.SetPointVars(q);
        Complex f;
        if (!FiniteValue(w_, f_, f))
            return false;
        // A sign change at a pole is no point of the curve: the trace would not start there.
        if (w_.Dimension == kDimension2D)
            return std::fabs(f.re) < w_.PixelWidth;
        if (std::fabs(f.re) > kSurfaceTolerance)
            return false;
        const int k = e_.gridColour + 2; // the coordinate an intersection curve solves for
        if (e_.type != kIntersectionCurve || k < 0 || k > 2)
            return true;
        // The projection's equation is only small there: the point is moved onto it first, so
        // that the lifted point lies on both surfaces.
        RefineOntoCurve(q, k);
        w_.SetPointVars(q);
        Complex c;
        if (!FiniteValue(w_, e_.trees[k].get(), c))
            return false;
        (k == 0 ? q.x : k == 1 ? q.y : q.z) = c.re;
        return true;
    }
    int Trace(const Point3& q) override {
        return w_.StartTrajectory(dc_, index_, q, 0, 0, frame_.selectors, w_.LevelAxisSlot,
                                  e_.familyLetter, e_.pen.penWidth, -1);
    }
    int PollKey() override { return w_.PollKeyWhenDue(); }
    void SetFamilyParameter(Real value) override { w_.SetVar(e_.familyLetter, value); }

private:
    // F at q, or false where it has no finite value.
    bool ValueAt(const Point3& q, Real& f) {
        w_.SetPointVars(q);
        Complex z;
        if (!FiniteValue(w_, f_, z))
            return false;
        f = z.re;
        return true;
    }
    // Newton steps along the gradient of F in the plane of the two coordinates other than k
    // (central differences); q stays where a step finds no finite value.
    void RefineOntoCurve(Point3& q, int k) {
        Real* c[3] = {&q.x, &q.y, &q.z};
        Real* u = c[(k + 1) % 3];
        Real* v = c[(k + 2) % 3];
        for (int step = 0; step < kRefineSteps; ++step) {
            Real f = 0;
            if (!ValueAt(q, f) || std::fabs(f) < kOnCurve)
                return;
            const Real hu = kDifferenceStep * (1 + std::fabs(*u));
            const Real hv = kDifferenceStep * (1 + std::fabs(*v));
            const Point3 at = q;
            Real fu1 = 0, fu0 = 0, fv1 = 0, fv0 = 0;
            *u += hu;
            const bool ok1 = ValueAt(q, fu1);
            *u -= 2 * hu;
            const bool ok2 = ValueAt(q, fu0);
            q = at;
            *v += hv;
            const bool ok3 = ValueAt(q, fv1);
            *v -= 2 * hv;
            const bool ok4 = ValueAt(q, fv0);
            q = at;
            const Real gu = (fu1 - fu0) / (2 * hu), gv = (fv1 - fv0) / (2 * hv);
            const Real g2 = gu * gu + gv * gv;
            if (!(ok1 && ok2 && ok3 && ok4) || !(g2 > kNearZeroGradient))
                return;
            *u -= f * gu / g2;
            *v -= f * gv / g2;
        }
    }

    static constexpr int kRefineSteps = 8;
    static constexpr Real kOnCurve = 1e-13L;
    static constexpr Real kDifferenceStep = 1e-7L;
    static constexpr Real kNearZeroGradient = 1e-24L;

    TPlot11Win& w_;
    TDC& dc_;
    int index_;
    PlotItem& e_;
    TraceFrame frame_;
    ExprNode* f_;
    std::optional<COLORREF> colour_;
};

// The window traces the entry's runs with this ink while the scope lasts.
class TracingInkScope {
public:
    TracingInkScope(TPlotWin& w, int entry, TraceInk* ink) : w_(w) {
        w.TracingInk = ink;
        w.TracingInkEntry = ink != nullptr ? entry : -1;
    }
    ~TracingInkScope() {
        w_.TracingInk = nullptr;
        w_.TracingInkEntry = -1;
    }
    TracingInkScope(const TracingInkScope&) = delete;
    TracingInkScope& operator=(const TracingInkScope&) = delete;

private:
    TPlotWin& w_;
};

} // namespace

int TPlot11Win::TraceImplicit(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    const bool searching = MapperWindow == 0 && e.paramOption != 0;
    // A plane curve's runs ink their pixels, the kept components' first, so that a new run
    // ends where it meets a part already drawn (a figure eight's other lobe behind its
    // crossing) instead of drawing it again.
    std::optional<TraceInk> ink;
    if (searching && Dimension == kDimension2D)
        ink.emplace(View.area.width + 1, View.area.height + 1);
    const TracingInkScope inking(*this, index, ink ? &*ink : nullptr);
    // The pending search is taken now: a window that shares the entry and paints while this
    // one traces (the 3-D window behind its course window) draws the components but does not
    // add to the list that this search is adding to.
    e.paramOption = 0;
    int key = DrawAllTrajectories(dc, index);
    if (!searching || key > 0) {
        if (searching)
            e.paramOption = 1; // stopped before its search: still pending
        return key;
    }

    // The components found take the curve's own colour while it is searched.
    std::int16_t& newColour = ColourSlots[kSlotNewTrajectory];
    const bool ownColour = e.type == kImplicit || e.type == kIntersectionCurve;
    const ScopedValue<std::int16_t> colour(newColour, ownColour ? e.pen.colourIndex : newColour);
    // A level window searches one level of a surface, slowly and until the abort key when
    // the level dialog asks for it.
    const bool levelSearch = Dimension == kDimension3D && LevelAxisSlot > 0;
    const bool slow =
        ((e.type == kImplicit && e.periodic != 0) || (levelSearch && e.levels.slow != 0)) &&
        !Printing;
    const FollowScope following(*this, slow);

    const Rect4& view = View.viewBox;
    const TraceWindow window{Dimension,
                             ProjectionMode,
                             LevelValue,
                             {view.xMin, view.yMin, 0},
                             {view.xMax, view.yMax, 0}};
    WindowSearch search(*this, dc, index, TraceFrameFor(e.type, window, e.boxMin, e.boxMax));
    ComponentSearchPlan plan;
    plan.continuous =
        (e.type == kImplicit && e.altMode != 0) || (levelSearch && e.levels.exhaustive != 0);
    if (levelSearch)
        plan.mostAttempts = kLevelSearchMostAttempts;
    plan.pollKeys = !AnimationRunning();
    plan.family = FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    {
        const TRun busy(*this); // the search polls the keys
        key = SearchComponents(search, plan).key;
    }

    e.paramOption = 0;
    return key;
}
