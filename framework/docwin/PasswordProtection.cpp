// The password protection of TFileMsgWin: the access check, the password and author commands
// and the password block in documents.
#include "base/TextHelpers.h"
#include "framework/dialogs/GenDlg.h"
#include "framework/docwin/FileMsgWin.h"
#include "framework/docwin/PwdDlg.h"
#include "platform/Dialog.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// The password question's field takes at most kPasswordTextMax characters.
constexpr int kAskPasswordCapacity = kPasswordTextMax + 1;

} // namespace

// Asks only when the flags share a bit with the mask. One right answer sets Unlocked, and later
// checks then pass without a question. Cancelling refuses silently, while a wrong password shows
// an error.
bool TFileMsgWin::CheckAccess(int mask) {
    if (Unlocked || ProtectionFlags < 1 || (ProtectionFlags & mask) == 0)
        return true;
    std::string typed;
    if (TGenDlg(this, "ASKPW", kAskPasswordCapacity, &typed).Execute() != IDOK)
        return false;
    if (!typed.empty() && typed == Passwords.password) {
        Unlocked = true;
        return true;
    }
    ShowError(kErrNotAuthorised);
    return false;
}

// The dialog's result is not needed: TPwdDlg writes the flags itself and leaves them at 0 on
// cancel. Unlocked is set so that whoever has just chosen a password is not asked for it.
void TFileMsgWin::CmPassword() {
    if (!CheckAccess(kProtectionChangeMask))
        return;
    TPwdDlg(*this).Execute();
    ShowError(ProtectionFlags == 0 ? kErrNoAccess : kErrProtected);
    Unlocked = true;
    Modified = true;
    SetCaption(false);
}

void TFileMsgWin::CmAuthor() {
    std::string text;
    StrCat8(text, Passwords.author, "\r\n", Passwords.date, "\r\n", Passwords.eMail, "\r\n",
            Passwords.homepage);
    ::MessageBox(GetHandle(), text, LoadStringRes(kStrAuthor), MB_OK);
}

void TFileMsgWin::ClearPassword() {
    Passwords.Clear();
    ProtectionFlags = 0;
}

bool TFileMsgWin::WritePasswordBlock() {
    return ::WritePasswordBlock(DocFile.Out(), Passwords);
}

bool TFileMsgWin::ReadPasswordBlock(FileDocument& into) {
    // The flags of `into` must be set before this call, as they decide whether a block is read at
    // all.
    if (into.ProtectionFlags > 0 && !::ReadPasswordBlock(DocFile.In(), into.Passwords))
        return false;
    // CheckAccess never accepts an empty password, so flags without one would lock the document
    // for good.
    if (into.Passwords.password.empty())
        into.ProtectionFlags = 0;
    into.Unlocked = into.ProtectionFlags < 1;
    return true;
}
