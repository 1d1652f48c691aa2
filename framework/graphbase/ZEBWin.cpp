/*
 * Gives a graph window its helper windows, its settings, its share of a document and its common
 * menu commands. SetupWindow reads the settings, creates the helpers hidden and then moves the
 * window to Placement; CleanupWindow writes the settings back. When a document is read, the parts
 * registered in AddDocumentParts are adopted in order, and ReadDocument or AfterOpen then brings
 * the window into line with the result. The menu commands mostly flip a flag or pass a slot number
 * on, and UpdateMenuChecks carries the flags over to the menu.
 */
#include "framework/graphbase/ZEBWin.h"

#include "base/NumberFormat.h"
#include "base/Random.h"
#include "framework/docwin/AskValue.h"
#include "framework/docwin/PlacementCheck.h"
#include "framework/graphbase/ColWin.h"
#include "framework/graphbase/KeyPolling.h"
#include "framework/textwin/NoteWin.h"
#include "framework/textwin/TextWin.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"
#include "platform/Printer.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// A step of reading a document with no data of its own: it moves the window.
struct DocumentPlacementStep {};

constexpr std::size_t kShortStringMax = 50;

// Cuts the resource text to its first 50 characters; a shorter text is returned whole.
std::string ShortString(int id) {
    return std::string(LoadStringRes(id).substr(0, kShortStringMax));
}

} // namespace

// Sets or clears the mark to match `on`, so it can be called repeatedly with the current state. A
// window without a menu is passed over.
void CheckMenuCmd(TFrameWindow& window, UINT id, bool on) {
    if (TMenu* menu = window.GetMenu())
        menu->CheckMenuItem(id, on ? MF_CHECKED : MF_UNCHECKED);
}

TZEBWin::TZEBWin(TWindow* parent, const char* title)
    : TPreWin(parent, title), Printer(std::make_unique<TPrinter>()) {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    AssignMenu("DEFMENU");
}

// Defined here because unique_ptr needs the complete type of what it deletes, which the headers
// included above provide.
TZEBWin::~TZEBWin() = default;

bool TZEBWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TZEBWin>;
    // Built once, on the first call, and shared by all windows of the class; the entries are
    // member pointers, so Find is given the window to act on. The range ends are inclusive, hence
    // the - 1. An event not found here goes to TPreWin, so an entry here wins over one there.
    static const Table table{
        Table::Command(kCmFileNew, &TZEBWin::CmFileNew, &TZEBWin::CeAlways),
        Table::Command(kCmNotes, &TZEBWin::CmNotes, &TZEBWin::CeNotes),
        Table::CommandRange(kCmFontSlotFirst, kCmFontSlotFirst + kSettingsFontCount - 1,
                            &TZEBWin::CmFontSlot),
        Table::CommandRange(kCmColourSlotFirst, kCmColourSlotFirst + kColourSlotCount - 1,
                            &TZEBWin::CmColourSlot),
        Table::Command(kCmHelp, &TZEBWin::CmHelp),
        Table::CommandRange(kCmMenuHelpFirst, kCmMenuHelpFirst + kMenuHelpCount - 1,
                            &TZEBWin::CmMenuHelp),
        Table::Command(kCmPrint, &TZEBWin::CmPrint),
        Table::Command(kCmSimultaneousPrint, &TZEBWin::CmSimultaneousPrint),
        Table::Command(kCmPrinterSetup, &TZEBWin::CmPrinterSetup),
        Table::Command(kCmPictureSize, &TZEBWin::CmPictureSize),
        Table::Command(kCmBitmapToClipboard, &TZEBWin::CmBitmapToClipboard),
        Table::Command(kCmCopyWithBackground, &TZEBWin::CmCopyWithBackground),
        Table::Command(kCmToggleColoursInDocument, &TZEBWin::CmToggleColoursInDocument),
        Table::Command(kCmDelay, &TZEBWin::CmDelay),
    };
    return table.Find(*this, ev) || TPreWin::Find(ev);
}

// ---- set-up and teardown ----

