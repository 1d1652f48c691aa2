/*
 * Runs the dialog that shows and changes one parameter value by slider, typed text or animation.
 * The value and its limits live in the window's variable table; the thumb and the text field are
 * only views of them. User moves go through TParamBar::SetPosition, which writes the value and
 * notifies the window, while the dialog's own updates use MoveThumb, which only refreshes the
 * display. Slot 0 has no slider, so slider_ must be tested before use.
 */
#include "graphcore/SlideDlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"
#include "base/ScopedValue.h"
#include "graphcore/ParamLetterCombo.h"
#include "graphcore/PlotWin.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr Real kTinySpan = 1e-16L;
// From this slot on the dialog serves all letters through a list, starting with slot 1.
constexpr int kAllLettersSlot = 24;
constexpr std::size_t kValueChars = 255;
constexpr std::size_t kLimitChars = 30;
constexpr std::size_t kCountChars = 10;
constexpr std::size_t kEndTimeChars = 120;
constexpr std::int16_t kFewestPhotos = 3;
constexpr std::int16_t kMostPhotos = 200;

Real Span(Real lower, Real upper) {
    // Stands in for a span near zero, so that equal limits do not divide by zero: with both limits
    // at 2, the value 2 gives position 0.
    return std::abs(upper - lower) < kTinySpan ? 1 : upper - lower;
}

std::string FieldText(const TEdit& edit, std::size_t maxChars) {
    return edit.GetText().substr(0, maxChars);
}

// The window's slider positions, at least 1.
int Steps(const TPlotWin& w) {
    return std::max(w.SliderSteps, 1);
}

Complex& ValueOf(TPlotWin& w, int slot) {
    return w.Engine().vars.values[slot];
}

} // namespace

int SliderPosition(Real value, Real lower, Real upper, int steps) {
    // With limits 1 to 3 and 100 steps, the value 1.5 gives 0.5 / 2 * 100 = 25. The result is not
    // clamped: the value 4 gives 150.
    return RoundToInt((value - lower) / Span(lower, upper) * std::max(steps, 1));
}

Real SliderValue(int position, Real lower, Real upper, int steps) {
    const int n = std::max(steps, 1);
    // The ends return the limits themselves, free of rounding; SetLimit relies on this when it
    // moves the thumb to an end.
    if (position <= 0)
        return lower;
    if (position >= n)
        return upper;
    return lower + position * (upper - lower) / n;
}

// ---------------------------------------------------------------- TParamBar

TParamBar::TParamBar(TSlideDlg& dialog, int resourceId, TPlotWin& window, int slot,
                     TEdit& valueEdit)
    : TScrollBar(&dialog, resourceId), Slot(slot), dialog_(dialog), window_(window),
      valueEdit_(valueEdit) {}

// Handles user and program moves alike up to the text field, but only a user move changes the
// parameter, marks the window modified and reports the change.
void TParamBar::SetPosition(int position) {
    TScrollBar::SetPosition(position);
    Complex& value = ValueOf(window_, Slot);
    const bool userMove = !InSetup && !ProgramMove;
    if (userMove) {
        const VarTable& vars = window_.Vars();
        // The position is read back from the scroll bar instead of taken from the argument.
        value.re =
            SliderValue(GetPosition(), vars.lower[Slot].re, vars.upper[Slot].re, Steps(window_));
        window_.Modified = true;
    }
    // The field shows the value with the thumb, before the window's redraw, which may take long.
    valueEdit_.SetText(dialog_.FormatValue(value.re));
    if (userMove)
        window_.ParameterChanged(Slot);
}

void TParamBar::MoveThumb(int position) {
    // While the flag is set, SetPosition leaves the parameter alone. Otherwise merely showing a
    // value would round it to the nearest slider step.
    const ScopedValue<bool> programMove(ProgramMove, true);
    SetPosition(position);
}

// ---------------------------------------------------------------- TSlideDlg

