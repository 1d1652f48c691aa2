/*
 * Drives a QPlainTextEdit for a program that counts a line break as two characters (CR LF) where
 * the toolkit holds one. Positions and texts are therefore converted on their way in and out,
 * against the text as it stands at that moment. The methods that need the widget fetch it anew and
 * do nothing, or return zero or empty, when there is none. The length limit is only stored by
 * LimitText; Paste applies it afterwards through EnforceLimit.
 */
#include "platform/RichEdit.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <algorithm>

#include "platform/detail/ControlImpl.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/Text.h"

using namespace detail;

namespace {

// Positions in the program's text (CR LF) and in the toolkit's (LF).
int ToToolkitPos(const QString& text, int pos) {
    // In "a\nb" program position 3 gives 2, the place before b. Position 2, between CR and LF,
    // also gives 2, and a position past the end gives the text's length.
    int program = 0;
    int i = 0;
    for (; i < text.size() && program < pos; ++i)
        program += text[i] == '\n' ? 2 : 1;
    return i;
}

// The way back: in "a\nb" toolkit position 2 gives 3. Positions past the end count as the end.
int ToProgramPos(const QString& text, int pos) {
    int program = 0;
    for (int i = 0; i < std::min<int>(pos, static_cast<int>(text.size())); ++i)
        program += text[i] == '\n' ? 2 : 1;
    return program;
}

// Room after the last character of each cell of a line, a digit wide, as spacing of that
// character.
class CellGaps : public QSyntaxHighlighter {
public:
    CellGaps(QTextDocument* document, int cellChars)
        : QSyntaxHighlighter(document), cellChars_(cellChars) {}

    void SetCellChars(int cellChars) {
        if (cellChars == cellChars_)
            return;
        cellChars_ = cellChars;
        rehighlight();
    }

protected:
    // The spacing is a display format only, so the document's text stays as it was.
    void highlightBlock(const QString& text) override {
        QTextCharFormat gap;
        gap.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        gap.setFontLetterSpacing(QFontMetricsF(document()->defaultFont()).horizontalAdvance('0'));
        // The last character of a block gets no gap, as no cell follows it.
        for (int i = 0; i + 1 < text.size(); ++i) {
            // With 4 characters to a cell, "abcdefgh" gets a gap after d alone. With 0 or less,
            // only characters before a tab get one.
            const bool cellEnds = cellChars_ > 0 && (i + 1) % cellChars_ == 0;
            if (text[i] != '\t' && (text[i + 1] == '\t' || cellEnds))
                setFormat(i, 1, gap);
        }
    }

private:
    int cellChars_;
};

} // namespace

TRichEdit::TRichEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h)
    : TControl(parent, id, text, x, y, w, h) {
    Attr.Style |= ES_MULTILINE | WS_VSCROLL | WS_HSCROLL;
}

// A limit of 0 means no limit. Text already in the control is not cut here.
void TRichEdit::LimitText(UINT maxChars) {
    limit_ = maxChars;
}

void TRichEdit::EnforceLimit() {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e || limit_ == 0)
        return;
    QString text = e->toPlainText();
    // The limit counts program characters: "ab\ncd" has 6, and a limit of 4 leaves "ab\n".
    if (ToProgramPos(text, static_cast<int>(text.size())) <= static_cast<int>(limit_))
        return;
    // The edit's signals are held back until the return, so the trimming is not announced as a
    // change of its own.
    QSignalBlocker block(e);
    QTextCursor c(e->document());
    c.setPosition(ToToolkitPos(text, static_cast<int>(limit_)));
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

bool TRichEdit::IsModified() const {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    return e && e->document()->isModified();
}

void TRichEdit::ClearModify() {
    if (auto* e = WidgetAs<QPlainTextEdit>(*this))
        e->document()->setModified(false);
}

