/*
 * Runs the open, save and close flows of a document window, with its captions and message boxes.
 * Opening leads through ReadDocumentAt to the virtual ReadDocument; a reader that uses
 * ReadWholeDocument fills separate parts, which replace the window's values only on success.
 * Saving leads through SaveAs, which asks for a name if there is none and then calls WriteBody.
 * The flows share FileData.FileName, which the file dialogs and readers work on directly, so each
 * flow remembers the old path and puts it back on failure.
 */
#include "framework/docwin/FileMsgWin.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "base/ScopedValue.h"
#include "base/TextHelpers.h"
#include "framework/dialogs/MsgDlg.h"
#include "framework/dialogs/ScreenMetrics.h"
#include "framework/docwin/MessageTexts.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr const char* kDefaultErrorCaption = "hmm ...";
constexpr int kSavingPause = 500;

// The caption says that the document is being saved while the scope lives and names the
// document again when it ends, however the save ends.
class SavingCaption {
public:
    explicit SavingCaption(TFileMsgWin& w) : w_(w) { w_.SetCaption(true); }
    ~SavingCaption() { w_.SetCaption(false); }
    SavingCaption(const SavingCaption&) = delete;
    SavingCaption& operator=(const SavingCaption&) = delete;

private:
    TFileMsgWin& w_;
};

} // namespace

// HalfScreenWidth is computed from ScreenWidth, which works because the class declares ScreenWidth
// first: members are initialised in declaration order, not in the order of this list.
TFileMsgWin::TFileMsgWin(TWindow* parent, const char* title)
    : TFrameWindow(parent, title), ParentWindow(parent), ScreenWidth(CurrentScreenMetrics().width),
      ScreenHeight(CurrentScreenMetrics().height), HalfScreenWidth(ScreenWidth / 2),
      CaptionHeight(CurrentScreenMetrics().menuAndCaptionHeight), InitialName(title ? title : "") {
    const int y = CaptionHeight + ProgramRandom().Next() % 30;
    const int x = ProgramRandom().Next() % 80;
    SetWindowPlacement(Placement, x, y, HalfScreenWidth, HalfScreenWidth, false);
    FileData.FileName = InitialName;
    ClearPassword();
}

TFileMsgWin::~TFileMsgWin() = default;

void TFileMsgWin::SetupWindow() {
    TFrameWindow::SetupWindow();
    IconName = std::string(LoadStringRes(kStrIconName));
    SetIconResource(IconName);
}

void TFileMsgWin::CleanupWindow() {
    DocFile.Close();
    ClearPassword();
    if (ParentWindow && ParentWindow->GetHandle())
        ParentWindow->SetFocus();
    TFrameWindow::CleanupWindow();
}

bool TFileMsgWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TFileMsgWin>;
    // Built once, on the first call, and shared by all windows of the class; the entries are
    // member pointers that are applied to the window passed to Find.
    static const Table table{
        Table::Command(kCmOpen, &TFileMsgWin::CmOpen),
        Table::Command(kCmSave, &TFileMsgWin::CmSave, &TFileMsgWin::CeSave),
        Table::Command(kCmSaveAs, &TFileMsgWin::CmSaveAs, &TFileMsgWin::CeSaveAs),
        Table::Command(kCmClose, &TFileMsgWin::CmClose),
        Table::Command(kCmCloseQuery, &TFileMsgWin::CmCloseQuery),
        Table::Command(kCmPrintArea, &TFileMsgWin::CmPrintArea),
        Table::Command(kCmPassword, &TFileMsgWin::CmPassword),
        Table::Command(kCmAuthor, &TFileMsgWin::CmAuthor, &TFileMsgWin::CeAuthor),
    };
    return table.Find(*this, ev) || TFrameWindow::Find(ev);
}

// ---- captions ----

void TFileMsgWin::SetCaption(bool saving) {
    if (TRun::HoldsCaption(*this))
        return;
    const std::string name = FileNameOfPath(FileData.FileName);
    std::string caption;
    if (saving)
        StrCat8(caption, LoadStringRes(kStrSaveChangesUnder), " ", name);
    else
        StrCat8(caption, name, ProtectionFlags != 0 ? "+" : "");
    TFrameWindow::SetCaption(caption);
}

