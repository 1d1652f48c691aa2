/*
 * Runs the print-area dialog directly on the window's PrintArea. SetupWindow fills the controls
 * through FormatPrintArea, CanClose collects them into an entry for StorePrintArea, and
 * CmPrintArea opens the dialog and puts the old area back unless it ends with IDOK.
 */
#include "framework/docwin/PrintAreaDlg.h"

#include "framework/docwin/FileMsgWin.h"
#include "resources/Ids.h"

namespace {

// Edit id of each field: width 211, x unit 212, left margin 213, top margin 214.
constexpr std::array<int, kAreaFieldCount> kEditIds = {kIde1, kIde2, kIde3, kIde4};

} // namespace

TPrnSpecsDlg::TPrnSpecsDlg(TFileMsgWin& window, std::string_view templateName)
    : TDlg(&window, templateName), window_(window) {
    for (int i = 0; i < kAreaFieldCount; ++i)
        edits_[i] = std::make_unique<TEdit>(this, kEditIds[i]);
    widthChosen_ = std::make_unique<TRadioButton>(this, kIdr1);
    xUnitChosen_ = std::make_unique<TRadioButton>(this, kIdr2);
    frame_ = std::make_unique<TCheckBox>(this, kIdx1);
    colour_ = std::make_unique<TCheckBox>(this, kIdx2);
}

void TPrnSpecsDlg::SetupWindow() {
    TDlg::SetupWindow();
    const PrintAreaSpec& area = window_.PrintArea;
    // The sign carries the choice. StorePrintArea gives the two measures opposite signs, so one
    // button ends up checked.
    widthChosen_->SetCheck(area.width >= 0 ? BF_CHECKED : BF_UNCHECKED);
    xUnitChosen_->SetCheck(area.xUnit >= 0 ? BF_CHECKED : BF_UNCHECKED);
    const PrintAreaTexts texts = FormatPrintArea(area);
    for (int i = 0; i < kAreaFieldCount; ++i)
        edits_[i]->SetText(texts[i]);
    frame_->SetCheck(area.drawFrame ? BF_CHECKED : BF_UNCHECKED);
    colour_->SetCheck(area.colourPrinter ? BF_CHECKED : BF_UNCHECKED);
}

// An error keeps the dialog open with the typed texts in place. Only the width button is read,
// since the x unit is taken as chosen whenever the width is not.
bool TPrnSpecsDlg::CanClose() {
    PrintAreaEntry entry;
    for (int i = 0; i < kAreaFieldCount; ++i)
        entry.texts[i] = edits_[i]->GetText();
    entry.widthChosen = widthChosen_->GetCheck() == BF_CHECKED;
    entry.drawFrame = frame_->GetCheck() == BF_CHECKED;
    entry.colourPrinter = colour_->GetCheck() == BF_CHECKED;
    const ErrorCode code = StorePrintArea(entry, window_.PrintArea);
    if (code != kErrNone) {
        window_.ShowError(code);
        return false;
    }
    return TDlg::CanClose();
}

void TFileMsgWin::CmPrintArea() {
    // CanClose stores into the window before the base class has agreed to close, so the copy must
    // be taken before the dialog runs.
    const PrintAreaSpec kept = PrintArea;
    if (TPrnSpecsDlg(*this, PrintAreaTemplateName(PrintAreaTemplate)).Execute() != IDOK) {
        PrintArea = kept;
        return;
    }
    if (PrintAreaMarksModified)
        Modified = true;
}
