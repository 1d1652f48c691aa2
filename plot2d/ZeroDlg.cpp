#include "plot2d/ZeroDlg.h"

#include <cmath>

#include "base/GlobalConstants.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/FoundPoint.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SubintervalSearch.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kZeroResultChars = 50;
constexpr int kErrorNotFound = 2; // "nicht zu finden"

// Trees of a y = f(x) entry and of a segment or line: f, and its derivative.
constexpr int kExplicitTree = 1;
constexpr int kLineTree = 6;
constexpr int kZeroSlopeTree = 5;

bool IsStraight(const PlotItem& g) {
    return g.type == type_code::kSegment || g.type == type_code::kLine;
}

// The drawn piece of a segment or line has no x-extent (its range box, which the plotter
// stores, is a vertical line).
bool IsVerticalPiece(const PlotItem& g) {
    return IsStraight(g) && !(g.rangeMax1 - g.rangeMin1 > kNearZero);
}

} // namespace

TZeroDlg::TZeroDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types)
    : TSearchDlg(window, templateName, types, kZeroResultChars) {}

void TZeroDlg::NextZero() {
    if (SelectedPosition < 0 || !IsExplicitOrLine(Selected)) {
        ShowResult(kSearchNotFound);
        return;
    }
    PlotItem& g = Window.Inventory[Selected];
    const Real lo = g.rangeMin1;
    const Real hi = g.rangeMax1;
    if (IsVerticalPiece(g)) {
        // Not searched: the piece meets the x-axis or it does not.
        ZeroValues = {lo, 0, 0, 0};
        ShowResult(g.rangeMin2 <= 0 && g.rangeMax2 >= 0 ? kSearchFound : kSearchNotFound);
        return;
    }
    ExprNode* f = g.trees[IsStraight(g) ? kLineTree : kExplicitTree].get();
    if (!f) {
        ShowResult(kSearchNotFound);
        return;
    }
    Window.SetSolverTolerance(ZeroTolerance(lo, hi));
    TreeZeroJudge judge(Window, f, g.trees[kZeroSlopeTree].get(), VarTable::kX,
                        Window.View.halfHeight, TouchingTolerance(lo, hi));
    SearchOutcome outcome;
    {
        const TFuncWin::SavedVariables saved(Window);
        outcome = SearchSubintervals(lo, hi, Subinterval, judge);
    }
    if (outcome.code == kSearchFound)
        ZeroValues = {outcome.x, 0, 0, 0};
    ShowResult(outcome.code);
}

void TZeroDlg::ShowResult(std::int16_t code) {
    if (code == kSearchNotFound)
        ShowNotFound(std::string(LoadStringRes(kStrErrorBase + kErrorNotFound)));
    else if (code != kSearchFound)
        ShowNotFound(std::string(LoadStringRes(kStrErrorBase + kErrTooMany)));
    else
        ShowFound(FoundValueText(Window, ZeroX(), kZeroResultChars), kZeroMarkKind, ZeroValues, 1,
                  LoadStringRes(kStrZerosLabel));
}
