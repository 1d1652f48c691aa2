/*
 * Asks for up to three lines of text and puts the answers into the caller's strings, which are
 * held by reference or pointer and must outlive the dialog. Each constructor turns the buffer size
 * into a limit one smaller, used both for the edit control and for FieldText when the close check
 * copies the text back.
 */
#include "framework/dialogs/InpDlg.h"

#include "resources/Ids.h"

std::string FieldText(const TEdit& edit, int limit) {
    // A limit of 1 or less keeps nothing; the test also stops a negative limit from becoming a
    // huge size_t.
    const std::size_t keep = limit > 1 ? static_cast<std::size_t>(limit - 1) : 0;
    return edit.GetText().substr(0, keep);
}

TInpDlg::TInpDlg(TWindow* parent, std::string_view caption, std::string_view prompt,
                 std::string& buffer, int bufferSize)
    : TDlg(parent, "ONEINPUT"), caption_(caption), prompt_(prompt), buffer_(buffer),
      limit_(bufferSize - 1) {
    edit_ = std::make_unique<TEdit>(this, kIde1, static_cast<UINT>(limit_));
}

void TInpDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(caption_);
    SetDlgItemText(kIdt1, prompt_);
    edit_->SetText(buffer_);
}

bool TInpDlg::CanClose() {
    // A buffer size of 50 gives limit_ 49, of which FieldText keeps 48 characters.
    buffer_ = FieldText(*edit_, limit_);
    return TDlg::CanClose();
}

// A null prompt3 becomes an empty string, since std::string must not be built from a null pointer.
TInp2Dlg::TInp2Dlg(TWindow* parent, std::string_view caption, std::string_view templateName,
                   std::string_view prompt1, std::string_view prompt2, std::string* buffer1,
                   std::string* buffer2, int bufferSize, const char* prompt3, std::string* buffer3)
    : TDlg(parent, templateName),
      caption_(caption), prompts_{std::string(prompt1), std::string(prompt2),
                                  prompt3 ? std::string(prompt3) : std::string()},
      buffers_{buffer1, buffer2, buffer3}, limit_(bufferSize - 1) {
    for (int i = 0; i < kRows; ++i)
        if (buffers_[i])
            edits_[i] = std::make_unique<TEdit>(this, kIde1 + i, static_cast<UINT>(limit_));
}

void TInp2Dlg::SetupWindow() {
    TDlg::SetupWindow();
    SetCaption(caption_);
    for (int i = 0; i < kRows; ++i) {
        // A row without a buffer has no edit object, and its label keeps the template's text.
        if (!edits_[i])
            continue;
        SetDlgItemText(kIdt1 + i, prompts_[i]);
        edits_[i]->SetText(*buffers_[i]);
    }
}

bool TInp2Dlg::CanClose() {
    for (int i = 0; i < kRows; ++i)
        if (edits_[i])
            *buffers_[i] = FieldText(*edits_[i], limit_);
    return TDlg::CanClose();
}