void TFileMsgWin::SetProgressCaption(int state) {
    if (TRun::HoldsCaption(*this))
        return;
    TFrameWindow::SetCaption(LoadStringRes(kStrProgressBase + state));
}

void TFileMsgWin::ShowProgress(TRun& run, int state) {
    run.ShowCaption(LoadStringRes(kStrProgressBase + state));
}

// ---- open ----

void TFileMsgWin::AddDocumentParts(DocumentParts& parts) {
    // Viewing the window as its FileDocument base limits the part to that struct; the file name
    // and the Modified flag are not in it and have to be handled by the flows.
    FileDocument& own = *this;
    parts.AddReplacing(own, own);
}

ErrorCode TFileMsgWin::ReadWholeDocument() {
    DocumentParts parts;
    AddDocumentParts(parts);
    const ErrorCode code = ReadBody(parts);
    DocFile.Close();
    // Leaving here drops the parts uncommitted, so the window keeps its old values. The file is
    // already closed on both ways out.
    if (code > 0)
        return code;
    parts.Commit();
    return kErrNone;
}

ErrorCode TFileMsgWin::ReadDocumentAt(const std::string& path) {
    const std::string current = FileData.FileName;
    // ReadDocument takes its path from FileData, so the new path has to be in place before the
    // call. After a successful read it simply stays and becomes the document's path.
    FileData.FileName = path;
    const ErrorCode code = ReadDocument();
    DocFile.Close();
    if (code > 0)
        FileData.FileName = current;
    return code;
}

void TFileMsgWin::OpenFile() {
    if (!CanDiscard())
        return;
    // Taken only after CanDiscard, because a save made there may have given the document a new
    // path.
    const std::string remembered = FileData.FileName;
    if (TFileOpenDialog(this, FileData).Execute() != IDOK) {
        FileData.FileName = remembered;
        return;
    }
    const std::string chosen = FileData.FileName;
    // The dialog has left the chosen path in FileData. The old one goes back first, so that
    // ReadDocumentAt remembers the path of the current document, not the chosen one, as the path
    // to restore after a failure.
    FileData.FileName = remembered;
    const ErrorCode code = ReadDocumentAt(chosen);
    if (code > 0) {
        ShowError(code);
        SetCaption(false);
    }
}

ErrorCode TFileMsgWin::OpenStartFile() {
    if (!StartFileName.empty() && ReadDocumentAt(StartFileName) == kErrNone)
        return kErrNone;
    if (OpenLast && !LastDocumentName.empty() && ReadDocumentAt(LastDocumentName) == kErrNone)
        return kErrNone;
    return kErrCannotOpen;
}

ErrorCode TFileMsgWin::OpenStartDocument() {
    const ErrorCode code = OpenStartFile();
    ReportUnreadStartFile();
    return code;
}

void TFileMsgWin::ReportUnreadStartFile() {
    // ReadDocumentAt keeps a path only after a successful read. A different path here therefore
    // means that the start file was not read, even if the last document was opened in its place.
    if (!StartFileName.empty() && FileData.FileName != StartFileName)
        ::MessageBox(GetHandle(), ErrorText(kErrCannotOpen) + "\n" + StartFileName,
                     kDefaultErrorCaption, MB_OK);
}

// ---- save ----

bool TFileMsgWin::CanDiscard() {
    return !Modified || QuerySave();
}

bool TFileMsgWin::QuerySave() {
    std::string text;
    StrCat8(text, LoadStringRes(kStrSaveChangesUnder), FileNameOfPath(FileData.FileName), "?");
    switch (MessageBox(LoadStringRes(kStrCaution), text, kBoxYesNoCancel)) {
    // Yes counts as agreement only if access is granted and the save completes. A cancelled file
    // dialog or a failed write returns false and so also stops the open or close that asked.
    case IDYES: return CheckAccess(kProtectSave) && SaveAs();
    case IDNO: Modified = false; return true;
    default: return false;
    }
}

