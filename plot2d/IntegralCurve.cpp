// Integral-curve entries: made from the Riemann dialog's graphs and lower limit, and rebuilt
// from their sources whenever these change.
#include "plot2d/IntegralCurve.h"

#include <algorithm>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/PlotAWin.h"

namespace {

// Index of the y tree in an entry's trees, the one DrawIntegralCurve walks as the integrand.
constexpr int kYTree = 1;
constexpr std::uint16_t kCreated = 0;
constexpr std::uint16_t kRebuildFailed = 1; // "unverständlich"
constexpr int kLastCurveLetter = 23;        // W

} // namespace

// Also empty when g is given without a y tree. The result shares no node with the sources, so the
// entry owns its integrand outright.
TreePtr NewIntegrand(const PlotItem& f, const PlotItem* g) {
    const ExprNode* fy = f.trees[kYTree].get();
    if (!fy)
        return nullptr;
    if (!g)
        return TreePtr(CloneTree(fy));
    const ExprNode* gy = g->trees[kYTree].get();
    if (!gy)
        return nullptr;
    return TreePtr(NewNode(kSub, CloneTree(fy), CloneTree(gy)));
}

// f and g are inventory indices, and a negative g means f alone. The entry is appended first
// because the rebuild works on an inventory index, and it is taken off again on failure.
std::uint16_t TPlotAWin::NewIntegralCurve(int f, int g, int letter) {
    if (!Inventory.HasRoom())
        return kErrNoMoreRoom;
    const DerivedWork work(*this);
    AppendGraph(type_code::kIntegral, View.viewBox.xMin, View.viewBox.xMax);
    const int i = Inventory.LastIndex;
    PlotItem& e = Inventory[i];
    e.derivedKind = kDerivedIntegralCurve;
    e.firstSource = static_cast<std::int16_t>(f);
    e.secondSource = static_cast<std::int16_t>(g);
    e.extraReals[kIntegralStartReal] = SumLeft;
    const bool tied = letter >= 1 && letter <= kLastCurveLetter;
    e.typeSetting = static_cast<std::int16_t>(tied ? letter : 0);
    const bool built = RebuildIntegralCurve(i);
    // A stopped build returns kCreated, so the caller sees no error code although the entry is
    // gone.
    if (!built || work.Stopped()) { // a stopped build adds nothing, and says nothing
        e.Free();
        --Inventory.LastIndex;
        return built ? kCreated : kRebuildFailed;
    }
    // A tied curve is drawn from the letter's current value, so the letter must hold SumLeft
    // before DrawNewGraph.
    if (tied) {
        Engine().vars.values[static_cast<std::size_t>(letter)].re = SumLeft;
        RefreshSliders();
    }
    ScanUsedSymbols();
    AddGraphLabel();
    UpdateMenuState(true);
    DrawNewGraph(i);
    return kCreated;
}

bool TPlotAWin::RebuildIntegralCurve(int i) {
    PlotItem& e = Inventory[i];
    // Cleared first: when a source is missing, the entry keeps no outdated integrand and draws
    // nothing.
    e.trees[kYTree].reset();
    if (!HasEntry(e.firstSource))
        return false;
    const PlotItem& f = Inventory[e.firstSource];
    const PlotItem* g = HasEntry(e.secondSource) ? &Inventory[e.secondSource] : nullptr;
    // A second source that was named but has gone fails, instead of turning f - g into f.
    if (e.secondSource >= 0 && !g)
        return false;
    Real lo = f.rangeMin1, hi = f.rangeMax1;
    bool fixed = f.fixedInterval != 0;
    if (g) {
        // The overlap of both ranges: [-2, 3] and [0, 5] give [0, 3]. With [0, 1] and [2, 3], lo =
        // 2 exceeds hi = 1, which fails if either interval is fixed.
        lo = std::max(lo, g->rangeMin1);
        hi = std::min(hi, g->rangeMax1);
        fixed = fixed || g->fixedInterval != 0;
        if (fixed && lo > hi)
            return false;
    }
    e.trees[kYTree] = NewIntegrand(f, g);
    if (fixed)
        e.fixedInterval = 1;
    // The entry's range only narrows: [-5, 5] over sources on [0, 3] becomes [0, 3], while [1, 2]
    // stays.
    e.rangeMin1 = std::max(e.rangeMin1, lo);
    e.rangeMax1 = std::min(e.rangeMax1, hi);
    DescribeEntry(i);
    return true;
}
