#pragma once
// Generic field dialogs: edit fields 211 .. 217 bound to caller-owned texts, and in
// TGenBoolDlg two check boxes 271 and 272 bound to caller-owned flags. The texts and flags go
// back to the caller only when the dialog closes through its close check (OK).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"

inline constexpr int kGenDlgFields = 7;

class TGenDlg : public TDlg {
public:
    // capacity k: each field takes at most k - 1 characters, and at most k - 1 go back. buffer1
    // must be given; a null buffer leaves its field unbound.
    TGenDlg(TWindow* parent, std::string_view templateName, int capacity, std::string* buffer1,
            std::string* buffer2 = nullptr, std::string* buffer3 = nullptr,
            std::string* buffer4 = nullptr, std::string* buffer5 = nullptr,
            std::string* buffer6 = nullptr, std::string* buffer7 = nullptr);

    void SetupWindow() override;
    bool CanClose() override;

private:
    std::array<std::string*, kGenDlgFields> buffers_;
    std::array<std::unique_ptr<TEdit>, kGenDlgFields> edits_;
    int capacity_;
};

class TGenBoolDlg : public TGenDlg {
public:
    TGenBoolDlg(TWindow* parent, std::string_view templateName, bool* flag1, bool* flag2,
                int capacity, std::string* buffer1, std::string* buffer2 = nullptr,
                std::string* buffer3 = nullptr, std::string* buffer4 = nullptr,
                std::string* buffer5 = nullptr, std::string* buffer6 = nullptr);

    void SetupWindow() override;
    bool CanClose() override;

private:
    std::array<bool*, 2> flags_;
    std::array<std::unique_ptr<TCheckBox>, 2> boxes_;
};
