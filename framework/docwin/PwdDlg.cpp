/*
 * Edits the protection of a document window in place. CanClose checks the input first and then
 * writes flags, password and author texts into the window, while CmCancel clears the flags and
 * author texts. Cancelling therefore changes the document too, and CmPassword tells the two
 * outcomes apart by the flags.
 */
#include "framework/docwin/PwdDlg.h"

#include "framework/dialogs/InpDlg.h"
#include "framework/docwin/FileMsgWin.h"
#include "resources/Ids.h"

namespace {

// The fields take at most kPasswordTextMax characters.
constexpr UINT kFieldLimit = kPasswordTextMax + 1;

// The order must match the edits, whose ids run upwards from kIde3. The pointers lead into the
// block itself, so they serve for showing, storing and clearing.
std::array<std::string*, 4> AuthorTexts(PasswordBlock& block) {
    return {&block.author, &block.date, &block.eMail, &block.homepage};
}

} // namespace

TPwdDlg::TPwdDlg(TFileMsgWin& window) : TDlg(&window, "SETPW"), window_(window) {
    password_ = std::make_unique<TEdit>(this, kIde1, kFieldLimit);
    confirmation_ = std::make_unique<TEdit>(this, kIde2, kFieldLimit);
    for (int i = 0; i < kAuthorFields; ++i)
        authorEdits_[i] = std::make_unique<TEdit>(this, kIde3 + i, kFieldLimit);
    for (int i = 0; i < kBoxes; ++i)
        boxes_[i] = std::make_unique<TCheckBox>(this, kIdx1 + i);
}

void TPwdDlg::SetupWindow() {
    TDlg::SetupWindow();
    // The stored password is not shown and has to be typed anew, even to change only an author
    // text.
    password_->SetText("");
    confirmation_->SetText("");
    const auto texts = AuthorTexts(window_.Passwords);
    for (int i = 0; i < kAuthorFields; ++i)
        authorEdits_[i]->SetText(*texts[i]);
    for (int i = 0; i < kBoxes; ++i)
        boxes_[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
}

bool TPwdDlg::CanClose() {
    const std::string password = FieldText(*password_, kFieldLimit);
    const std::string confirmation = FieldText(*confirmation_, kFieldLimit);
    ErrorCode code = kErrNone;
    if (password.empty() || confirmation.empty()) {
        code = kErrNothingToDo;
    } else if (password != confirmation) {
        code = kErrNotIdentical;
        password_->SetText("");
        confirmation_->SetText("");
    }
    std::int16_t bits = 0;
    // Boxes 0 to 2 stand for bits 1, 2 and 4, so the first and third checked give 5.
    for (int i = 0; i < 3; ++i)
        if (boxes_[i]->GetCheck() == BF_CHECKED)
            bits |= static_cast<std::int16_t>(1 << i);
    // Takes precedence over a mismatch found above, although both password fields have been
    // emptied by then.
    if (bits == 0)
        code = kErrNothingToDo;
    if (code != kErrNone) {
        window_.ShowError(code);
        return false;
    }
    // Added after the test for 0, because this bit guards nothing and must not count as a
    // protection on its own.
    if (boxes_[3]->GetCheck() == BF_CHECKED)
        bits |= kShowAuthor;
    window_.ProtectionFlags = bits;
    window_.Passwords.password = password;
    const auto texts = AuthorTexts(window_.Passwords);
    for (int i = 0; i < kAuthorFields; ++i)
        *texts[i] = FieldText(*authorEdits_[i], kFieldLimit);
    return TDlg::CanClose();
}

void TPwdDlg::CmCancel() {
    window_.ProtectionFlags = 0;
    for (std::string* text : AuthorTexts(window_.Passwords))
        text->clear();
    TDlg::CmCancel();
}