std::unique_ptr<TTextWin> TZEBWin::MakeHiddenTextWindow(const std::string& title,
                                                        const std::string& fileName) {
    auto window = std::make_unique<TTextWin>(this, title.c_str(), fileName, "",
                                             static_cast<int>(TextFontSlot));
    // The style bit must go before Create, or the window would appear on screen for a moment.
    window->Attr.Style &= ~WS_VISIBLE;
    window->Hidden = true;
    window->Create();
    return window;
}

void TZEBWin::SetupWindow() {
    TPreWin::SetupWindow();
    // Comes before the helper windows and the final MoveWindow, so that these work with the values
    // it has read.
    SettingsWereRead = ReadSettings();
    const std::string helpFile = ShortString(kStrHelpFileName);
    const std::string helpTitle = ShortString(kStrHelpTitle);
    TextOutputWindow = MakeHiddenTextWindow(helpTitle, helpFile);
    HelpWindow = MakeHiddenTextWindow(helpTitle, helpFile);
    // Without notes NotesWindow stays null, which is why the other methods test it before use.
    if (HasNotes) {
        const std::string notesFile = std::string(LoadStringRes(kStrNotes)) + ".txt";
        NotesWindow = std::make_unique<TNoteWin>(*this, "title", notesFile, "",
                                                 static_cast<int>(TextFontSlot));
        NotesWindow->Attr.Style &= ~WS_VISIBLE;
        NotesWindow->Hidden = true;
        NotesWindow->Create();
        NotesWindow->ClearNotes();
    }
    ColourWindow = std::make_unique<TColWin>(*this, "color");
    // The colour window is given slot 0 before Create, so it has a slot to refer to from the
    // start.
    ColourWindow->PointAt(ColourSlots[0], ChangeCodes[0], CaptionIds[0], {});
    ColourWindow->Attr.Style &= ~WS_VISIBLE;
    ColourWindow->Hidden = true;
    ColourWindow->Create();
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
}

void TZEBWin::CleanupWindow() {
    // The settings are written before the base class cleans up, while the window is still intact.
    WriteSettings();
    TPreWin::CleanupWindow();
}

// Changed notes count as a change of the document, so they are folded into Modified before
// CanDiscard decides. The flag stays set when closing is refused.
bool TZEBWin::CanClose() {
    if (NotesWindow && NotesWindow->IsTextModified())
        Modified = true;
    return CanDiscard();
}

// ---- documents ----

ErrorCode TZEBWin::ReadDocument() {
    // Only codes above 0 are failures. Returning here keeps LastDocumentName on the previous
    // document and leaves the picture layer valid.
    if (const ErrorCode code = ReadWholeDocument(); code > 0)
        return code;
    LastDocumentName = FileData.FileName;
    InvalidateLayer(PictureLayer);
    Named = true;
    Placement.maximised = 0;
    UpdateMenuChecks(MenuBarOnLoad);
    Invalidate(EraseOnLoad);
    return kErrNone;
}

ErrorCode TZEBWin::AfterOpen(std::string_view fileName) {
    // A document that cannot be read leaves the window its own name and modified flag, so that
    // a later save writes nothing over the unreadable file.
    std::string ownName = std::move(FileData.FileName);
    // ReadWholeDocument takes no argument, so the new name has to be in FileData before the call.
    FileData.FileName = std::string(fileName);
    const ErrorCode code = ReadWholeDocument();
    if (code > 0)
        FileData.FileName = std::move(ownName);
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    // After a failed read the flag keeps its value, so unsaved changes in the window are still
    // known.
    if (code <= 0)
        Modified = false;
    InvalidateLayer(PictureLayer);
    return code;
}

bool TZEBWin::SaveAs() {
    if (!TPreWin::SaveAs())
        return false;
    // The notes count as saved only now that the document holding them is in place.
    if (NotesWindow && HasNotes)
        NotesWindow->MarkTextSaved();
    if (NotesWindow)
        NotesWindow->UpdateCaption();
    return true;
}

