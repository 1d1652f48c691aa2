#pragma once
// TPwdDlg: the password dialog "SETPW" of a document window. "Setzen" checks the password and
// its confirmation and stores protection bits, password and author texts; "Löschen" (and
// Escape) removes the protection.
#include <array>
#include <memory>

#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"

class TFileMsgWin;

class TPwdDlg : public TDlg {
public:
    explicit TPwdDlg(TFileMsgWin& window);

    void SetupWindow() override;
    bool CanClose() override;
    void CmCancel() override;

private:
    static constexpr int kBoxes = 4;
    static constexpr int kAuthorFields = 4;

    TFileMsgWin& window_;
    std::unique_ptr<TEdit> password_;
    std::unique_ptr<TEdit> confirmation_;
    std::array<std::unique_ptr<TEdit>, kAuthorFields> authorEdits_;
    std::array<std::unique_ptr<TCheckBox>, kBoxes> boxes_;
};
