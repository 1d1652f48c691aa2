/*
 * Edits a text file in a rich edit control that fills the window. The text exists twice: in the
 * control, where the user types, and in TextBuffer, on which searching, printing, hyphen
 * replacement and saving work. TakeControlText copies the control into the buffer; ShowText copies
 * the buffer back and resets selection, scrolling and modified state. Code that changes the buffer
 * must therefore take the control's text first and show the result afterwards, through
 * ShowChangedText if unsaved edits are to stay marked.
 */
#include "framework/textwin/TextWin.h"

#include <algorithm>

#include "base/FileIO.h"
#include "base/Random.h"
#include "base/TextHelpers.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/textwin/TextPrintout.h"
#include "framework/textwin/TextWindowText.h"
#include "platform/Clipboard.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/Printer.h"
#include "platform/ResponseTable.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kHyphenEntryChars = 9;
constexpr int kFoundPlaceLine = 4; // a found place becomes the fourth visible line
constexpr std::size_t kTextPrintTitleMax = 31;

// An input dialog buffer that holds the given number of characters.
constexpr int InputBufferFor(std::size_t chars) {
    return static_cast<int>(chars) + 2;
}

} // namespace

TTextWin::TTextWin(TWindow* parent, const char* title, std::string_view fileName,
                   std::string_view text, int textFontSlot, const char* menuName)
    : TFontWin(parent, title), Title(title ? title : ""), TextFontSlot(textFontSlot),
      TextBuffer(LimitWindowText(text)) {
    // The random parts vary place and height, so several windows seldom cover one another exactly.
    // The height is at most 94 percent of half the screen width: 902 pixels for 960.
    const int y = CaptionHeight + ProgramRandom().Next() % 50;
    const int height = (75 + ProgramRandom().Next() % 20) * HalfScreenWidth / 100;
    SetWindowPlacement(Placement, ScreenWidth / 4, y, HalfScreenWidth, height, false);
    Attr.Style = WS_CAPTION | WS_THICKFRAME;
    Attr.AccelTable = menuName;
    AssignMenu(menuName);
    FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                             std::string(LoadStringRes(kStrTextFilter)), "TXT");
    FileData.FileName = std::string(fileName);
    // The size given here is provisional; EvSize fits the control to the client area.
    Edit = std::make_unique<TRichEdit>(this, kTextEditId, TextBuffer, 0, 0, 123, 123);
    SetClientWindow(Edit.get());
    PrintAreaTemplate = 0;
    PrintAreaMarksModified = false;
}

TTextWin::~TTextWin() = default;

void TTextWin::SetupWindow() {
    // Comes first, because the control must exist as a window before it can take font, limit and
    // text.
    TFontWin::SetupWindow();
    Edit->SetFont(Fonts.fonts[TextFontSlot]);
    Edit->LimitText(static_cast<UINT>(TextLimit));
    ShowText();
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    TFrameWindow::SetCaption(Title);
}

bool TTextWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TTextWin>;
    static const Table table{
        Table::Command(kCmTextCopy, &TTextWin::CmCopy, &TTextWin::CeSelection),
        Table::Command(kCmTextCut, &TTextWin::CmCut, &TTextWin::CeSelection),
        Table::Command(kCmTextPaste, &TTextWin::CmPaste, &TTextWin::CePaste),
        Table::Command(kCmTextSelectAll, &TTextWin::CmSelectAll),
        Table::Command(kCmTextFind, &TTextWin::CmFind),
        Table::Command(kCmTextFindNext, &TTextWin::CmFindNext, &TTextWin::CeFindNext),
        Table::Command(kCmTextFromStart, &TTextWin::CmFromStart),
        Table::Command(kCmTextFont, &TTextWin::CmFont),
        Table::Command(kCmLongHyphen, &TTextWin::CmHyphen),
        Table::Command(kCmTextPrint, &TTextWin::CmPrint),
        Table::Command(kCmPrinterSetup, &TTextWin::CmPrinterSetup),
        Table::Command(kCmTextHelp, &TTextWin::CmHelp),
    };
    return table.Find(*this, ev) || TFontWin::Find(ev);
}

