// Printing and picture output of the graph-window base: the picture printed in its print area,
// several saved documents on one page, the picture as a bitmap on the clipboard and the
// picture size in centimetres.
#include <optional>

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/docwin/ExportRun.h"
#include "framework/graphbase/PictureOutput.h"
#include "framework/graphbase/ZEBWin.h"
#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/FileDialog.h"
#include "platform/GdiObjects.h"
#include "platform/Printer.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kCountBufferSize = 10;
constexpr int kSizeBufferSize = 20;
constexpr std::size_t kPrintTitleMax = 31;

// Prints the window's picture (or the pictures of a simultaneous print) on page 1.
class TZEBPrintout : public TPrintout {
public:
    TZEBPrintout(TZEBWin& window, std::string_view title) : TPrintout(title), window_(window) {}

    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override {
        minPage = maxPage = selFromPage = selToPage = 0;
    }

    // The pages are drawn in one run of the window: A, the print box's "Abbrechen" or a close
    // stops the job, and nothing of it is printed.
    void BeginPrinting() override { run_.emplace(window_); }
    void EndPrinting() override {
        stopped_ = run_ && run_->Stopped();
        run_.reset();
    }
    // True when the job was stopped: while its pages were drawn, or by the print box's
    // "Abbrechen" taken after the last page (the job was still to be sent then). A page left
    // empty (no document of a simultaneous print could be read) is no stop.
    bool Stopped() const { return stopped_ || (IsAborted() && !empty_); }

    void PrintPage(int page, TRect&, unsigned) override {
        TDC* dc = GetDC();
        if (page < 0 || !dc)
            return;
        const Real width = window_.PrintWidth();
        const PageMetrics metrics = MeasurePage(*dc);
        int pictures = 0;
        for (int i = 0; i < window_.PrintCount; ++i) {
            // A document that cannot be read is left out (and reported afterwards); the
            // others still print.
            if (window_.SimultaneousPrint && !LoadDocument(window_.SimultaneousFiles[i]))
                continue;
            if (!PrintPicture(*dc, width, metrics)) {
                AbortPrint();
                return;
            }
            ++pictures;
        }
        // No paper for a page without a picture, nor for a stopped one.
        empty_ = pictures == 0;
        if (empty_ || (run_ && run_->Stopped()))
            AbortPrint();
    }

private:
    // One picture in its print area on the page, with its frame; false when it was not drawn.
    bool PrintPicture(TDC& dc, Real width, const PageMetrics& metrics) {
        const TZEBWin::PrintingScope printing(window_);
        window_.PlotArea = PrintedPlotArea(window_.PrintArea, width, metrics, window_.PlotArea);
        window_.PrepareDeviceOutput();
        const bool drawn = window_.PrintPicture(dc);
        if (drawn)
            window_.DrawFrame(dc);
        return drawn;
    }

    bool LoadDocument(const std::string& fileName) {
        const ErrorCode code = window_.AfterOpen(fileName);
        if (code > 0)
            window_.UnreadPrintFiles.emplace_back(fileName, code);
        return code <= 0;
    }

    TZEBWin& window_;
    std::optional<ExportRun> run_;
    bool stopped_ = false;
    bool empty_ = false;
};

// A printout is drawn on white paper; its end gives the window its background and its screen
// layers back, however the printing ends.
class WhitePaper {
public:
    explicit WhitePaper(TZEBWin& window) : window_(window), background_(window.ColourSlots[0]) {
        window_.ColourSlots[0] = kPaletteWhite;
    }
    ~WhitePaper() {
        window_.ResetLayers();
        window_.ColourSlots[0] = background_;
    }
    WhitePaper(const WhitePaper&) = delete;
    WhitePaper& operator=(const WhitePaper&) = delete;

private:
    TZEBWin& window_;
    std::int16_t background_;
};

} // namespace

void TZEBWin::Print() {
    if (!Printer)
        return;
    bool stopped = false;
    {
        const WhitePaper paper(*this);
        TZEBPrintout printout(*this, FileNameOfPath(FileData.FileName).substr(0, kPrintTitleMax));
        printout.SetDocumentPath(FileData.FileName);
        Printer->Print(this, printout, true);
        stopped = printout.Stopped();
    }
    {
        TClientDC dc(*this);
        BlitLayer(0, dc);
    }
    if (stopped)
        ReportStoppedExport(*this, kStrNothingPrinted);
}

void TZEBWin::ResetLayers() {
    UpdateClientSize();
    DeviceFontRatio = 1.0L;
}

bool TZEBWin::PrintPicture(TDC& dc) {
    return dc.IsValid();
}

bool TZEBWin::DrawToBitmap(TDC& dc) {
    return dc.IsValid();
}

void TZEBWin::CmPrint() {
    PrintCount = 1;
    SimultaneousPrint = false;
    Print();
}

