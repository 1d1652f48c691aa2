#pragma once
// TTextWin: a document window whose client area is one rich edit control with up to 64000
// characters of plain text: the help windows, the text-output windows and the notes window.
// It reads and writes plain text files, searches without regard to case, replaces hyphens,
// changes its font and prints page by page.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "framework/docwin/FontWin.h"
#include "framework/textwin/TextWindowText.h"
#include "resources/Ids.h"

class TPrinter;
class TRichEdit;

inline constexpr int kTextEditId = 30;

inline constexpr std::size_t kSearchTextMax = 255;

// A text window's part of a document: its text.
struct TextDocument {
    std::string text;
};

class TTextWin : public TFontWin {
public:
    TTextWin(TWindow* parent, const char* title, std::string_view fileName, std::string_view text,
             int textFontSlot, const char* menuName = "TEXTMENU");
    ~TTextWin() override;

    // Makes the text font again from the text font slot and shows the text with it.
    virtual void ApplyFont();
    // Puts the text buffer into the control: unmodified, caret at the start.
    virtual void ShowText();

    void SetupWindow() override;
    bool CanClose() override;
    // A text window belongs to the window that shows it and shows it again: a close request
    // (the title bar's close button, Alt+F4) hides it as "Schließen" does, once CanClose agrees.
    void CloseWindow(int retVal = 0) override;
    // Typed text that was not saved is asked about before another file replaces it.
    bool CanDiscard() override;
    bool Find(TEventInfo& ev) override;
    void EvSize(UINT sizeType, const TSize& size) override;
    void AddDocumentParts(DocumentParts& parts) override;
    ErrorCode ReadBody(DocumentParts& parts) override;
    ErrorCode ReadDocument() override;
    bool WriteBody() override;
    bool CanSave() override { return Edit && IsTextModified(); }
    bool CanSaveAs() override { return Edit != nullptr; }

    // Finds the pattern from the selection start (or one after it) without regard to case and
    // selects it; false, with the caret back at the start, when it is not there.
    bool FindText(std::string_view pattern);
    // Scrolls so that the line of the selection's end is the n-th visible line.
    void ScrollSelectionToLine(int n);
    // The control's text into the text buffer (at most TextLimit characters).
    void TakeControlText();
    // Typed changes, or changes made through commands that rewrote the control.
    bool IsTextModified() const;
    // The text counts as saved.
    void MarkTextSaved();

    // ---- commands ----
    void CmCopy();
    void CmCut();
    void CmPaste();
    void CmSelectAll();
    void CmFind();
    void CmFindNext();
    void CmFromStart();
    void CmFont();
    void CmHyphen();
    void CmPrint();
    void CmPrinterSetup();
    void CmHelp();
    void CeSelection(TCommandEnabler& ce);
    void CePaste(TCommandEnabler& ce);
    void CeFindNext(TCommandEnabler& ce) { ce.Enable(!SearchText.empty()); }

    // ---- fields ----
    std::string SearchText;
    std::string Title;
    std::unique_ptr<TRichEdit> Edit;
    int TextFontSlot;
    std::string TextBuffer;
    // Most characters the control and the buffer hold; 0 for a window that lists data of any
    // length (it must be set before the window is created).
    std::size_t TextLimit = kTextWindowLimit;
    bool FromStart = true;

private:
    // ShowText after a command changed the text: the change still counts as unsaved.
    void ShowChangedText(bool changed);

    bool pendingChange_ = false;
    std::unique_ptr<TPrinter> printer_;
};
