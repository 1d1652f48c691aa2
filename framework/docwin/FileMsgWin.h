#pragma once
// TFileMsgWin: the document layer of every document window. It owns the document's file name,
// the modified flag, the open, save, save-as and close flows with their dialogs and questions,
// the caption, the window placement kept in documents and settings files, the message boxes,
// the password block, the print area and the number format. The content of a document belongs
// to the layers above, through ReadDocument, ReadBody and WriteBody.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/SmallRecords.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/docwin/DocumentParts.h"
#include "framework/docwin/ErrorCodes.h"
#include "framework/docwin/NumberFormatSettings.h"
#include "framework/docwin/PasswordBlock.h"
#include "framework/docwin/PrintArea.h"
#include "platform/FileDialog.h"
#include "platform/FrameWindow.h"
#include "platform/Run.h"
#include "resources/Ids.h"

// Kinds of TFileMsgWin::MessageBox.
inline constexpr int kBoxOk = 0;          // "OKMBOX"
inline constexpr int kBoxYesNo = 1;       // "YNMBOX"
inline constexpr int kBoxYesNoCancel = 2; // "YNCMBOX" (also any other kind)

// Progress captions (string 600 + state).
inline constexpr int kProgressAbortWithA = 1; // "Abbruch mit Taste A", the hint of a run
inline constexpr int kProgressBusy = 2;       // "beschäftigt -- bitte warten"

// The document layer's part of a document: the stored placement, the print area, the password
// block with the protection it grants, and the number format.
struct FileDocument {
    WindowPlacement Placement;
    PrintAreaSpec PrintArea;
    PasswordBlock Passwords;
    std::int16_t ProtectionFlags = 0;
    bool Unlocked = false;
    NumberFormatSettings NumberFormat;
};

class TFileMsgWin : public TFrameWindow, public FileDocument {
public:
    TFileMsgWin(TWindow* parent, const char* title);
    ~TFileMsgWin() override;

    // ---- document operations the layers above override ----
    // Adds each layer's fresh part of a document to a read; overriders add their own after
    // chaining to their base.
    virtual void AddDocumentParts(DocumentParts& parts);
    // Reads the document content into the parts; 0 or an error code. The window itself does
    // not change: the parts replace its values once the whole file was read.
    virtual ErrorCode ReadBody(DocumentParts& parts) { return kErrNone; }
    // Writes the whole document to the path in FileData (through DocFile); false when it
    // could not be written.
    virtual bool WriteBody() { return false; }
    // True when the document may be given up: not modified, or the save question agreed.
    virtual bool CanDiscard();
    virtual bool SaveAs();
    virtual void ClearModified() { Modified = false; }
    virtual bool CanSave() { return true; }
    virtual bool CanSaveAs() { return true; }
    // The caption: the file name of the current path ("+" behind it for a protected document),
    // or while saving string 1 + " " + the file name. A caption a run holds stays meanwhile.
    virtual void SetCaption(bool saving);
    using TFrameWindow::SetCaption;
    void SetCaption(const char* text) { TFrameWindow::SetCaption(std::string_view(text)); }
    virtual void OpenFile();
    // Reads the document whose path is in FileData; 0 or an error code. A reader that fails
    // leaves the window as it was: it reads through ReadWholeDocument.
    virtual ErrorCode ReadDocument() { return kErrNone; }
    virtual bool CloseAfterQuery();
    virtual void HideWindow();

    // Fresh parts of every layer, ReadBody into them, the file closed; the parts replace the
    // window's values only when the body reader succeeded. 0 or the reader's error code.
    ErrorCode ReadWholeDocument();

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // ---- flows ----
    bool QuerySave();
    bool AskFileName();
    bool ConfirmOverwrite(std::string_view path);
    // The start file, else (with OpenLast) the last document; 11 when neither could be read.
    ErrorCode OpenStartFile();
    // OpenStartFile for a window the user asked to open a file in: a start file that could not
    // be read (the last document may have been read instead) is reported with its path.
    ErrorCode OpenStartDocument();
    // After OpenStartFile: a start file that was not read is reported with its path.
    void ReportUnreadStartFile();
    // The progress caption of a state (string 600 + state), unless a run holds the caption.
    void SetProgressCaption(int state);
    // The progress caption of a state, shown while the run lasts.
    void ShowProgress(TRun& run, int state);
    // After a run: the document's caption.
    void RestoreCaption(std::string_view) override { SetCaption(false); }

    // ---- messages ----
    // The program's own question box: kind 0 "OKMBOX", 1 "YNMBOX", else "YNCMBOX". Returns 1,
    // 6 ("Ja"), 7 ("Nein") or 2 ("Abbruch", Escape).
    int MessageBox(std::string_view caption, std::string_view text, int kind);
    // The text of string 400 + code in the standard message box, caption "hmm ..." when none
    // is given.
    void ShowError(int code, const char* caption = nullptr);
    void AboutBox();

    // ---- password protection and author ----
    bool CheckAccess(int mask);
    void ClearPassword();
    bool WritePasswordBlock();
    // Reads the block of the open document into the part when the part's protection flags
    // announce one (above 0); an empty password clears the flags. The document is unlocked when
    // it has no protection.
    bool ReadPasswordBlock(FileDocument& into);

    // ---- counted strings in the open document file ----
    bool WriteCountedString(std::string_view text);
    // At most maxChars characters; a longer stored text fails the read.
    bool ReadCountedString(std::string& text, std::size_t maxChars = 255);

    // ---- commands ----
    void CmOpen() { OpenFile(); }
    void CmSave();
    void CmSaveAs();
    void CmClose() { HideWindow(); }
    void CmCloseQuery() { CloseAfterQuery(); }
    void CmPrintArea();
    void CmPassword();
    void CmAuthor();
    void CeSave(TCommandEnabler& ce) { ce.Enable(CanSave()); }
    void CeSaveAs(TCommandEnabler& ce) { ce.Enable(CanSaveAs()); }
    void CeAuthor(TCommandEnabler& ce) { ce.Enable((ProtectionFlags & kShowAuthor) != 0); }

    // ---- fields ----
    TWindow* ParentWindow;
    TOpenSaveData FileData;
    std::optional<TOpenSaveData> PictureFileData;
    int ScreenWidth;
    int ScreenHeight;
    int HalfScreenWidth;
    int CaptionHeight;
    DocumentFile DocFile;
    bool Modified = false;
    bool PrintAreaMarksModified = true;
    bool Named = false;
    bool OpenLast = false;
    bool Hidden = false;
    bool AboutShowing = false;
    std::string LastDocumentName;
    std::string IconName;
    std::string StartFileName;
    std::string InitialName;
    std::int16_t PrintAreaTemplate = 1;

protected:
    // Closes the open document file, forgets the password and gives the focus back to the
    // parent window.
    void CleanupWindow() override;

private:
    // ReadDocument on the path; the current path stays when the read fails.
    ErrorCode ReadDocumentAt(const std::string& path);
};
