/*
 * Finds one extremum per request of a chosen quantity along the selected graph by looking for a
 * zero of the matching derivative tree. Choosing a graph sets the curve variable and refills both
 * lists; a new graph or quantity starts a search, which looks up its rule, solves subinterval by
 * subinterval and accepts a root only if every value there is finite. The accepted values land in
 * Result, the block that the display, the marked point and the stored value share. The meaning of
 * its third value depends on the graph: y' for y = f(x), r otherwise.
 */
#include "plot2d/ExtremaDlg.h"

#include <cmath>
#include <initializer_list>

#include "base/GlobalConstants.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/Controls.h"
#include "plot2d/FoundPoint.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SearchRun.h"
#include "plot2d/SubintervalSearch.h"
#include "resources/Ids.h"

namespace {

constexpr std::size_t kValueChars = 50; // four lines of at most 57 characters fit the 256
constexpr std::size_t kResultChars = 256;
constexpr std::size_t kLabelChars = 28;

// What an extremum of a quantity is searched on, and how it is stored: the tree whose change
// of sign marks it, the marked point's kind, label suffix and value count.
struct QuantityRule {
    std::int16_t quantity;
    bool explicitGraph; // y = f(x); else polar and parametric curves
    int tree;
    std::uint16_t kind;
    const char* suffix;
    std::int16_t valueCount;
};

// The quantity alone is not a unique key: Y stands here twice with the same tree index 5, and only
// explicitGraph separates kind 30 from kind 31. Likewise tree 6 holds y'' for an explicit graph
// but the derivative for r otherwise.
constexpr QuantityRule kRules[] = {
    {kQuantityY, true, 5, 30, " y: (x,y)", 2},         // dy/dx
    {kQuantitySlope, true, 6, 34, " y': (x,y,y')", 3}, // y''
    {kQuantityY, false, 5, 31, " y: (x,y,r,t)", 4},    // dy/dt
    {kQuantityX, false, 4, 32, " x: (x,y,r,t)", 4},    // dx/dt
    {kQuantityR, false, 6, 33, " r: (x,y,r,t)", 4},    // dr/dt, or d(x^2 + y^2)/dt
};

// Null when no row fits, as for quantity 0 before a graph was chosen; NextExtremum then reports
// nothing found.
const QuantityRule* RuleFor(std::int16_t quantity, bool explicitGraph) {
    for (const QuantityRule& rule : kRules)
        if (rule.quantity == quantity && rule.explicitGraph == explicitGraph)
            return &rule;
    return nullptr;
}

// ShowResult relies on the order of the kinds: 30 shows x and y only, 31 to 33 add r and t, 34
// adds y' without t.
constexpr std::uint16_t kSlopeKind = 34;
constexpr std::uint16_t kFirstCurveKind = 31;

void FillLines(TComboBox& combo, std::initializer_list<const char*> lines) {
    combo.ClearList();
    for (const char* line : lines)
        combo.AddString(line);
    combo.SetSelIndex(0);
}

} // namespace

TExtrDlg::TExtrDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types)
    : TSearchDlg(window, templateName, types, kResultChars),
      quantities_(std::make_unique<TComboBox>(this, kIdlExtremumQuantity)),
      storeWhat_(std::make_unique<TComboBox>(this, kIdlStoreWhat)) {}

TExtrDlg::~TExtrDlg() = default;

void TExtrDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (notifyCode != CBN_SELCHANGE) {
        TSearchDlg::EvChildNotify(id, notifyCode);
        return;
    }
    switch (static_cast<int>(id)) {
    case kIdlExtremumQuantity: QuantityChanged(); break;
    case kIdlStoreWhat: StoreWhatChanged(); break;
    default: TSearchDlg::EvChildNotify(id, notifyCode);
    }
}

bool TExtrDlg::Explicit() const {
    return SelectedType == type_code::kExplicit;
}

// CurveVar has to be set first, because QuantityChanged may search at once. The closing Search is
// still needed: when the new graph keeps the old quantity, say Y from one explicit graph to
// another, QuantityChanged returns without searching.
void TExtrDlg::SelectionChanged() {
    CurveVar = Explicit() ? kQuantityX : kQuantityT;
    if (Explicit())
        FillLines(*quantities_, {"Y", "Y'"});
    else
        FillLines(*quantities_, {"X", "Y", "R"});
    QuantityChanged();
    if (Explicit())
        FillLines(*storeWhat_, {"X", "Y", "Y'"});
    else
        FillLines(*storeWhat_, {"X", "Y", "R", "T"});
    StoreWhatChanged();
    Search();
}

void TExtrDlg::QuantityChanged() {
    std::int16_t quantity = Quantity;
    switch (quantities_->GetSelIndex()) {
    case 0: quantity = Explicit() ? kQuantityY : kQuantityX; break;
    case 1: quantity = Explicit() ? kQuantitySlope : kQuantityY; break;
    case 2: quantity = kQuantityR; break;
    default: break;
    }
    if (quantity == Quantity)
        return;
    Quantity = quantity;
    Search();
}

