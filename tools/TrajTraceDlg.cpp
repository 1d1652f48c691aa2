/*
 * Moves a cursor along a solution that belongs to one start value of an inventory entry. Choosing
 * an entry fills the value list, the chosen line becomes current_, and the slider or the typed
 * parameter gives t within that value's time interval. MoveTo computes the point, the velocity and
 * the vector to draw, and UpdateReadout writes them out and has the window redrawn. CurrentValue
 * guards this path: without a start value MoveTo returns false and the entry buttons are disabled.
 * RegisterTrajectoryTrace has to run before the dialog can be made through the shared maker.
 */
#include "tools/TrajTraceDlg.h"

#include <cmath>

#include "base/NumberHelpers.h"
#include "graphcore/PlotSubRec.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/RunTrees.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "tools/Plot111Win.h"
#include "tools/TraceTrajMaker.h"

namespace {

constexpr int kStartListExtent = 1000; // pixels the start-value list scrolls sideways
// Smallest length accepted from the field, and the speed at or below which a vector is not scaled.
constexpr Real kTinyLength = 1e-13L;
constexpr std::uint16_t kOutOfRange = 17;   // "jenseits der Grenzen"
constexpr std::uint16_t kContradictory = 6; // "widersprüchliche Daten"
constexpr std::size_t kTrajParamChars = 255;
constexpr std::size_t kLengthChars = 30;

// A text shorter than chars comes back whole.
std::string Head(std::string_view text, std::size_t chars) {
    return std::string(text.substr(0, chars));
}

} // namespace

TTraceTrajDlg::TTraceTrajDlg(TPlot111Win& window, std::span<const int> types)
    : TComboDlg(window, "TRACETRAJ", types), plot_(window),
      values_(std::make_unique<TListBox>(this, kIdlTrajValues)),
      bar_(std::make_unique<TScrollBar>(this, kIdsTrajParam)),
      pointText_(std::make_unique<TStatic>(this, kIdt2)),
      paramLabel_(std::make_unique<TStatic>(this, kIdt1)),
      paramEdit_(std::make_unique<TEdit>(this, kIde1, kTrajParamChars + 1)),
      lengthEdit_(std::make_unique<TEdit>(this, kIde2, kLengthChars + 1)),
      thickBox_(std::make_unique<TCheckBox>(this, kIdx3)),
      lengthBox_(std::make_unique<TCheckBox>(this, kIdx4)) {
    ListDerived = true;
}

// The unique_ptr members need the complete control classes at this point to delete them.
TTraceTrajDlg::~TTraceTrajDlg() = default;

bool TTraceTrajDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TTraceTrajDlg>;
    static const Table table{
        Table::Command(kIdx3, &TTraceTrajDlg::CmCheckBox),
        Table::Command(kIdx4, &TTraceTrajDlg::CmCheckBox),
        Table::Command(kIdbFoundPoint, &TTraceTrajDlg::CmPoint, &TTraceTrajDlg::CeAddEntry),
        Table::Command(kIdbTrajVector, &TTraceTrajDlg::CmVector, &TTraceTrajDlg::CeAddEntry),
        Table::Command(kIdbTrajLine, &TTraceTrajDlg::CmLine, &TTraceTrajDlg::CeAddEntry),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TTraceTrajDlg::SetupControls() {
    values_->SetHorizontalExtent(kStartListExtent);
    // With the box checked and 1.0 in the field the vector is drawn with length 1 at first,
    // whatever the speed.
    lengthBox_->Check();
    lengthEdit_->SetText("1.0");
    thickBox_->SetCheck(plot_.ThickTracePens ? BF_CHECKED : BF_UNCHECKED);
}

void TTraceTrajDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    const int n = plot_.SliderSteps;
    bar_->SetRange(0, n);
    bar_->SetPageMagnitude(plot_.SliderDivisor);
    bar_->SetPosition(n / 2);
    if (MoveTo(CurrentParameter()))
        UpdateReadout();
    UpdateButtons();
}

void TTraceTrajDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlTrajValues && notifyCode == LBN_SELCHANGE)
        EvListSelChange();
    else
        TComboDlg::EvChildNotify(id, notifyCode);
}

