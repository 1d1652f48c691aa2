/*
 * Edits a window's number format in a dialog whose template and controls are picked by the format
 * mask. The constructor creates a control object only for a mask bit that is set, so SetupWindow
 * and CanClose test each pointer before using it. SetupWindow copies the window's values into the
 * controls, and CanClose passes the entries to StoreNumberFormat, which checks and stores them.
 */
#include "framework/docwin/FWDlg.h"

#include <string>

#include "framework/docwin/FileMsgWin.h"
#include "resources/Ids.h"

namespace {

bool Checked(const std::unique_ptr<TCheckBox>& box) {
    return box->GetCheck() == BF_CHECKED;
}

void SetChecked(TCheckBox& box, bool on) {
    box.SetCheck(on ? BF_CHECKED : BF_UNCHECKED);
}

} // namespace

TFWDlg::TFWDlg(TFileMsgWin& window)
    : TDlg(&window, NumberFormatTemplate(window.NumberFormat.mask)), window_(window),
      mask_(window.NumberFormat.mask) {
    if (mask_ & kFormatDecimals)
        decimals_ = std::make_unique<TEdit>(this, kIde1);
    if (mask_ & kFormatWidth)
        width_ = std::make_unique<TEdit>(this, kIde2);
    if (mask_ & kFormatScientific)
        scientific_ = std::make_unique<TCheckBox>(this, kIdx1);
    if (mask_ & kFormatPowerOfTen)
        powerOfTen_ = std::make_unique<TCheckBox>(this, kIdx2);
    if (mask_ & kFormatTabs) {
        widthColumns_ = std::make_unique<TRadioButton>(this, kIdr1);
        tabColumns_ = std::make_unique<TRadioButton>(this, kIdr2);
    }
}

void TFWDlg::SetupWindow() {
    TDlg::SetupWindow();
    const NumberFormatSettings& format = window_.NumberFormat;
    if (decimals_)
        decimals_->SetText(std::to_string(format.decimals));
    if (width_)
        width_->SetText(std::to_string(format.fieldWidth));
    if (scientific_)
        SetChecked(*scientific_, format.scientific);
    if (powerOfTen_)
        SetChecked(*powerOfTen_, format.powerOfTen);
    // Both radio buttons are created under the same mask bit, so testing one pointer covers the
    // other.
    if (tabColumns_) {
        SetChecked(*tabColumns_, format.tabs);
        SetChecked(*widthColumns_, !format.tabs);
    }
}

bool TFWDlg::CanClose() {
    NumberFormatEntry entry;
    if (decimals_)
        entry.decimals = decimals_->GetText();
    if (width_)
        entry.width = width_->GetText();
    entry.scientific = scientific_ && Checked(scientific_);
    entry.powerOfTen = powerOfTen_ && Checked(powerOfTen_);
    entry.tabs = tabColumns_ && tabColumns_->GetCheck() == BF_CHECKED;
    // Writes straight into the window's format, so the new values are in place before the dialog
    // has closed. A refused entry changes nothing, and returning false keeps the dialog open for a
    // correction.
    const ErrorCode code = StoreNumberFormat(entry, window_.NumberFormat);
    if (code != kErrNone) {
        window_.ShowError(code);
        return false;
    }
    return TDlg::CanClose();
}
