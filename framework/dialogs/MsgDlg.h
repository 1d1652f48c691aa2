#pragma once
// TMsgDlg: the program's own question box on "OKMBOX", "YNMBOX" or "YNCMBOX". The text goes
// into label 231, the caption into the title bar. "Ja" ends with 6, "Nein" with 7, OK with 1,
// "Abbruch" and Escape with 2.
#include <string>
#include <string_view>

#include "framework/dialogs/Dlg.h"

class TMsgDlg : public TDlg {
public:
    TMsgDlg(TWindow* parent, std::string_view templateName, std::string_view caption,
            std::string_view text);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

private:
    void CmYes();
    void CmNo();

    std::string caption_;
    std::string text_;
};
