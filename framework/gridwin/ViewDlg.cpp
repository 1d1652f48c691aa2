/*
 * Moves the visible range between the window's View and seven edit fields. ShowView writes all the
 * fields from the View; CmOk goes the other way, through ReadView, which evaluates the fields of
 * the checked form, and hands a valid, changed entry to ApplyView. Entry errors are collected by a
 * FieldReader that keeps only the first, so one message appears per attempt.
 */
#include "framework/gridwin/ViewDlg.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/GlobalConstants.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/docwin/ErrorCodes.h"
#include "framework/framewin/ZEBWing.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr int kLeft = kIde1, kRight = kIde2, kBottom = kIde3, kTop = kIde4;
constexpr int kCentreX = kIde5, kCentreY = kIde6, kWidth = kIde7;
constexpr int kCentreForm = kIdr1, kCornerForm = kIdr2;
constexpr std::size_t kViewFieldChars = 29;

// Differences up to kNearZero count as no change. A NaN also compares as no difference, so
// ReadView has to reject it separately.
bool Differs(Real a, Real b) {
    return std::fabs(a - b) > kNearZero;
}

// Reads fields in turn while no error has occurred.
class FieldReader {
public:
    FieldReader(TDialog& dialog, TZEBWing& window) : dialog_(dialog), window_(window) {}

    // After the first error the remaining fields are not evaluated and yield 0. Callers can
    // therefore calculate on without testing each value, provided they look at Code before using
    // the results.
    Real Next(int id) {
        Real value = 0;
        if (code_ == 0)
            code_ = window_.EvaluateText(ReadField(dialog_, id, kViewFieldChars), value);
        return value;
    }
    // An error of the entry itself, when no field failed before.
    void Fail(ErrorCode code) {
        if (code_ == 0)
            code_ = static_cast<std::uint16_t>(code);
    }
    std::uint16_t Code() const { return code_; }

private:
    TDialog& dialog_;
    TZEBWing& window_;
    std::uint16_t code_ = 0;
};

} // namespace

TViewDlg::TViewDlg(TZEBWing& window, std::string_view templateName)
    : TDlg(&window, templateName), window_(window) {}

void TViewDlg::SetupWindow() {
    TDlg::SetupWindow();
    ShowView(false);
}

bool TViewDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TViewDlg>;
    static const Table table{
        Table::Command(kCornerForm, &TViewDlg::CmCorners),
        Table::Command(kCentreForm, &TViewDlg::CmCentre),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TViewDlg::FocusField(int id) {
    // The cast gives null when the id has no control or one that is not an edit field; then
    // nothing happens.
    if (auto* edit = dynamic_cast<TEdit*>(GetDlgItem(id))) {
        edit->SelectAll();
        edit->SetFocus();
    }
}

// The form buttons head groups of fields, so each one clears the other itself.
void TViewDlg::ShowForm(bool byCorners) {
    SetChecked(*this, kCornerForm, byCorners);
    SetChecked(*this, kCentreForm, !byCorners);
}

void TViewDlg::CmCorners() {
    ShowForm(true);
    FocusField(kLeft);
}

void TViewDlg::CmCentre() {
    ShowForm(false);
    FocusField(kCentreX);
}

void TViewDlg::ShowView(bool select) {
    const ViewFrame& view = window_.View;
    ShowForm(view.cornerMode);
    // The two arrays run in parallel, so a new field needs an entry in both and a higher loop
    // limit. The fields of both forms are filled, whichever is checked, so switching forms starts
    // from current numbers. The width field shows twice the stored half-width.
    const int ids[] = {kLeft, kRight, kBottom, kTop, kCentreX, kCentreY, kWidth};
    const Real values[] = {view.viewBox.xMin, view.viewBox.xMax, view.viewBox.yMin,
                           view.viewBox.yMax, view.viewCentre.x, view.viewCentre.y,
                           2 * view.halfWidth};
    for (int i = 0; i < 7; ++i)
        SetDlgItemText(ids[i], window_.FormatValue(values[i]));
    if (select)
        FocusField(kCentreX);
}

bool TViewDlg::ReadView(Point2& centre, Point2& halfWidths, bool& byCorners) {
    const ViewFrame& view = window_.View;
    byCorners = IsChecked(*this, kCornerForm);
    FieldReader fields(*this, window_);
    bool changed = false;
    if (!byCorners) {
        // Braces guarantee evaluation from left to right, so x is read before y and its error is
        // the one reported.
        centre = {fields.Next(kCentreX), fields.Next(kCentreY)};
        const Real width = fields.Next(kWidth);
        // The negated comparison also catches NaN, which a plain width < kNearZero would let
        // through.
        if (!(width >= kNearZero))
            fields.Fail(kErrNotPositive);
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(width))
            fields.Fail(kErrOutOfRange);
        halfWidths = {width * 0.5L, 0};
        // Choosing the other form counts as a change even if all the numbers agree, because the
        // view's cornerMode has to switch.
        changed = Differs(centre.x, view.viewCentre.x) || Differs(centre.y, view.viewCentre.y) ||
                  Differs(halfWidths.x, view.halfWidth) || view.cornerMode;
    } else {
        const Real left = fields.Next(kLeft), right = fields.Next(kRight);
        // Checked before bottom and top are read, so a contradictory x range is reported ahead of
        // an error in those fields.
        if (!(right - left >= kNearZero))
            fields.Fail(kErrContradictory);
        const Real bottom = fields.Next(kBottom), top = fields.Next(kTop);
        if (!(top - bottom >= kNearZero))
            fields.Fail(kErrContradictory);
        // Testing the differences covers infinite corners as well as finite ones so far apart that
        // the subtraction overflows.
        if (!std::isfinite(right - left) || !std::isfinite(top - bottom))
            fields.Fail(kErrOutOfRange);
        changed = Differs(left, view.viewBox.xMin) || Differs(right, view.viewBox.xMax) ||
                  Differs(bottom, view.viewBox.yMin) || Differs(top, view.viewBox.yMax) ||
                  !view.cornerMode;
        // Left -2 and right 6 give centre 2 and half-width 4.
        centre = {(right + left) / 2, (top + bottom) / 2};
        halfWidths = {(right - left) / 2, (top - bottom) / 2};
    }
    // The out parameters and changed may hold values built from failed fields by now, so callers
    // must ignore them when the result is false.
    if (fields.Code() != 0) {
        window_.ShowError(fields.Code());
        return false;
    }
    return changed;
}

void TViewDlg::CmOk() {
    Point2 centre, halfWidths;
    bool byCorners = false;
    // False stands for both a reported error and an unchanged entry; either way the window is left
    // alone.
    if (ReadView(centre, halfWidths, byCorners))
        window_.ApplyView(centre, halfWidths, byCorners);
}
