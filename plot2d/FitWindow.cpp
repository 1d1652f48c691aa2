// "Fenster anpassen": the view becomes the box of the visible curves, segments and points.
#include "plot2d/FitWindow.h"

#include <cmath>

#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"

namespace {

constexpr Real kMargin = 1.03L;
constexpr Real kNoExtent = 1e-13L;
constexpr Real kPointHalfWidth = 5;
// Samples of a curve per pixel column of the client area at density 1.
constexpr Real kSamplesPerColumn = 0.2L;
constexpr Real kStartOffset = 1e-16L;

using namespace type_code;

// The real parts of the trees' values at the current variables; false when a tree is missing
// or has no value there.
template <std::size_t N>
bool EvaluateAll(TFuncWin& w, ExprNode* const (&trees)[N], Real (&out)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        if (!trees[k] || !w.Evaluate(trees[k]))
            return false;
        out[k] = trees[k]->value.re;
    }
    return true;
}

// The curve's points for its parameter running over its range; samples without a value are
// left out.
void SampleCurve(TPlotCWin& w, PlotItem& e, FitBox& box) {
    const bool explicitGraph = e.type == kExplicit;
    const unsigned slot = explicitGraph ? kVarX - kVarAt : kVarT - kVarAt;
    const Real lo = e.rangeMin1, hi = e.rangeMax1;
    const Real columns = Real(w.GetClientRect().Width()) + 1;
    const Real step = (hi - lo) / (std::abs(Real(e.density)) * columns * kSamplesPerColumn);
    if (!(step > 0))
        return;
    // Counted from the start, so a step below the spacing of the numbers still ends.
    for (long k = 0;; ++k) {
        const Real t = lo + kStartOffset + Real(k) * step;
        if (!(t < hi))
            break;
        w.SetVar(slot, t);
        if (explicitGraph) {
            Real y[1];
            if (EvaluateAll(w, {e.trees[1].get()}, y))
                box.found |= box.Widen({t, y[0]});
        } else {
            Real yx[2];
            if (EvaluateAll(w, {e.trees[1].get(), e.trees[0].get()}, yx))
                box.found |= box.Widen({yx[1], yx[0]});
        }
    }
}

// The partial sums of a sum entry as points of the complex plane, each through the point map.
void SamplePartialSums(TPlotCWin& w, PlotItem& e, FitBox& box) {
    ExprNode* letter = e.trees[0].get();
    ExprNode* term = e.trees[1].get();
    if (!letter || !term || letter->code < kVarAt || letter->code > kVarZ)
        return;
    const unsigned slot = letter->code - kVarAt;
    Complex sum{0, 0};
    for (int k = e.meshDivisions1; k <= e.meshDivisions2; ++k) {
        w.SetVar(slot, Real(k));
        if (!w.Evaluate(term))
            return; // the sums stop at the first term without a value
        sum = {sum.re + term->value.re, sum.im + term->value.im};
        Point2 p{sum.re, sum.im};
        if (w.MapPoint(p))
            box.Widen(p);
    }
}

void SampleEntry(TPlotCWin& w, PlotItem& e, FitBox& box) {
    const bool visible = e.visible != 0;
    if (visible && (e.type == kExplicit || e.type == kPolar || e.type == kParametric)) {
        SampleCurve(w, e, box);
    } else if (visible && e.type == kSegment) {
        Real v[4];
        if (EvaluateAll(w, {e.trees[0].get(), e.trees[1].get(), e.trees[2].get(), e.trees[3].get()},
                        v)) {
            box.found |= box.Widen({v[0], v[1]});
            box.found |= box.Widen({v[2], v[3]});
        }
    } else if (visible && e.type == kPlanePoint) {
        Real v[2];
        if (EvaluateAll(w, {e.trees[0].get(), e.trees[1].get()}, v))
            box.found |= box.Widen({v[0], v[1]});
    } else if (e.type == kSumGraph && w.ComplexMode()) {
        SamplePartialSums(w, e, box);
    }
}

} // namespace

FitBox::FitBox() {
    const Real far = std::exp(Real(42));
    lo = {far, far};
    hi = {-far, -far};
}

bool FitBox::Widen(const Point2& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return false;
    WidenBox2(lo, p, hi);
    return true;
}

FittedView ViewOfBox(const FitBox& box) {
    FittedView view;
    Midpoint2(view.centre, box.lo, box.hi);
    Real dx = box.hi.x - view.centre.x, dy = box.hi.y - view.centre.y;
    if (std::abs(dx) + std::abs(dy) < kNoExtent)
        dx = dy = kPointHalfWidth;
    else if (std::abs(dx) < kNoExtent)
        dx = dy;
    else if (std::abs(dy) < kNoExtent)
        dy = dx;
    view.halfWidth = kMargin * dx;
    view.halfHeight = kMargin * dy;
    return view;
}

void TPlotCWin::FitWindow() {
    if (Inventory.Empty())
        return;
    FitBox box;
    {
        const SavedVariables saved(*this);
        for (int i = 0; i <= Inventory.LastIndex; ++i)
            SampleEntry(*this, Inventory[i], box);
    }
    if (!box.found)
        return;
    const FittedView view = ViewOfBox(box);
    // Recorded in the view history; the implicit curves follow through ChangeView.
    ChangeView(view.centre.x, view.centre.y, view.halfWidth, view.halfHeight, true);
}