TSlideDlg::TSlideDlg(TPlotWin& window, std::string_view templateName, int slot)
    : TDlg(&window, templateName), window_(window),
      windowSlot_(std::clamp(slot, 0, kAllLettersSlot)),
      slot_(slot >= kAllLettersSlot ? 1 : std::max(slot, 0)), allLetters_(slot >= kAllLettersSlot),
      value_(std::make_unique<TEdit>(this, kIde1, kValueChars + 1)),
      photoField_(std::make_unique<TEdit>(this, kIde2)),
      photoCheck_(std::make_unique<TCheckBox>(this, kIdx1)) {
    // Slot 0 gets neither slider nor limits. The all-letters dialog starts at slot 1, so it has a
    // slider whenever it has a list.
    if (slot_ != 0)
        slider_ = std::make_unique<TParamBar>(*this, kIdsParamSlider, window, slot_, *value_);
    if (allLetters_)
        letters_ = std::make_unique<TComboBox>(this, kIdlParamLetters);
}

TSlideDlg::~TSlideDlg() = default;

void TSlideDlg::HideWindow() {
    TDlg::HideWindow();
    // Reports the slot the dialog was opened for, which stays 24 for the all-letters dialog
    // whatever letter is selected.
    window_.SliderDialogHidden(windowSlot_);
}

void TSlideDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetScrollFromValue();
    UpdateCaption();
    photoCheck_->Uncheck();
    photoField_->SetText(slot_ == 0 ? std::string() : std::to_string(photoCount_));
    if (letters_)
        FillParamLetterCombo(*letters_, 0);
    // InSetup is cleared only after the thumb has been placed; from here on a user move writes the
    // parameter. Without a slider, the field still has to be filled.
    if (slider_)
        slider_->InSetup = false;
    else
        UpdateDisplay();
}

bool TSlideDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TSlideDlg>;
    static const Table table{
        Table::Command(kIdbLeftLimit, &TSlideDlg::CmLeftLimit),
        Table::Command(kIdbRightLimit, &TSlideDlg::CmRightLimit),
        Table::Command(kIdbAutoReverse, &TSlideDlg::CmAutoReverse),
        Table::Command(kIdbAutoCycle, &TSlideDlg::CmAutoCycle),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TSlideDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (letters_ && id == static_cast<UINT>(kIdlParamLetters) && notifyCode == CBN_SELCHANGE)
        EvSelChange();
    else
        TDlg::EvChildNotify(id, notifyCode);
}

std::string TSlideDlg::FormatValue(Real value) const {
    const int decimals = window_.NumberFormat.decimals;
    return FormatFixed(value, decimals + 2, decimals);
}

int TSlideDlg::ThumbOf(Real value) const {
    const VarTable& vars = window_.Vars();
    return SliderPosition(value, vars.lower[slot_].re, vars.upper[slot_].re, Steps(window_));
}

void TSlideDlg::UpdateCaption() {
    // '@' precedes 'A' in the character set, so slot 1 gives 'A'.
    SetCaption(ParamValueCaption(static_cast<char>('@' + slot_)));
}

void TSlideDlg::SetScrollFromValue() {
    if (!slider_)
        return;
    const int n = Steps(window_);
    slider_->SetRange(0, n);
    // 100 steps with a divisor of 10 give pages of 10. A divisor below 1 counts as 1, and a page
    // is at least one step.
    slider_->SetPageMagnitude(std::max(n / std::max(window_.SliderDivisor, 1), 1));
    slider_->SetLineMagnitude(1);
    slider_->MoveThumb(ThumbOf(ValueOf(window_, slot_).re));
}

void TSlideDlg::UpdateDisplay() {
    if (!slider_) {
        value_->SetText(FormatValue(window_.GetVar(0)));
        return;
    }
    slider_->MoveThumb(ThumbOf(ValueOf(window_, slot_).re));
}

void TSlideDlg::SelectValue() {
    value_->SetFocus();
    value_->SelectAll();
}