void TExtrDlg::StoreWhatChanged() {
    int code = storeWhat_->GetSelIndex() + kQuantityX;
    if (code == kQuantityX + 2)
        code = kQuantityR;
    else if (code > kQuantityX + 2)
        code = kQuantityT;
    if (Explicit() && code == kQuantityR)
        code = kQuantitySlope;
    StoreWhat = static_cast<std::int16_t>(code);
}

// Works in a local block and copies it to Result only at the end, so a failed point leaves the
// previous values whole. It sets the curve variable and does not put it back; the caller must save
// the variables.
bool TExtrDlg::ValuesAt(Real s) {
    const PlotItem& g = Window.Inventory[Selected];
    Window.SetVar(static_cast<unsigned>(CurveVar), s);
    const auto value = [&](int k, Real& out) {
        ExprNode* tree = g.trees[k].get();
        if (!tree || !Window.Evaluate(tree))
            return false;
        out = tree->value.re;
        return std::isfinite(out);
    };
    std::array<Real, 4> v{};
    if (Explicit()) {
        // y' is kept for every quantity, so that "Speichere Y'" stores the slope there.
        v[0] = s;
        if (!value(1, v[1]) || !value(5, v[2]))
            return false;
    } else {
        v[3] = s;
        if (!value(0, v[0]) || !value(1, v[1]))
            return false;
        if (g.type == type_code::kPolar) {
            if (!value(2, v[2]))
                return false;
        } else {
            // A parametric curve has no r tree read here, so r is the distance from the origin: x
            // = 3, y = 4 gives 5. Squares below kNearZero count as exactly 0.
            const Real squared = v[0] * v[0] + v[1] * v[1];
            v[2] = squared < kNearZero ? 0 : std::sqrt(squared);
            if (!std::isfinite(v[2]))
                return false;
        }
    }
    Result = v;
    return true;
}

void TExtrDlg::NextExtremum() {
    const QuantityRule* rule = RuleFor(Quantity, Explicit());
    // HasGraph is tested before Selected is used as an index.
    ExprNode* tree =
        rule && HasGraph() ? Window.Inventory[Selected].trees[rule->tree].get() : nullptr;
    if (!tree) {
        ShowResult(false);
        return;
    }
    MarkLabel = std::string(LoadStringRes(kStrExtremumLabel).substr(0, kLabelChars)) + rule->suffix;
    MarkKind = rule->kind;
    markCount_ = rule->valueCount;
    const PlotItem& g = Window.Inventory[Selected];
    const Real lo = g.rangeMin1;
    const Real hi = g.rangeMax1;
    Window.SetSolverTolerance(ZeroTolerance(lo, hi));
    const auto slot = static_cast<unsigned>(CurveVar);
    SearchOutcome outcome;
    {
        // Both the solver and ValuesAt work by changing variables, so they are saved for this
        // block only, which closes before the result is shown.
        const TFuncWin::SavedVariables saved(Window);
        outcome = SearchSubintervals(lo, hi, Subinterval, [&](Real a, Real b, Real& s) {
            if (SearchStopped(Window))
                return PieceOutcome::Stopped;
            const bool solved = Window.SolveNumeric(tree, slot, a, s, b) == kSolveFound;
            if (SearchStopped(Window)) // a stop inside the bisection decides nothing
                return PieceOutcome::Stopped;
            // ValuesAt runs only on a solved root and fills Result as a side effect; a root with a
            // missing or infinite value is rejected.
            return solved && ValuesAt(s) ? PieceOutcome::Accepted : PieceOutcome::Rejected;
        });
    }
    ShowResult(outcome.code == kSearchFound);
}

void TExtrDlg::ShowResult(bool found) {
    if (!found) {
        ShowNotFound("?");
        return;
    }
    const auto line = [&](const char* name, Real value) {
        return name + FoundValueText(Window, value, kValueChars) + "\r\n";
    };
    std::string text = line("x = ", ResultX()) + line("y = ", ResultY());
    if (MarkKind >= kFirstCurveKind)
        text += line(MarkKind == kSlopeKind ? "y' = " : "r = ", ResultThird());
    if (MarkKind >= kFirstCurveKind && MarkKind < kSlopeKind)
        text += line("t = ", ResultT());
    // The whole block of four is handed over, with markCount_ telling how many values count: for
    // kind 30 that is 2, although y' is also in the block.
    ShowFound(text, MarkKind, Result, markCount_, MarkLabel);
}

// R and Y' share the third value, since ValuesAt fills it by graph type. A code outside the list,
// such as 23 when no line is selected, yields no value.
std::optional<Real> TExtrDlg::StoredValue() const {
    switch (StoreWhat) {
    case kQuantityX: return ResultX();
    case kQuantityY: return ResultY();
    case kQuantityR:
    case kQuantitySlope: return ResultThird();
    case kQuantityT: return ResultT();
    default: return std::nullopt;
    }
}