void TFileMsgWin::CmSave() {
    if ((CanSave() && CheckAccess(kProtectSave)) || !Named)
        SaveAs();
}

void TFileMsgWin::CmSaveAs() {
    if (!CheckAccess(kProtectSave))
        return;
    // Asks for a name even for a named document; a save that does not happen keeps the name.
    const bool named = Named;
    Named = false;
    // SaveAs puts Named back to the value it found, which is the false set above, so the earlier
    // value has to be restored here.
    if (!SaveAs())
        Named = named;
}

bool TFileMsgWin::ConfirmOverwrite(std::string_view path) {
    if (!FileIsReadable(path))
        return true;
    // Only Yes allows the file to be replaced; No and Cancel both refuse, and AskFileName then
    // gives up the new name.
    return MessageBox(LoadStringRes(kStrCaution), LoadStringRes(kStrReplaceFile),
                      kBoxYesNoCancel) == IDYES;
}

bool TFileMsgWin::AskFileName() {
    if (Named)
        return true;
    const std::string remembered = FileData.FileName;
    // The dialog writes its choice into FileData, so a cancelled dialog and a refused overwrite
    // both have to put the old path back. The overwrite question comes only after OK.
    if (TFileSaveDialog(this, FileData).Execute() != IDOK || !ConfirmOverwrite(FileData.FileName)) {
        FileData.FileName = remembered;
        return false;
    }
    Named = true;
    return true;
}

bool TFileMsgWin::SaveAs() {
    // A save that does not complete leaves the window as it was: name, path and modified flag.
    const std::string path = FileData.FileName;
    const bool named = Named;
    if (!AskFileName()) {
        Named = named;
        return false;
    }
    bool written = false;
    {
        const SavingCaption saving(*this);
        BusyDelay(kSavingPause);
        written = WriteBody();
        DocFile.Close();
        if (!written) {
            // Must happen before this scope ends: the destructor of saving builds the caption from
            // FileData.FileName and would otherwise name the file that was not written.
            FileData.FileName = path;
            Named = named;
            ShowError(kErrCannotSave);
        }
    }
    if (!written)
        return false;
    LastDocumentName = FileData.FileName;
    Named = true;
    ClearModified();
    return true;
}

// ---- close ----

bool TFileMsgWin::CloseAfterQuery() {
    if (!CanDiscard())
        return false;
    Modified = false;
    // The window is only hidden, not destroyed, so the object and its document values live on
    // after a close.
    HideWindow();
    return true;
}

void TFileMsgWin::HideWindow() {
    ShowWindow(SW_HIDE);
    Hidden = true;
}

// ---- messages ----

int TFileMsgWin::MessageBox(std::string_view caption, std::string_view text, int kind) {
    const char* templateName = kind == kBoxOk ? "OKMBOX" : kind == kBoxYesNo ? "YNMBOX" : "YNCMBOX";
    return TMsgDlg(this, templateName, caption, text).Execute();
}

void TFileMsgWin::ShowError(int code, const char* caption) {
    ::MessageBox(GetHandle(), ErrorText(code), caption ? caption : kDefaultErrorCaption, MB_OK);
}

void TFileMsgWin::AboutBox() {
    // A message box handles messages while it is open, so the command can arrive again; the flag
    // keeps a second box from opening over the first.
    if (AboutShowing)
        return;
    const ScopedValue<bool> showing(AboutShowing, true);
    ::MessageBox(GetHandle(), AboutText(ProgramBuildDate()), LoadStringRes(kStrAboutCaption),
                 MB_OK);
}

// ---- counted strings ----

bool TFileMsgWin::WriteCountedString(std::string_view text) {
    return DocFile.Out().WriteCountedString(text);
}

bool TFileMsgWin::ReadCountedString(std::string& text, std::size_t maxChars) {
    return DocFile.In().ReadCountedString(text, maxChars);
}
