#include "plot2d/ZeroDlg.h"

#include <cmath>

#include "base/GlobalConstants.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/MarkedPoint.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/FoundPoint.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SubintervalSearch.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kResultChars = 50;
constexpr int kErrorNotFound = 2;  // "nicht zu finden"
constexpr int kErrorTooMany = 116; // "zu viele"

// Trees of a y = f(x) entry and of a segment or line: f, and its derivative.
constexpr int kExplicitTree = 1;
constexpr int kLineTree = 6;
constexpr int kSlopeTree = 5;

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
    : TComboDlg(window, templateName, types), PlotWindow(window),
      result_(std::make_unique<TStatic>(this, kIdt1, kResultChars + 1)),
      letters_(std::make_unique<TComboBox>(this, kIdlStoreLetter)) {
    ListDerived = true;
    ListPolynomials = true;
}

TZeroDlg::~TZeroDlg() = default;

void TZeroDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    FillLetterCombo(*letters_, kStoreLetters);
    StoreSlot = 1;
    Subinterval = 0;
    Found = false;
    NextZero();
}

bool TZeroDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TZeroDlg>;
    static const Table table{
        Table::Command(kIdbSearchNext, &TZeroDlg::NextZero),
        Table::Command(kIdbStoreValue, &TZeroDlg::CmStore, &TZeroDlg::CeStore),
        Table::Command(kIdbFoundPoint, &TZeroDlg::CmPoint, &TZeroDlg::CePoint),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TZeroDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlStoreLetter && notifyCode == CBN_SELCHANGE)
        StoreSlot = static_cast<std::int16_t>(letters_->GetSelIndex() + 1);
    else
        TComboDlg::EvChildNotify(id, notifyCode);
}

void TZeroDlg::NextZero() {
    if (!Window.HasEntry(Selected)) {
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
    TreeZeroJudge judge(Window, f, g.trees[kSlopeTree].get(), VarTable::kX,
                        Window.View.halfHeight, TouchingTolerance(lo, hi));
    Window.SaveVars();
    const SearchOutcome outcome = SearchSubintervals(lo, hi, Subinterval, judge);
    Window.RestoreVars();
    if (outcome.code == kSearchFound)
        ZeroValues = {outcome.x, 0, 0, 0};
    ShowResult(outcome.code);
}

void TZeroDlg::ShowResult(std::int16_t code) {
    Found = false;
    std::string text;
    if (code == kSearchNotFound) {
        text = LoadStringRes(kStrErrorBase + kErrorNotFound);
    } else if (code != kSearchFound) {
        text = LoadStringRes(kStrErrorBase + kErrorTooMany);
    } else {
        text = FoundValueText(Window, ZeroX(), kResultChars);
        if (AddMarkedPoint(Window.Inventory[Selected].marks, kZeroMarkKind, ZeroValues, 1,
                           LoadStringRes(kStrZerosLabel)))
            Window.Modified = true;
        Window.MarkedPointsChanged();
        Found = true;
    }
    Window.Invalidate();
    result_->SetText(text);
    EnableButtons();
}

void TZeroDlg::CmStore() {
    if (Found)
        PlotWindow.StoreFoundValue(StoreSlot, ZeroX());
}

void TZeroDlg::CmPoint() {
    if (CanAddFoundPoint(PlotWindow, Found))
        AddFoundPointEntry(PlotWindow, ZeroX(), 0);
    EnableButtons();
}

void TZeroDlg::CePoint(TCommandEnabler& ce) {
    ce.Enable(CanAddFoundPoint(PlotWindow, Found));
}

std::optional<Point2> TZeroDlg::MarkedResult() const {
    if (!Found || IsHidden())
        return std::nullopt;
    return Point2{ZeroX(), 0};
}

void TZeroDlg::EnableButtons() {
    ApplyButtonEnablers(*this, {kIdbStoreValue, kIdbFoundPoint});
}

const ToolDialogClass& ZeroDialogClass() {
    static const ToolDialogClass zeros{
        .make = [](TPlotCWin& window, const ToolLaunch& launch,
                   std::int16_t*) -> std::unique_ptr<TDlg> {
            return std::make_unique<TZeroDlg>(window, launch.templateName, launch.types);
        },
        .afterShow = [](TDlg& d) { static_cast<TZeroDlg&>(d).NextZero(); },
        .refillList = [](TDlg& d) { static_cast<TZeroDlg&>(d).RefillList(); },
    };
    return zeros;
}
