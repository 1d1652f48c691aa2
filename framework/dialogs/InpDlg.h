#pragma once
// One- and two-line input dialogs: prompts in labels 231 .. 233, caller-owned texts in edits
// 211 .. 213. A buffer of size n gives the field a limit of n - 1, so it takes at most n - 2
// characters. The texts go back only on OK.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"

class TInpDlg : public TDlg {
public:
    // On the template "ONEINPUT".
    TInpDlg(TWindow* parent, std::string_view caption, std::string_view prompt, std::string& buffer,
            int bufferSize);

    void SetupWindow() override;
    bool CanClose() override;

private:
    std::string caption_;
    std::string prompt_;
    std::string& buffer_;
    int limit_;
    std::unique_ptr<TEdit> edit_;
};

class TInp2Dlg : public TDlg {
public:
    // Usually on "TWOINPUT"; the third row exists only when buffer3 is given.
    TInp2Dlg(TWindow* parent, std::string_view caption, std::string_view templateName,
             std::string_view prompt1, std::string_view prompt2, std::string* buffer1,
             std::string* buffer2, int bufferSize, const char* prompt3 = nullptr,
             std::string* buffer3 = nullptr);

    void SetupWindow() override;
    bool CanClose() override;

private:
    static constexpr int kRows = 3;
    std::string caption_;
    std::array<std::string, kRows> prompts_;
    std::array<std::string*, kRows> buffers_;
    std::array<std::unique_ptr<TEdit>, kRows> edits_;
    int limit_;
};

// The text of a field with limit k as it goes back: at most k - 1 characters.
std::string FieldText(const TEdit& edit, int limit);