// The order of registration matters: the base parts, this layer's data, the move of the window,
// then the notes. The functions added here capture the window and run later, so it must outlive
// `parts`.
void TZEBWin::AddDocumentParts(DocumentParts& parts) {
    TPreWin::AddDocumentParts(parts);
    GraphBaseDocument& own = *this;
    parts.AddReplacing(own, own);
    // The window takes the document's place and size before the layers above adopt their
    // parts, so that the view they set up is the one of the document's window size.
    parts.Add(DocumentPlacementStep{}, [this](DocumentPlacementStep&&) {
        // The placement read may not suit this screen, so it is passed through UsablePlacement
        // with the screen's size before the window moves.
        Placement =
            UsablePlacement(Placement, ProgramRandom(), ScreenWidth, ScreenHeight, CaptionHeight);
        MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    });
    if (!NotesWindow)
        return;
    // Brings the edited text into TextBuffer first; otherwise the part built from the buffer on
    // the next line could miss the latest typing.
    NotesWindow->TakeControlText();
    parts.Add(GraphNotes{NotesWindow->TextBuffer}, [this](GraphNotes&& read) {
        NotesWindow->SetNotes(read.text);
        NotesWindow->UpdateCaption();
    });
}

// ---- window ----

int TZEBWin::PollKey() {
    // The :: is needed because the plain name would find this member, which takes no argument.
    return ::PollKey(*this);
}

bool TZEBWin::TakeAbortKey() {
    return PollForAbort(*this);
}

// `maximised` only goes into the record; the window itself is just moved to the given rectangle.
void TZEBWin::SetPlacement(int x, int y, int width, int height, bool maximised) {
    SetWindowPlacement(Placement, x, y, width, height, maximised);
    MoveWindow(x, y, width, height);
}

// Uses screen coordinates: a window from (100, 50) to (740, 530) gives 100, 50, 640, 480. The
// maximised flag is passed as false whatever the window's state.
void TZEBWin::GetPlacement(WindowPlacement& placement) const {
    const TRect r = GetWindowRect();
    // The outer rectangle as it is, so that a window placed from it keeps its size.
    SetWindowPlacement(placement, r.left, r.top, r.Width(), r.Height(), false);
}

std::string TZEBWin::FormatValue(Real value) const {
    return FormatFixed(value, NumberFormat.fieldWidth, NumberFormat.decimals);
}

ErrorCode TZEBWin::GetClipboardText(std::string& buffer, std::size_t maxChars) const {
    std::string text = TClipboard(GetHandle()).GetText();
    // A text of exactly maxChars still passes. A longer one is refused whole, not cut, and
    // `buffer` keeps its content.
    if (text.size() > maxChars)
        return kErrTooLarge;
    buffer = std::move(text);
    return kErrNone;
}

void TZEBWin::SetMouseMode(std::uint16_t mode) {
    if (mode == MouseMode)
        return;
    MouseMode = mode;
    UpdateMenuChecks(false);
}

void TZEBWin::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmCopyWithBackground, CopyWithBackground);
    CheckMenuCmd(*this, kCmToggleColoursInDocument, ColoursInDocument);
    UpdateExtraMenuChecks();
    // The bar is redrawn last, so that it shows the extra marks as well.
    if (redrawMenuBar)
        DrawMenuBar();
}

// ---- commands ----

void TZEBWin::CmFileNew() {
    if (CanDiscard())
        FileNew();
}

// The response table admits only ids of the range, so the difference is a slot from 0 to 9; the
// third id gives slot 2.
void TZEBWin::CmFontSlot(UINT id) {
    ChooseFontSlot(static_cast<int>(id - kCmFontSlotFirst));
}

void TZEBWin::CmColourSlot(UINT id) {
    CmColour(static_cast<int>(id - kCmColourSlotFirst));
}

void TZEBWin::CmCopyWithBackground() {
    CopyWithBackground = !CopyWithBackground;
    UpdateMenuChecks(false);
}

void TZEBWin::CmToggleColoursInDocument() {
    ColoursInDocument = !ColoursInDocument;
    UpdateMenuChecks(false);
}

void TZEBWin::CmDelay() {
    // The dialog works with int, so a larger delay is limited first; 3000000000 would otherwise
    // turn into -1294967296. Delay itself changes only when the dialog returns kErrNone.
    int delay = static_cast<int>(std::min<std::uint32_t>(Delay, 2147483647u));
    if (AskIntInRange(this, LoadStringRes(kStrInputCaption), LoadStringRes(kStrDelayPrompt), 0,
                      2147483647, delay) == kErrNone)
        Delay = static_cast<std::uint32_t>(delay);
}