// Only this dialog's own bar moves the cursor. Without a start value MoveTo returns false and the
// text stays as it is.
void TTraceTrajDlg::EvHScroll(UINT, UINT, HWND scrollBar) {
    if (scrollBar == bar_->GetHandle() && MoveTo(CurrentParameter()))
        UpdateReadout();
}

// ---- the chosen start value ----

std::vector<std::string> TTraceTrajDlg::Descriptions() const {
    std::vector<std::string> lines;
    if (SelectedPosition < 0 || !plot_.HasEntry(Selected))
        return lines;
    for (const PlotSubRec& item : plot_.Inventory[Selected].attached)
        lines.push_back(plot_.DescribeIvp(item, plot_.NumberFormat.decimals));
    return lines;
}

// Checks entry and index on each call, as both can go out of date. The pointer leads into the
// inventory, so don't keep it across a change there.
PlotSubRec* TTraceTrajDlg::CurrentValue() {
    if (current_ < 0 || SelectedPosition < 0 || !plot_.HasEntry(Selected))
        return nullptr;
    auto& values = plot_.Inventory[Selected].attached;
    return static_cast<std::size_t>(current_) < values.size() ? &values[current_] : nullptr;
}

const PlotSubRec* TTraceTrajDlg::CurrentValue() const {
    // The cast is harmless because the other overload modifies nothing.
    return const_cast<TTraceTrajDlg*>(this)->CurrentValue();
}

void TTraceTrajDlg::SelectionChanged() {
    values_->ClearList();
    shown_ = Descriptions();
    if (shown_.empty()) {
        ShowNoValue();
        return;
    }
    for (const std::string& line : shown_)
        values_->AddString(line);
    for (TWindow* w : {static_cast<TWindow*>(paramEdit_.get()), static_cast<TWindow*>(bar_.get()),
                       static_cast<TWindow*>(paramLabel_.get())})
        w->ShowWindow(SW_SHOW);
    values_->SetSelIndex(0);
    // Setting the selection from code sends no LBN_SELCHANGE, so the handler is called by hand. It
    // sets current_ and the slider, and the parameter read below therefore belongs to the new
    // value's interval.
    EvListSelChange();
    if (MoveTo(CurrentParameter()))
        UpdateReadout();
}

// With current_ at -1 CurrentValue returns null, which is what makes UpdateButtons disable the
// entry buttons, so it is set first.
void TTraceTrajDlg::ShowNoValue() {
    current_ = -1;
    shown_.clear();
    values_->ClearList();
    for (TWindow* w : {static_cast<TWindow*>(paramEdit_.get()), static_cast<TWindow*>(bar_.get()),
                       static_cast<TWindow*>(paramLabel_.get())})
        w->ShowWindow(SW_HIDE);
    pointText_->SetText(Head(LoadStringRes(kStrErrorBase + 15), 124));
    Window.Invalidate();
    UpdateButtons();
}

// Selected is saved before the list is filled again, then looked up by inventory index because its
// line may have moved.
void TTraceTrajDlg::RefillList() {
    const std::int16_t entry = Selected;
    FillCombo(first_);
    const int line = FindComboIndex(entry);
    if (line < 0 || !plot_.HasEntry(entry)) {
        // The entry has gone: the first listed one, or nothing at all.
        first_.box->SetSelIndex(0);
        if (first_.lastPosition < 0) {
            SelectedPosition = -1;
            ShowNoValue();
        } else {
            EvSelChange();
        }
        return;
    }
    first_.box->SetSelIndex(line);
    SelectedPosition = static_cast<std::int16_t>(line);
    // The selection is run again only when the described start values differ. Otherwise the chosen
    // value and the cursor stay, where EvSelChange would go back to the first value.
    if (Descriptions() != shown_)
        EvSelChange();
}

void TTraceTrajDlg::EvListSelChange() {
    const int line = values_->GetSelIndex();
    const bool listed = line >= 0 && static_cast<std::size_t>(line) < shown_.size();
    // Without a valid line the first value is taken, or none when the list is empty.
    current_ = listed ? line : (shown_.empty() ? -1 : 0);
    if (current_ < 0)
        return;
    SetScrollFromValue();
    CmCheckBox();
}