void TZEBWin::CmPrinterSetup() {
    if (Printer)
        Printer->Setup(this);
}

void TZEBWin::EvWinIniChange(const char* section) {
    if (section && std::string_view(section) == "windows" && Printer)
        Printer = std::make_unique<TPrinter>();
}

void TZEBWin::CmSimultaneousPrint() {
    if (!CanDiscard())
        return;
    std::string entry = "2";
    if (TInpDlg(this, LoadStringRes(kStrSimultaneousPrint), LoadStringRes(kStrFileCount), entry,
                kCountBufferSize)
            .Execute() != IDOK)
        return;
    int n = ParseLeadingInt(entry);
    if (n < 1 || n > kSimultaneousFilesMax) {
        ShowError(kErrOutOfRange);
        return;
    }
    SimultaneousFiles.fill(std::string());
    PrintCount = 0;
    // The dialogs choose the files; the window keeps its name until a document is read.
    const std::string ownName = FileData.FileName;
    while (n > 0 && PrintCount < kSimultaneousFilesMax) {
        const bool chosen = TFileOpenDialog(this, FileData).Execute() == IDOK;
        if (chosen)
            SimultaneousFiles[PrintCount++] = FileData.FileName;
        FileData.FileName = ownName;
        if (!chosen)
            break;
        --n;
    }
    if (PrintCount > 0) {
        ShowWindow(SW_HIDE);
        SimultaneousPrint = true;
        UnreadPrintFiles.clear();
        Print();
        // Each document left out: the read's error, under the document's file name.
        for (const auto& [fileName, code] : UnreadPrintFiles)
            ShowError(code, FileNameOfPath(fileName).c_str());
    }
    SimultaneousFiles.fill(std::string());
    InvalidateLayer(PictureLayer);
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    ShowWindow(SW_SHOW);
}

void TZEBWin::DrawFrame(TDC& dc) {
    if (PrintArea.drawFrame)
        DrawPictureFrame(dc, PlotArea, ExtraPrintPenWidth, ScaledOutput, OutputFactor);
}

void TZEBWin::MeasureDeviceScale(TDC& dc) {
    TClientDC screen(*this);
    const int screenHeight = screen.GetTextExtent("E").cy;
    const int deviceHeight = dc.GetTextExtent("E").cy;
    DeviceFontRatio = screenHeight > 0 ? static_cast<Real>(deviceHeight) / screenHeight : 1.0L;
    DeviceVerticalResolution = static_cast<std::uint32_t>(dc.GetDeviceCaps(LOGPIXELSY));
}

void TZEBWin::ScaleFontsForDevice(bool on, int resolution) {
    fontScaling_.Apply(Fonts, on, resolution);
}

void TZEBWin::CmPictureSize() {
    int rx = 96;
    int ry = 96;
    {
        TClientDC dc(*this);
        rx = dc.GetDeviceCaps(LOGPIXELSX);
        ry = dc.GetDeviceCaps(LOGPIXELSY);
    }
    TRect outer = GetWindowRect();
    TRect client = GetClientRect();
    std::string width = PictureSizeText(client.Width(), rx);
    std::string height = PictureSizeText(client.Height(), ry);
    if (TInp2Dlg(this, LoadStringRes(kStrPictureSize), "TWOINPUT", LoadStringRes(kStrWidthCm),
                 LoadStringRes(kStrHeightCm), &width, &height, kSizeBufferSize)
            .Execute() != IDOK)
        return;
    const Real w = ParseLongDouble(width);
    const Real h = ParseLongDouble(height);
    if (!PictureSizeAccepted(w) || !PictureSizeAccepted(h)) {
        ShowError(kErrNotUnderstood);
        return;
    }
    const int outerWidth = PicturePixels(w, rx) + outer.Width() - client.right;
    MoveWindow(10, 10, outerWidth, outer.Height());
    outer = GetWindowRect();
    client = GetClientRect();
    const int outerHeight = PicturePixels(h, ry) + outer.Height() - client.bottom;
    MoveWindow(10, 10, outerWidth, outerHeight);
    SetWindowPlacement(Placement, 10, 10, outerWidth, outerHeight, false);
}

TBitmap TZEBWin::PictureBitmap() {
    TClientDC screen(*this);
    TMemoryDC memory(screen);
    TBitmap bitmap(screen, PlotArea.width, PlotArea.height);
    memory.SelectObject(bitmap);
    if (DrawToBitmap(memory))
        DrawFrame(memory);
    memory.RestoreBitmap();
    return bitmap;
}

void TZEBWin::CmBitmapToClipboard() {
    // The clipboard keeps its own copy: the picture stays there after the window has closed.
    TClipboard clipboard(GetHandle());
    clipboard.EmptyClipboard();
    clipboard.SetBitmap(PictureBitmap());
}
