/*
 * Shows the notes of a graph document in a text window and reports to the owner: hiding the window
 * marks the owner modified, and the caption is built from the owner's file name.
 */
#include "framework/textwin/NoteWin.h"

#include "base/TextHelpers.h"
#include "framework/textwin/TextWindowText.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {} // namespace

TNoteWin::TNoteWin(TFileMsgWin& owner, const char* title, std::string_view fileName,
                   std::string_view text, int textFontSlot)
    : TTextWin(&owner, title, fileName, text, textFontSlot, "NOTEMENU"), Owner(owner) {}

void TNoteWin::HideWindow() {
    TTextWin::HideWindow();
    Owner.Modified = true;
}

void TNoteWin::ClearNotes() {
    TextBuffer.clear();
    ShowText();
    UpdateCaption();
}

void TNoteWin::SetNotes(std::string_view text) {
    TextBuffer = LimitWindowText(text);
    // ShowText also resets the modified state, so notes set from here do not count as an edit.
    ShowText();
}

void TNoteWin::UpdateCaption() {
    std::string caption;
    StrCat8(caption, LoadStringRes(kStrNotes), " [", FileNameOfPath(Owner.FileData.FileName), "]");
    TFrameWindow::SetCaption(caption);
}
