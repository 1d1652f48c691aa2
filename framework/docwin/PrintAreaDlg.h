#pragma once
// TPrnSpecsDlg: the print-area dialog "PRNSPX0", "PRNSPX1" or "PRNSPX2". It shows the print
// area of its window in centimetres and stores it back in inches when the values are within
// their limits.
#include <array>
#include <memory>
#include <string_view>

#include "framework/dialogs/Dlg.h"
#include "framework/docwin/PrintArea.h"
#include "platform/Controls.h"

class TFileMsgWin;

class TPrnSpecsDlg : public TDlg {
public:
    TPrnSpecsDlg(TFileMsgWin& window, std::string_view templateName);

    void SetupWindow() override;
    bool CanClose() override;

private:
    TFileMsgWin& window_;
    std::array<std::unique_ptr<TEdit>, kAreaFieldCount> edits_; // by PrintAreaField
    std::unique_ptr<TRadioButton> widthChosen_;
    std::unique_ptr<TRadioButton> xUnitChosen_;
    std::unique_ptr<TCheckBox> frame_;
    std::unique_ptr<TCheckBox> colour_;
};
