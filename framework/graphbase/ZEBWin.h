#pragma once
// TZEBWin: the graph-window base above TPreWin. It owns the settings file of the window kind,
// the printer, the hidden help and text-output windows, the notes window and the colour window,
// the colour slots' sequence for new graphs, the mouse mode, keyboard polling during long work
// and the commands every graph window shares; its virtual hooks let the window kinds reset,
// print and load their documents.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/graphbase/ColourOutput.h"
#include "framework/graphbase/PictureOutput.h"
#include "framework/graphbase/PreWin.h"
#include "framework/graphbase/SettingsFile.h"
#include "platform/Run.h"
#include "resources/Ids.h"

class ByteReader;
class ByteWriter;
class TBitmap;
class TColWin;
class TNoteWin;
class TPrinter;
class TTextWin;

inline constexpr int kMenuHelpCount = 13;
inline constexpr int kSimultaneousFilesMax = 12;
inline constexpr std::uint32_t kGraphWindowVersion = 23;

// Sets or clears the check mark of the item with that command in the window's menu.
void CheckMenuCmd(TFrameWindow& window, UINT id, bool on);

// The graph-window base's part of a document: the settings its header and body carry for this
// layer. The notes travel as a part of their own (GraphNotes) into the notes window.
struct GraphBaseDocument {
    bool ColoursInDocument = true;
    std::uint16_t MouseMode = 0;
};

// The notes of a document as read; a part only of windows that keep notes.
struct GraphNotes {
    std::string text;
};

class TZEBWin : public TPreWin, public GraphBaseDocument {
public:
    TZEBWin(TWindow* parent, const char* title);
    ~TZEBWin() override;

    // ---- hooks of the window kinds ----
    // Empties the document for "Neu" and for a window that opened none. A read does not call
    // it: the window kinds' parts start empty (AddDocumentParts).
    virtual void ResetDocument() {}
    // Prints the window with the printer dialog; the pages are drawn in one run of the window
    // (ExportRun), and a job that A, the print box's "Abbrechen" or a close stopped prints
    // nothing.
    virtual void Print();
    virtual void UpdateExtraMenuChecks() {}
    // Notes changed in the notes window count as a document change; then the save question.
    bool CanClose() override;
    // Before output to a device: the grey levels of the palette.
    virtual void PrepareDeviceOutput() { ComputeGreyLevels(); }
    // After output: the plot area is the client area again, the device font ratio 1.
    virtual void ResetLayers();
    // Draws the picture for printing / into a bitmap; the base only tells whether the device
    // context can be drawn on.
    virtual bool PrintPicture(TDC& dc);
    virtual bool DrawToBitmap(TDC& dc);
    // Loads the named document for a simultaneous print, without showing the window; 0 or the
    // error code of the read.
    virtual ErrorCode AfterOpen(std::string_view fileName);
    // Width of the printed picture in inches.
    virtual Real PrintWidth() { return 3.0L; }
    virtual void FileNew() {}
    virtual void SetMouseMode(std::uint16_t mode);
    // Opens the colour window on colour slot 0..14.
    virtual void CmColour(int slot);

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    bool SaveAs() override;
    ErrorCode ReadDocument() override;
    void UpdateMenuChecks(bool redrawMenuBar) override;
    void EvWinIniChange(const char* section) override;
    void AddDocumentParts(DocumentParts& parts) override;

    // ---- window ----
    // One pending key press of this window, without waiting (KeyPolling.h); 0 when none.
    int PollKey();
    // The same in a loop of many short steps (a search, a drawing line by line or entry by
    // entry): a look only when the run's clock says one is due (TRun::PollDue), else 0.
    int PollKeyWhenDue() { return TRun::PollDue() ? PollKey() : 0; }
    // The look of a drawing step: PollKeyWhenDue, but none while an animation draws (its own
    // loop reads the keys). StepKeys adds the follow mode and a parameter's redraw to it.
    int PollStepKey() { return AnimationRunning() ? 0 : PollKeyWhenDue(); }
    // Takes a pending press of the abort key A or of an accelerator (PollForAbort); other keys
    // stay queued for the window.
    bool TakeAbortKey();
    void SetPlacement(int x, int y, int width, int height, bool maximised);
    // The outer rectangle of the window (width and height one more than right - left and
    // bottom - top, as the format has it).
    void GetPlacement(WindowPlacement& placement) const;
    // The value with the window's field width and decimals.
    std::string FormatValue(Real value) const;
    // The clipboard's text into the buffer; 20 ("zu groß") and the buffer untouched when it is
    // longer than maxChars.
    ErrorCode GetClipboardText(std::string& buffer, std::size_t maxChars) const;

    // ---- settings file and document header ----
    // The header with its shared blocks; kind word = kind when at least 1, else the window's.
    void WriteSettingsHeader(ByteWriter& out, std::int32_t kind);
    // Reads the header and the shared blocks and applies them to the window; the version, or 0
    // (another kind, or a header cut short or corrupt: then nothing is applied).
    std::uint32_t ReadSettingsHeader(ByteReader& in);
    // True when writing is off or the file was written (safely replaced).
    bool WriteSettings();
    // False when reading is off, the window has no settings file, or the file is missing, cut
    // short or corrupt (then the window keeps its defaults); true otherwise, also for a file of
    // another window kind, which is ignored.
    bool ReadSettings();
    // Starts the document in the open-file slot with the header; the body writer goes on and
    // commits. False when there is no file name.
    bool BeginWriteDocument(std::string_view fileName, std::int32_t kind);
    // Opens the document named in FileData and reads its header into the parts of the read;
    // the version, or 0 when it cannot be opened or belongs to another kind. The parts start
    // without a background picture.
    std::uint32_t BeginReadDocument(DocumentParts& parts);
    // BeginReadDocument with the refusals of every body reader: 11 ("Datei ist nicht zu
    // öffnen") for 0, 8 ("Versionen nicht kompatibel!") for a version above the window's; else
    // 0, and the file's version in `version` when asked for.
    ErrorCode BeginReadBody(DocumentParts& parts, std::uint32_t* version = nullptr);
    std::string SettingsPath() const;
    // What the header carries, taken from the window now.
    SharedSettings CurrentSharedSettings() const;