// ---- slider and parameter ----

void TTraceTrajDlg::Range(Real& lo, Real& hi) const {
    if (const PlotSubRec* item = CurrentValue()) {
        lo = item->startTime;
        hi = item->endTime;
    } else {
        lo = plot_.View.viewBox.xMin;
        hi = plot_.View.viewBox.xMax;
    }
}

Real TTraceTrajDlg::CurrentParameter() const {
    Real lo = 0, hi = 0;
    Range(lo, hi);
    // At least 1, to keep the division valid. From 0 to 5 with 100 steps, position 40 gives 0 + 40
    // * 5 / 100 = 2.
    const int n = std::max(plot_.SliderSteps, 1);
    return lo + bar_->GetPosition() * (hi - lo) / n;
}

void TTraceTrajDlg::PlaceSlider(Real v) {
    Real lo = 0, hi = 0;
    Range(lo, hi);
    const int n = plot_.SliderSteps;
    bar_->SetPosition(hi != lo ? RoundToInt(n * (v - lo) / (hi - lo)) : n / 2);
}

void TTraceTrajDlg::SetScrollFromValue() {
    Real lo = 0, hi = 0;
    Range(lo, hi);
    Real v = 0;
    const bool valid = plot_.EvaluateText(Head(paramEdit_->GetText(), kTrajParamChars), v) == 0;
    // A typed parameter that also lies in the new interval is kept, any other gives the middle.
    // With 2 typed, an interval from 0 to 8 and 100 steps, f = 0.25 and the position is 25.
    const Real f = valid && lo <= v && v <= hi && hi != lo ? (v - lo) / (hi - lo) : 0.5L;
    const int n = plot_.SliderSteps;
    bar_->SetRange(0, n);
    bar_->SetPageMagnitude(plot_.SliderDivisor);
    bar_->SetPosition(RoundToInt(n * f));
}

// ---- the point ----

int TTraceTrajDlg::ReadLength() {
    if (lengthBox_->GetCheck() != BF_CHECKED)
        return -1;
    Real v = 0;
    const std::uint16_t code = plot_.EvaluateText(Head(lengthEdit_->GetText(), kLengthChars), v);
    if (code != 0)
        return code;
    // Written as a negation so that NaN is refused as well, along with zero and negative lengths.
    if (!(v >= kTinyLength))
        return kOutOfRange;
    Length = v;
    return 0;
}

// Returns false only without a start value. It does not compare t with the interval; CmOk does
// that before calling.
bool TTraceTrajDlg::MoveTo(Real t) {
    PlotSubRec* item = CurrentValue();
    if (!item)
        return false;
    const TFuncWin::SavedVariables saved(plot_);
    PlotItem& entry = plot_.Inventory[Selected];
    // A solution never drawn yet has no step: it takes the step its drawing would take.
    if (entry.extraReals[kLastStepReal] == 0)
        plot_.RunStepSize(entry, *item);
    Point3 q{0, 0, 0};
    plot_.TrajectoryPointAt(Selected, *item, t, q);
    Cursor = {q.x, q.y, q.z, t};
    // The components are evaluated at the point just reached, so its coordinates and t must be in
    // the variables before the loop below.
    plot_.SetVar(VarTable::kX, q.x);
    plot_.SetVar(VarTable::kY, q.y);
    plot_.SetVar(VarTable::kZ, q.z);
    plot_.SetVar(kSlotT, t);
    const RunTrees trees = BuildRunTrees(entry, *item);
    const int components = plot_.Dimension == kDimension3D ? 3 : 2;
    // In a 2-D window the third component stays 0, so the same length formula serves both
    // dimensions.
    Real v[3] = {0, 0, 0};
    for (int k = 0; k < components; ++k) {
        ExprNode* tree = trees.components[k].get();
        // Where the field has no value the vector is drawn as none.
        v[k] = tree && plot_.Evaluate(tree) && std::isfinite(tree->value.re) ? tree->value.re : 0;
    }
    Velocity = {v[0], v[1], v[2]};
    Speed = std::sqrt(Dot3(Velocity, Velocity));
    DrawnVector = Velocity;
    // Velocity (3, 4, 0) has speed 5, so length 2 gives the drawn vector (1.2, 1.6, 0). With the
    // box off, an unusable length or almost no speed the velocity is drawn unscaled. Velocity and
    // Speed keep their true values in each case.
    if (ReadLength() == 0 && Speed > kTinyLength)
        DrawnVector = (Length / Speed) * Velocity;
    return true;
}

