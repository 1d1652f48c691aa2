/*
 * Shows the options of an export in a dialog and takes them back only when all of them pass.
 * SetupWindow fills the fields from options_; CanClose reads them into a copy, checks the copy and
 * stores it in one step, so a refused entry leaves the caller's options unchanged.
 */
#include "framework/pictex/TeXDlg.h"

#include <array>
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/docwin/FileMsgWin.h"
#include "framework/pictex/PictexWriter.h"
#include "resources/Ids.h"

namespace {

constexpr int kWidthField = kIde1, kBoxField = kIde2, kSpacingField = kIde3;
// The position of a button is the mode number it stands for, so this order must match the kPictex
// mode constants.
constexpr std::array<int, 4> kModeButtons = {kIdr1, kIdr2, kIdr3, kIdr4};
constexpr std::size_t kTeXFieldChars = 19;
constexpr Real kMinimumWidth = 0.1L;

} // namespace

TTeXDlg::TTeXDlg(TFileMsgWin& window, std::string_view templateName, PictexOptions& options)
    : TDlg(&window, templateName), window_(window), options_(options) {}

void TTeXDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetDlgItemText(kWidthField, FormatFixed(options_.width, 4, 2));
    SetDlgItemText(kBoxField, std::to_string(options_.box));
    SetDlgItemText(kSpacingField, FormatFixed(options_.textSpacing, 4, 2));
    for (std::size_t i = 0; i < kModeButtons.size(); ++i)
        SetChecked(*this, kModeButtons[i], options_.mode == int(i));
    if (options_.textSpacing < 0) {
        // CanClose reads the hidden field as well and refuses a negative spacing, so the field
        // gets a valid 0. An accepted dialog then stores 0 in place of the negative value.
        SetDlgItemText(kSpacingField, "0.0");
        for (int id : {kSpacingField, kIdt1})
            if (TWindow* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    }
}

bool TTeXDlg::CanClose() {
    PictexOptions entry = options_;
    for (std::size_t i = 0; i < kModeButtons.size(); ++i)
        if (IsChecked(*this, kModeButtons[i]))
            entry.mode = int(i);
    entry.box = ParseLeadingInt(ReadField(*this, kBoxField, kTeXFieldChars));
    entry.width = ParseLongDouble(ReadField(*this, kWidthField, kTeXFieldChars));
    entry.textSpacing = ParseLongDouble(ReadField(*this, kSpacingField, kTeXFieldChars));
    // Written so that a value that is not finite fails the checks too.
    const bool boxFits = !IsPictexStandalone(entry.mode) || (entry.box >= 0 && entry.box <= 255);
    if (!(entry.width >= kMinimumWidth && std::isfinite(entry.width)) ||
        !(entry.textSpacing >= 0 && std::isfinite(entry.textSpacing)) || !boxFits) {
        window_.ShowError(kErrOutOfRange);
        return false;
    }
    options_ = entry;
    return TDlg::CanClose();
}
