#pragma once
// The rich edit control of the text windows: plain text with the program's CR LF line ends.
// Positions count characters of GetText (a line end counts two).
#include "platform/Controls.h"
#include "platform/LogFont.h"

class TRichEdit : public TControl {
public:
    TRichEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h);
    int ControlKind() const override { return static_cast<int>(TControlKind::RichEdit); }

    void LimitText(UINT maxChars);
    bool IsModified() const;
    void ClearModify();
    void SetSelection(int start, int end); // end -1: to the end
    void GetSelection(int& start, int& end) const;
    std::string GetSelectedText() const;
    void ReplaceSelection(std::string_view text);
    void Copy();
    void Cut();
    void Paste();
    int GetNumLines() const;
    int GetFirstVisibleLine() const;
    int GetLineFromPos(int pos) const;
    // Scrolls by whole lines (positive: down).
    void ScrollLines(int lines);
    void SetFont(const LOGFONT& font);
    // Cuts what was typed or pasted beyond the limit.
    void EnforceLimit();
    // Keeps the cells of a table apart on the screen: a digit's width of room after every
    // `cellChars` characters of a line (none for 0) and before every tab. The text stays as it
    // is, also for copying and saving.
    void ShowCellGaps(int cellChars);
    // A line wider than the control wraps at its width (the default); without wrapping a line
    // stays one line and a horizontal scroll bar shows the rest.
    void SetLineWrap(bool wrap);

private:
    UINT limit_ = 0;
};