// Shows the true velocity and not DrawnVector, so the chosen length never alters the numbers. It
// also replaces the text in the parameter field, which callers must have read before.
void TTraceTrajDlg::UpdateReadout() {
    const auto f = [this](Real v) { return plot_.FormatValue(v); };
    const bool space = plot_.Dimension == kDimension3D;
    paramEdit_->SetText(f(Cursor.t));
    std::string text = "( " + f(Cursor.x) + " ; " + f(Cursor.y);
    if (space)
        text += " ; " + f(Cursor.z);
    text += " )\r\n[ " + f(Velocity.x) + " ; " + f(Velocity.y);
    if (space)
        text += " ; " + f(Velocity.z);
    pointText_->SetText(text + " ]");
    Window.Invalidate();
}

void TTraceTrajDlg::CmCheckBox() {
    plot_.ThickTracePens = thickBox_->GetCheck() == BF_CHECKED;
    // Moves again because DrawnVector depends on the length box and its field.
    MoveTo(CurrentParameter());
    Window.Invalidate();
    UpdateButtons();
}

void TTraceTrajDlg::CmOk() {
    Real lo = 0, hi = 0;
    Range(lo, hi);
    Real v = 0;
    std::uint16_t code = plot_.EvaluateText(Head(paramEdit_->GetText(), kTrajParamChars), v);
    // Sorted here because the interval may run backwards in time. Both ends are accepted.
    if (code == 0 && (v < std::min(lo, hi) || v > std::max(lo, hi)))
        code = kOutOfRange;
    // Reached only with a valid parameter, so a failed move can only mean that no start value is
    // chosen.
    if (code == 0 && !MoveTo(v))
        code = kContradictory;
    if (code > 0) {
        plot_.ShowError(code);
        return;
    }
    PlaceSlider(v);
    UpdateReadout();
}

// ---- entries at t ----

void TTraceTrajDlg::CeAddEntry(TCommandEnabler& ce) {
    ce.Enable(CurrentValue() != nullptr && plot_.Inventory.HasRoom());
}

void TTraceTrajDlg::UpdateButtons() {
    ApplyButtonEnablers(*this, {kIdbFoundPoint, kIdbTrajVector, kIdbTrajLine});
}

void TTraceTrajDlg::AddEntry(std::int16_t kind) {
    Real v = 0;
    int code = plot_.EvaluateText(Head(paramEdit_->GetText(), kTrajParamChars), v);
    const int lengthCode = ReadLength();
    // Only positive codes are errors: -1 says that the length box is off. An error in the
    // parameter is reported before one in the length.
    if (code == 0 && lengthCode > 0)
        code = lengthCode;
    if (code > 0) {
        plot_.ShowError(code);
        return;
    }
    PlaceSlider(v);
    // A true result also means that CurrentValue is not null, which the copy below relies on.
    if (!MoveTo(v))
        return;
    UpdateReadout();
    // A copy: adding the entry may change the inventory the start value lives in.
    const PlotSubRec start = *CurrentValue();
    const std::int16_t entry = Selected;
    if (kind == TPlot11Win::kDerivedTrajectoryPoint)
        plot_.AddTrajectoryPoint(entry, start, v);
    else
        plot_.AddTrajectoryVector(entry, start, v, kind, lengthCode == -1 ? -Length : Length,
                                  Speed);
    // The new entry may have taken the last room in the inventory.
    UpdateButtons();
}

// Installs the maker, replacing any earlier one. The window layer gets the dialog through it as a
// plain TComboDlg and need not know this class.
void RegisterTrajectoryTrace() {
    TraceTrajDialogMaker() = [](TPlot111Win& window,
                                std::span<const int> types) -> std::unique_ptr<TComboDlg> {
        return std::make_unique<TTraceTrajDlg>(window, types);
    };
}