void TTextWin::EvSize(UINT sizeType, const TSize& size) {
    TFontWin::EvSize(sizeType, size);
    // The control's border lies outside the client area.
    const TRect client = GetClientRect();
    // A client area of 400 x 300 gets a control of 402 x 302 at (-1, -1), one pixel over on each
    // side.
    Edit->MoveWindow(-1, -1, client.Width() + 2, client.Height() + 2);
}

bool TTextWin::CanClose() {
    return CanDiscard();
}

void TTextWin::CloseWindow(int) {
    // Closing just hides the window, so the object and its text live on.
    if (CanClose())
        HideWindow();
}

bool TTextWin::CanDiscard() {
    // The question is asked only when there is something to lose.
    return !IsTextModified() || QuerySave();
}

// ---- text and control ----

void TTextWin::ShowText() {
    Edit->SetText(TextBuffer);
    // After SetText, so that filling the control does not count as an edit.
    MarkTextSaved();
    Edit->ScrollLines(-Edit->GetFirstVisibleLine());
    Edit->SetSelection(0, 0);
    // Lets the next search include the very first character.
    FromStart = true;
}

void TTextWin::ShowChangedText(bool changed) {
    // Must be read before ShowText, which clears both sources of the modified state.
    const bool unsaved = IsTextModified() || changed;
    ShowText();
    pendingChange_ = unsaved;
}

void TTextWin::TakeControlText() {
    TextBuffer = LimitWindowText(Edit->GetText(), TextLimit);
}

bool TTextWin::IsTextModified() const {
    // pendingChange_ covers changes made by the program, which the control's own flag loses when
    // the text is set anew.
    return pendingChange_ || (Edit && Edit->IsModified());
}

void TTextWin::MarkTextSaved() {
    Edit->ClearModify();
    pendingChange_ = false;
}

void TTextWin::ApplyFont() {
    Edit->SetFont(Fonts.fonts[TextFontSlot]);
    TakeControlText();
    // Showing the text again moves the selection to the start, but unsaved edits stay marked.
    ShowChangedText(false);
}

bool TTextWin::FindText(std::string_view pattern) {
    if (pattern.empty())
        return false;
    // The user may have typed since the buffer was last filled.
    TakeControlText();
    int start = 0;
    int end = 0;
    Edit->GetSelection(start, end);
    // A repeated search starts one character after the selection's start, so a hit at 10 is
    // followed by a search from 11. Overlapping places are found too: "aa" in "aaa" at 0, then at
    // 1.
    const std::size_t from = static_cast<std::size_t>(std::max(start, 0)) + (FromStart ? 0 : 1);
    FromStart = false;
    const auto found = FindNoCase(TextBuffer, pattern, from);
    if (!found) {
        // After a miss the next search begins at the start of the text again.
        Edit->SetSelection(0, 0);
        FromStart = true;
        return false;
    }
    Edit->SetSelection(static_cast<int>(*found), static_cast<int>(*found + pattern.size()));
    ScrollSelectionToLine(kFoundPlaceLine);
    return true;
}

void TTextWin::ScrollSelectionToLine(int n) {
    if (Edit->GetNumLines() < n)
        return;
    int start = 0;
    int end = 0;
    Edit->GetSelection(start, end);
    const int line = Edit->GetLineFromPos(end);
    Edit->ScrollLines(line + 1 - Edit->GetFirstVisibleLine() - n);
}

// ---- files ----

void TTextWin::AddDocumentParts(DocumentParts& parts) {
    TFontWin::AddDocumentParts(parts);
    // Fills the buffer only; ReadDocument brings it into the control.
    parts.Add(TextDocument{}, [this](TextDocument&& read) { TextBuffer = std::move(read.text); });
}

ErrorCode TTextWin::ReadBody(DocumentParts& parts) {
    if (!FileIsReadable(FileData.FileName))
        return kErrCannotOpen;
    const auto bytes = ReadFileBytes(PathFromText(FileData.FileName), kTextWindowLimit);
    if (!bytes)
        return kErrCannotOpen;
    // Goes into the document part, not into TextBuffer, so the error returns above leave the
    // window's text alone.
    parts.Get<TextDocument>().text = LimitWindowText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return kErrNone;
}

ErrorCode TTextWin::ReadDocument() {
    const ErrorCode code = ReadWholeDocument();
    // On failure the last document name and the shown text stay as they were.
    if (code != kErrNone)
        return code;
    LastDocumentName = FileData.FileName;
    ShowText();
    Named = true;
    return kErrNone;
}

