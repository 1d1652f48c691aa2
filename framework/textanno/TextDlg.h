#pragma once
// TTextDlg: the modal dialog on a free text ("NEWTEXT") or a term text ("NEWTEXT1"): the text
// or the terms with their decimals and what is shown of them, the anchor, the opaque box, a
// replacement for "-", the rotation angle in degrees and the font. It edits working copies;
// the window's edit flow decides what becomes of them.
#include <string_view>

#include "framework/dialogs/Dlg.h"

class TZEBWint;
struct TermRecord;
struct TextRecord;

class TTextDlg : public TDlg {
public:
    TTextDlg(TZEBWint& window, std::string_view templateName, TextRecord& record,
             TermRecord* terms);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Takes the entries into the working copies; false (the dialog stays open) for an anchor
    // line that is not chosen, decimals outside 0..15 or a term that does not parse.
    bool CanClose() override;

    // The font dialog on the text's font, point size and colour.
    void CmFont();
    // Empties the term text and closes: the edit flow deletes it.
    void CmDelete();

private:
    // The anchor the radio buttons and the anchor list choose; false when "Andere" has no line
    // to take.
    bool ReadAnchor();
    // The terms, their flags and decimals; false after an error was shown.
    bool ReadTerms();
    void ShowTerms();

    TZEBWint& window_;
    TextRecord& record_;
    TermRecord* terms_;
};