// Text that cannot be evaluated changes nothing. Otherwise the value is stored exactly as
// evaluated, not rounded to a slider step.
void TSlideDlg::CmOk() {
    const std::string typed = FieldText(*value_, kValueChars);
    Real value = 0;
    if (window_.EvaluateText(typed, value) != 0) {
        window_.ShowError(kErrNotUnderstood);
        return;
    }
    ValueOf(window_, slot_).re = value;
    if (slider_) {
        VarTable& vars = window_.Engine().vars;
        // The limits widen to take in the value before the thumb is placed: typing 8 with limits 0
        // to 5 makes the upper limit 8 and puts the thumb at the right end.
        vars.lower[slot_].re = std::min(vars.lower[slot_].re, value);
        vars.upper[slot_].re = std::max(vars.upper[slot_].re, value);
        slider_->MoveThumb(ThumbOf(value));
        // MoveThumb has just put the formatted number in the field, so the typed text is restored.
        value_->SetText(typed);
    }
    window_.Modified = true;
    // MoveThumb does not report a change, so the window is told here.
    window_.ParameterChanged(slot_);
}

// Makes the typed value the new right or left limit. Text that cannot be evaluated, or a limit
// that would meet or cross the other one, is ignored without a message.
void TSlideDlg::SetLimit(bool right) {
    if (!slider_)
        return;
    Real value = 0;
    if (window_.EvaluateText(FieldText(*value_, kLimitChars), value) != 0)
        return;
    VarTable& vars = window_.Engine().vars;
    if (right) {
        // Written as a negated comparison so that a NaN is turned away too.
        if (!(vars.lower[slot_].re + kTinySpan <= value))
            return;
        vars.upper[slot_].re = value;
    } else {
        if (!(value + kTinySpan <= vars.upper[slot_].re))
            return;
        vars.lower[slot_].re = value;
    }
    // SetPosition, not MoveThumb: the parameter itself has to move to the new limit and the window
    // has to hear of it.
    slider_->SetPosition(right ? Steps(window_) : 0);
}

void TSlideDlg::EvSelChange() {
    // List entries count from 0 and letter slots from 1; no selection (-1) becomes 0 and is
    // rejected below.
    const int slot = letters_->GetSelIndex() + 1;
    if (slot <= 0 || slot == slot_)
        return;
    slot_ = slot;
    // The bar keeps its own slot, which must change before UpdateDisplay moves the thumb.
    slider_->Slot = slot;
    UpdateDisplay();
    UpdateCaption();
    // The keyboard leaves the list for the value, as on opening: what is typed next is the new
    // letter's value, not a search in the list.
    SelectValue();
}

bool TSlideDlg::ReadPhotoCount(bool& photoMode) {
    // For slot 0 the same check box switches on an end time instead, so it never means photos
    // there.
    photoMode = slot_ != 0 && photoCheck_->GetCheck() == BF_CHECKED;
    if (!photoMode)
        return true;
    std::uint16_t count = 0;
    const std::uint16_t code =
        window_.ReadShort(FieldText(*photoField_, kCountChars), kFewestPhotos, kMostPhotos, count);
    if (code != 0) {
        window_.ShowError(code);
        return false;
    }
    // A typed 20 is stored as 19, and that number goes to TakePhotos.
    photoCount_ = count - 1;
    return true;
}

// Reads and checks the fields, hides the dialog for the run, then shows it again. A bad photo
// count cancels the run, whereas a bad end time is reported and the animation runs without one.
void TSlideDlg::RunAnimation(bool reverse) {
    bool photoMode = false;
    if (!ReadPhotoCount(photoMode))
        return;
    bool stopAtEnd = false;
    Real endTime = 0;
    if (!photoMode && !reverse) {
        // Only a forward animation sets this flag; reverse and photo runs leave it as it was.
        window_.WindowFlags[kFlagRealTime] = slot_ == 0 ? 1 : 0;
        if (slot_ == 0 && photoCheck_->GetCheck() == BF_CHECKED) {
            stopAtEnd = window_.EvaluateText(FieldText(*photoField_, kEndTimeChars), endTime) == 0;
            if (!stopAtEnd)
                window_.ShowError(kErrNotUnderstood);
        }
    }
    HideWindow();
    if (photoMode)
        window_.TakePhotos(slot_, reverse, photoCount_);
    else
        window_.Animate(slot_, reverse, stopAtEnd, endTime);
    ShowWindow(SW_SHOW);
    SetHidden(false);
    // The run may have changed the parameter, so field and thumb are brought up to date.
    UpdateDisplay();
}
