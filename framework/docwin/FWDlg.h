#pragma once
// TFWDlg: the number-format dialog. Its template and the controls it binds follow the window's
// format mask: decimals (edit 211), field width (212), scientific notation (271), "*10^"
// (272), tabs or field width (radio buttons 252 and 251).
#include <memory>

#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"

class TFileMsgWin;

class TFWDlg : public TDlg {
public:
    explicit TFWDlg(TFileMsgWin& window);

    void SetupWindow() override;
    bool CanClose() override;

private:
    TFileMsgWin& window_;
    std::uint32_t mask_;
    std::unique_ptr<TEdit> decimals_;
    std::unique_ptr<TEdit> width_;
    std::unique_ptr<TCheckBox> scientific_;
    std::unique_ptr<TCheckBox> powerOfTen_;
    std::unique_ptr<TRadioButton> widthColumns_;
    std::unique_ptr<TRadioButton> tabColumns_;
};