// A negative end means the end of the text, so 0 and -1 select everything; a negative start counts
// as 0. The caret lands at end, even when that lies before start.
void TRichEdit::SetSelection(int start, int end) {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e)
        return;
    QString text = e->toPlainText();
    int n = static_cast<int>(text.size());
    QTextCursor c = e->textCursor();
    c.setPosition(std::clamp(ToToolkitPos(text, std::max(start, 0)), 0, n));
    c.setPosition(end < 0 ? n : std::clamp(ToToolkitPos(text, end), 0, n), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

void TRichEdit::GetSelection(int& start, int& end) const {
    start = end = 0;
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e)
        return;
    QString text = e->toPlainText();
    // The toolkit gives the smaller position as the start, so the direction of the selection is
    // lost.
    start = ToProgramPos(text, e->textCursor().selectionStart());
    end = ToProgramPos(text, e->textCursor().selectionEnd());
}

std::string TRichEdit::GetSelectedText() const {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e)
        return {};
    QString s = e->textCursor().selectedText();
    // Qt separates the lines of selected text with U+2029, which has to become a line feed before
    // the line ends are converted.
    s.replace(QChar(0x2029), '\n');
    return FromToolkitLines(s);
}

void TRichEdit::ReplaceSelection(std::string_view text) {
    if (auto* e = WidgetAs<QPlainTextEdit>(*this))
        e->textCursor().insertText(ToToolkitLines(text));
}

void TRichEdit::Copy() {
    if (auto* e = WidgetAs<QPlainTextEdit>(*this))
        e->copy();
}

void TRichEdit::Cut() {
    if (auto* e = WidgetAs<QPlainTextEdit>(*this))
        e->cut();
}

// Trimming follows the paste and cuts the end of the whole text: with a limit of 4, pasting X
// before "abcd" leaves "Xabc".
void TRichEdit::Paste() {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e)
        return;
    e->paste();
    EnforceLimit();
}

// Counts paragraphs, not wrapped rows; an empty document has 1.
int TRichEdit::GetNumLines() const {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    return e ? e->document()->blockCount() : 0;
}

// QPlainTextEdit scrolls by lines rather than pixels, so the bar's value serves as a line number,
// from 0.
int TRichEdit::GetFirstVisibleLine() const {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    return e ? e->verticalScrollBar()->value() : 0;
}

int TRichEdit::GetLineFromPos(int pos) const {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e)
        return 0;
    QString text = e->toPlainText();
    return e->document()->findBlock(ToToolkitPos(text, pos)).blockNumber();
}

// Negative counts scroll up; the scroll bar holds the value within its range.
void TRichEdit::ScrollLines(int lines) {
    if (auto* e = WidgetAs<QPlainTextEdit>(*this))
        e->verticalScrollBar()->setValue(e->verticalScrollBar()->value() + lines);
}

void TRichEdit::ShowCellGaps(int cellChars) {
    auto* e = WidgetAs<QPlainTextEdit>(*this);
    if (!e)
        return;
    // Later calls change the highlighter already on the document instead of stacking a second one.
    auto* gaps = e->document()->findChild<CellGaps*>(QString(), Qt::FindDirectChildrenOnly);
    if (gaps)
        gaps->SetCellChars(cellChars);
    else
        new CellGaps(e->document(), cellChars); // the document owns it
}

void detail::ApplyLineWrap(QWidget* richEdit, std::uint32_t style) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(richEdit))
        e->setLineWrapMode((style & ES_AUTOHSCROLL) != 0 ? QPlainTextEdit::NoWrap
                                                         : QPlainTextEdit::WidgetWidth);
}

void TRichEdit::SetLineWrap(bool wrap) {
    // The style is changed first because ApplyLineWrap takes the wrap mode from it: ES_AUTOHSCROLL
    // set means no wrapping.
    Attr.Style = wrap ? Attr.Style & ~ES_AUTOHSCROLL : Attr.Style | ES_AUTOHSCROLL;
    ApplyLineWrap(Impl().client.data(), Attr.Style);
}

void TRichEdit::SetFont(const LOGFONT& font) {
    if (auto* e = WidgetAs<QPlainTextEdit>(*this))
        e->setFont(MakeQFont(font, 96));
}
