#pragma once
// TNoteWin: the text window that shows and edits the notes of a graph document.
#include <string_view>

#include "framework/textwin/TextWin.h"

class TNoteWin : public TTextWin {
public:
    // The owner is the graph window whose notes this window shows.
    TNoteWin(TFileMsgWin& owner, const char* title, std::string_view fileName,
             std::string_view text, int textFontSlot);

    // The notes belong to the graph document: closing never asks.
    bool CanClose() override { return true; }
    // "Schließen" hides the window and marks the owner's document modified.
    void HideWindow() override;

    void ClearNotes();
    // Shows the text (at most 64000 characters) as the notes.
    void SetNotes(std::string_view text);
    // Caption: "Notizen [" + the owner's document file name + "]".
    void UpdateCaption();

    TFileMsgWin& Owner;
};