bool TTextWin::WriteBody() {
    TakeControlText();
    const std::vector<unsigned char> bytes = TextFileBytes(TextBuffer);
    // When writing fails, the text remains marked as unsaved.
    if (!WriteFileReplacing(PathFromText(FileData.FileName), bytes))
        return false;
    MarkTextSaved();
    return true;
}

// ---- commands ----

void TTextWin::CeSelection(TCommandEnabler& ce) {
    int start = 0;
    int end = 0;
    Edit->GetSelection(start, end);
    ce.Enable(start != end);
}

void TTextWin::CePaste(TCommandEnabler& ce) {
    ce.Enable(TClipboard::IsClipboardFormatAvailable(CF_TEXT));
}

void TTextWin::CmCopy() {
    Edit->Copy();
}

void TTextWin::CmCut() {
    Edit->Cut();
    // Brings the buffer back in step with the control.
    TakeControlText();
}

void TTextWin::CmPaste() {
    Edit->Paste();
    TakeControlText();
}

void TTextWin::CmSelectAll() {
    // For an edit control, 0 to -1 means the whole text.
    Edit->SetSelection(0, -1);
}

void TTextWin::CmFind() {
    // A copy, so that Cancel keeps the previous search text.
    std::string entry = SearchText;
    TInpDlg dialog(this, LoadStringRes(kStrInputCaption), LoadStringRes(kStrSearchPrompt), entry,
                   InputBufferFor(kSearchTextMax));
    if (dialog.Execute() != IDOK)
        return;
    SearchText = entry.substr(0, kSearchTextMax);
    if (SearchText.empty())
        ShowError(kErrNothingToDo);
    else if (!FindText(SearchText))
        ShowError(kErrNotFound);
}

void TTextWin::CmFindNext() {
    if (!FindText(SearchText))
        ShowError(kErrNotFound);
}

void TTextWin::CmFromStart() {
    Edit->ScrollLines(-Edit->GetFirstVisibleLine());
    Edit->SetSelection(0, 0);
    FromStart = true;
}

void TTextWin::CmFont() {
    if (ChooseFontSlot(TextFontSlot))
        ApplyFont();
}

void TTextWin::CmHyphen() {
    std::string entry = "150";
    TInpDlg dialog(this, LoadStringRes(kStrHyphenCaption), LoadStringRes(kStrHyphenPrompt), entry,
                   InputBufferFor(kHyphenEntryChars));
    if (dialog.Execute() != IDOK)
        return;
    TakeControlText();
    // Kept for comparison: a replacement that changes nothing must not mark the text as modified.
    const std::string before = TextBuffer;
    if (const ErrorCode code = ReplaceHyphensByCode(TextBuffer, entry); code != kErrNone) {
        ShowError(code);
        // The control has not been touched at this point and still shows the user's text.
        return;
    }
    ShowChangedText(TextBuffer != before);
}

void TTextWin::CmPrint() {
    // Prints what the control shows now, including unsaved edits.
    TakeControlText();
    const std::string title = FileNameOfPath(FileData.FileName).substr(0, kTextPrintTitleMax);
    TTextout printout(title, TextBuffer, Fonts.fonts[TextFontSlot],
                      static_cast<int>(Fonts.sizes[TextFontSlot]), PrintArea.leftMargin,
                      PrintArea.topMargin);
    printout.SetDocumentPath(FileData.FileName);
    // Created on first use and then shared by printing and printer setup.
    if (!printer_)
        printer_ = std::make_unique<TPrinter>();
    printer_->Print(this, printout, false);
}

void TTextWin::CmPrinterSetup() {
    if (!printer_)
        printer_ = std::make_unique<TPrinter>();
    printer_->Setup(this);
}

void TTextWin::CmHelp() {
    std::string text;
    // Joins four consecutive string resources; the test on id avoids a line break before the
    // first.
    for (int id = kStrSearchHelpFirst; id < kStrSearchHelpFirst + 4; ++id)
        StrCat8(text, id > kStrSearchHelpFirst ? "\r\n" : "", LoadStringRes(id));
    ::MessageBox(GetHandle(), text, LoadStringRes(kStrSearchHelpCaption), MB_OK);
}