    // ---- help, notes, colours ----
    // Shows the help text resource in the help window, at the first place of the word when one
    // is given; error 11 when there is no such resource.
    void ShowHelpText(std::string_view name, std::string_view word = {});
    void WriteNotes();
    // Reads the notes block into the notes part (dropped when the window keeps no notes).
    bool ReadNotes(DocumentParts& parts);
    void OpenColourWindow(std::int32_t captionId, std::int16_t& index, std::int32_t changeCode,
                          std::string_view captionText = {});
    bool ColourWindowOpen() const;
    void CloseColourWindow();
    std::int16_t NextGraphColour(int n) const;
    COLORREF OutputColour(int index, bool contrast) const;
    COLORREF ContrastColour(int index) const;
    std::int16_t ValidColourIndex(int index) const;
    std::string ColourText(int index) const;

    // ---- printing and picture output ----
    void MeasureDeviceScale(TDC& dc);
    void ScaleFontsForDevice(bool on, int resolution);
    void DrawFrame(TDC& dc);

    // ---- commands ----
    void CmFileNew();
    void CmNotes();
    void CmFontSlot(UINT id);
    void CmColourSlot(UINT id);
    void CmHelp();
    void CmMenuHelp(UINT id);
    void CmCopyWithBackground();
    void CmToggleColoursInDocument();
    void CmDelay();
    void CmPrint();
    void CmSimultaneousPrint();
    void CmPrinterSetup();
    void CmPictureSize();
    void CmBitmapToClipboard();
    // The window's picture in its pixels, as the bitmap copy and the metafile copy hand it over.
    TBitmap PictureBitmap();
    void CeAlways(TCommandEnabler& ce) { ce.Enable(true); }
    void CeNotes(TCommandEnabler& ce) { ce.Enable(HasNotes); }

    // ---- fields ----
    std::int32_t KindId = 0;
    std::uint32_t Version = 0;
    std::string SettingsFileName; // empty: the window keeps no settings file
    // The general help name and the help names of menus 0 to 12 (commands 330 to 342).
    std::string GeneralHelpName;
    std::array<std::string, kMenuHelpCount> MenuHelpNames;

    GraphColours GraphColourSequence = kDefaultGraphColours;
    std::int16_t ExtraPrintPenWidth = 0;
    std::int16_t OutputFactor = 1;
    std::uint32_t Delay = 0;
    // Set while a picture is printed, by a PrintingScope alone.
    bool Printing = false;
    // The printing of one picture: the layers read the printing flag to choose printer pens,
    // colours and grey levels. The end clears it, however the drawing ends.
    class PrintingScope {
    public:
        explicit PrintingScope(TZEBWin& w) : w_(w) { w_.Printing = true; }
        ~PrintingScope() { w_.Printing = false; }
        PrintingScope(const PrintingScope&) = delete;
        PrintingScope& operator=(const PrintingScope&) = delete;

    private:
        TZEBWin& w_;
    };
    Real DeviceFontRatio = 1.0L;
    std::uint32_t DeviceVerticalResolution = 72;
    bool ReadSettingsFlag = true;
    bool WriteSettingsFlag = true;
    bool SettingsWereRead = false;
    bool EraseOnLoad = true;
    bool MenuBarOnLoad = false;
    bool SimultaneousPrint = false;
    bool CopyWithBackground = false;
    bool ScaledOutput = false;
    bool NextGraphBlack = false;
    // An animation of the window runs (a run with kRunAnimation): the loops inside leave the
    // keys to it.
    bool AnimationRunning() const { return TRun::Has(*this, kRunAnimation); }
    bool HasNotes = false;
    // "Vorgaben nutzen": the window kinds start from their stored defaults.
    bool UseStoredDefaults = false;
    std::unique_ptr<TPrinter> Printer;
    std::unique_ptr<TColWin> ColourWindow;
    std::unique_ptr<TTextWin> TextOutputWindow;
    std::unique_ptr<TTextWin> HelpWindow;
    std::unique_ptr<TNoteWin> NotesWindow;
    std::array<std::string, kSimultaneousFilesMax> SimultaneousFiles;
    // Documents of the last simultaneous print that could not be read, with the read's error.
    std::vector<std::pair<std::string, ErrorCode>> UnreadPrintFiles;
    std::int16_t PrintCount = 1;
    DefaultsBlock Defaults;

protected:
    // Writes the settings file of the window kind; the owned windows go after this.
    void CleanupWindow() override;

private:
    // The header's settings into the values of the layers that own them.
    void ApplySharedSettings(const SharedSettings& settings, FileDocument& file, FontSlots& fonts,
                             PaletteDocument& palette, GraphBaseDocument& base) const;
    // A hidden text window of this window.
    std::unique_ptr<TTextWin> MakeHiddenTextWindow(const std::string& title,
                                                   const std::string& fileName);
    ColourOutputState OutputState() const;

    DeviceFontScaling fontScaling_;
};
