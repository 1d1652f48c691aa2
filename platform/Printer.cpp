#include "platform/Printer.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <vector>

#include "base/Cp1252.h"
#include "platform/Controls.h"
#include "platform/PrintFileName.h"
#include "platform/Run.h"
#include "platform/Window.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/GdiImpl.h"
#include "platform/detail/PainterSink.h"
#include "platform/detail/TestHooks.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

// ---------------------------------------------------------------- TPrintout

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = maxPage = selFromPage = selToPage = 0;
}

void TPrintout::SetPrintParams(TDC* dc, TSize /*pageSize*/) {
    dc_ = dc;
}

bool TPrintout::HasPage(int pageNumber) {
    return pageNumber == 1;
}

void TPrintout::PrintPage(int, TRect&, unsigned) {}

// ---------------------------------------------------------------- TPrintDC

namespace {

std::shared_ptr<QImage> WhitePage(int width, int height) {
    auto page =
        std::make_shared<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    page->fill(Qt::white);
    return page;
}

std::unique_ptr<DCImpl> PageContext(std::shared_ptr<QImage> page, int dpi, TSize offset) {
    auto impl = std::make_unique<DCImpl>();
    impl->kind = DCImpl::Kind::Printer;
    impl->target = std::move(page);
    impl->dpiX = impl->dpiY = dpi;
    impl->physicalOffset = offset;
    return impl;
}

// Where a test sends print jobs instead of the printer; empty for the printer.
std::string OutputFolder() {
    return Hooks().printFolder ? Hooks().printFolder() : std::string();
}

} // namespace

TPrintDC::TPrintDC(int width, int height, int dpi, TSize physicalOffset)
    : TDC(PageContext(WhitePage(width, height), dpi, physicalOffset)) {}

TPrintDC::TPrintDC(std::shared_ptr<QImage> page, int dpi, TSize physicalOffset,
                   std::unique_ptr<DrawingSink> printer)
    : TDC(PageContext(std::move(page), dpi, physicalOffset)), printer_(std::move(printer)) {
    impl_->recorder = printer_.get();
}

TPrintDC::~TPrintDC() {
    impl_->recorder = nullptr;
}

// ---------------------------------------------------------------- TPrinterAbortDlg

TPrinterAbortDlg::TPrinterAbortDlg(TWindow* printing, std::string_view title)
    : TDialog(nullptr, "Drucken", 280, 112), printing_(printing) {
    const int margin = 12, width = 280 - 2 * margin;
    title_ = std::make_unique<TStatic>(this, kTitleId, "", margin, margin, width, 20);
    title_->Attr.Style |= SS_NOPREFIX;
    title_->SetCaption(std::string(title.empty() ? std::string_view("Dokument") : title));
    page_ = std::make_unique<TStatic>(this, kPageId, "", margin, margin + 24, width, 20);
    abort_ = std::make_unique<TButton>(this, IDCANCEL, "Abbrechen", (280 - 96) / 2, 112 - 38, 96,
                                       26, true);
    if (Hooks().printAbortDialog)
        Hooks().printAbortDialog(this);
}

TPrinterAbortDlg::~TPrinterAbortDlg() {
    if (Hooks().printAbortDialog)
        Hooks().printAbortDialog(nullptr);
}

void TPrinterAbortDlg::SetPage(int page) {
    if (page_->GetHandle())
        page_->SetCaption("Seite " + std::to_string(page));
}

bool TPrinterAbortDlg::PollAborted() {
    PumpWaitingMessages();
    return aborted_;
}

void TPrinterAbortDlg::CmCancel() {
    // Escape, the close box and the button all stop the job; the dialog stays until the print
    // loop has ended.
    aborted_ = true;
    if (printing_ && printing_->GetHandle())
        if (TRun* run = TRun::Of(*printing_))
            run->Abort();
    if (abort_->GetHandle())
        abort_->EnableWindow(false);
    if (page_->GetHandle())
        page_->SetCaption("Wird abgebrochen ...");
}

// ---------------------------------------------------------------- TPrinter

namespace detail {
struct PrinterImpl {
    QPrinter printer{QPrinter::HighResolution};
    int dpi = 300;
    std::string lastOutput;
};
} // namespace detail

TPrinter::TPrinter() : impl_(std::make_unique<PrinterImpl>()) {}
TPrinter::~TPrinter() = default;

void TPrinter::SetResolution(int dpi) {
    impl_->dpi = std::clamp(dpi, 36, 1200);
}

std::string TPrinter::LastOutput() const {
    return impl_->lastOutput;
}

bool TPrinter::Setup(TWindow* parent) {
    if (std::optional<ChooserAnswer> answer = TakeChooserAnswer())
        return answer->ok;
    QWidget* owner = parent && parent->GetHandle() ? parent->Impl().TopWidget() : nullptr;
    QPageSetupDialog dlg(&impl_->printer, owner);
    return ExecToolkitDialog(dlg) == QDialog::Accepted;
}

namespace {

// The PDF a job writes when the system has no printer (or a test collects the jobs): named after
// the document, beside it or in the test's folder.
QString PdfPath(const TPrintout& printout, const std::string& outputFolder) {
    const std::string& document =
        printout.DocumentPath().empty() ? printout.GetTitle() : printout.DocumentPath();
    return QString::fromStdString(OfferedPdfPath(Cp1252ToUtf8(document), outputFolder));
}

// The pages a printout offers (all 0: no choice, page 1 alone) and those the job prints.
struct PageChoice {
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    int First() const { return minPage > 0 ? std::max(minPage, fromPage) : 1; }
    int Last() const {
        return maxPage > 0 ? std::max(First(), toPage > 0 ? toPage : maxPage) : 1 << 20;
    }
    bool OnePage() const { return maxPage == 0; }
};

// The print dialog (or a test's answer to it); false when the user cancelled.
bool PrintConfirmed(QPrinter& printer, TWindow* parent, const PageChoice& pages) {
    if (std::optional<ChooserAnswer> answer = TakeChooserAnswer())
        return answer->ok;
    QWidget* owner = parent && parent->GetHandle() ? parent->Impl().TopWidget() : nullptr;
    QPrintDialog dlg(&printer, owner);
    if (pages.minPage > 0 && pages.maxPage >= pages.minPage)
        dlg.setMinMax(pages.minPage, pages.maxPage);
    return ExecToolkitDialog(dlg) == QDialog::Accepted;
}

// A page as the printout draws it: its pixels at the job's resolution over the printable area,
// whose corner on the paper is the physical offset (a PDF page prints the whole paper).
struct PageFrame {
    int width = 0, height = 0, dpi = 0;
    TSize offset;
};

PageFrame PageFrameOf(const QPrinter& printer, bool toPdf, int dpi) {
    const QRectF paperPt = printer.pageLayout().fullRect(QPageLayout::Point);
    const QRectF printablePt = toPdf ? paperPt : printer.pageLayout().paintRect(QPageLayout::Point);
    auto px = [dpi](double pt) { return static_cast<int>(pt * dpi / 72.0 + 0.5); };
    return {px(printablePt.width()), px(printablePt.height()), dpi,
            TSize{px(printablePt.left() - paperPt.left()), px(printablePt.top() - paperPt.top())}};
}

// While a job runs only its abort dialog takes input: the dialog is shown and the printing
// window disabled; the end destroys the dialog, enables the window again (when it was enabled)
// and gives it the keyboard, however the job ends.
class PrintJobDialog {
public:
    PrintJobDialog(TWindow* parent, std::string_view title)
        : owner_(parent && parent->GetHandle() ? parent : nullptr), dialog_(owner_, title) {
        dialog_.Create();
        dialog_.ShowWindow(SW_SHOWNORMAL);
        ownerWasEnabled_ = owner_ && owner_->IsWindowEnabled();
        if (ownerWasEnabled_)
            owner_->EnableWindow(false);
    }
    ~PrintJobDialog() {
        dialog_.Destroy(0);
        if (ownerWasEnabled_)
            owner_->EnableWindow(true);
        // The dialog belongs to no window: the keyboard it had goes back to the printing one.
        if (owner_ && owner_->GetHandle() && owner_->IsWindowVisible())
            owner_->BringWindowToTop();
    }
    PrintJobDialog(const PrintJobDialog&) = delete;
    PrintJobDialog& operator=(const PrintJobDialog&) = delete;
    TPrinterAbortDlg& Dialog() { return dialog_; }

private:
    TWindow* owner_;
    TPrinterAbortDlg dialog_;
    bool ownerWasEnabled_ = false;
};

// The printout prints while the scope lives: BeginPrinting at its start; at its end the page's
// device context is taken back and EndPrinting called, however the pages end.
class PrintoutScope {
public:
    PrintoutScope(TPrintout& printout, TSize page) : printout_(printout), page_(page) {
        printout_.BeginPrinting();
    }
    ~PrintoutScope() {
        printout_.SetPrintParams(nullptr, page_);
        printout_.EndPrinting();
    }
    PrintoutScope(const PrintoutScope&) = delete;
    PrintoutScope& operator=(const PrintoutScope&) = delete;

private:
    TPrintout& printout_;
    TSize page_;
};

// The chosen pages, each drawn on the page's pixels (white, made before the job's work begins)
// and, through the painter, on the printer, until the printout or the user stops the job; the
// pages as drawn are kept when kept is given. The number of pages drawn.
template <class Stopped>
int DrawPages(QPainter& painter, QPrinter& printer, TPrintout& printout, const PageChoice& pages,
              const PageFrame& frame, const std::shared_ptr<QImage>& pixels,
              TPrinterAbortDlg& abortDlg, Stopped stopped, std::vector<QImage>* kept) {
    int count = 0;
    for (int page = pages.First(); page <= pages.Last() && printout.HasPage(page) && !stopped();
         ++page) {
        abortDlg.SetPage(page);
        if (count > 0) {
            printer.newPage();
            pixels->fill(Qt::white);
        }
        TPrintDC dc(pixels, frame.dpi, frame.offset, std::make_unique<PainterSink>(painter));
        printout.SetPrintParams(&dc, {frame.width, frame.height});
        TRect rect{0, 0, frame.width, frame.height};
        printout.PrintPage(page, rect, 0);
        ++count;
        // A stopped page is printed nowhere: its pixels are not kept either.
        if (stopped())
            break;
        // The kept page shares its pixels: the next page's white fill detaches them.
        if (kept)
            kept->push_back(*dc.Impl().target);
        if (pages.OnePage())
            break;
    }
    return count;
}

// The job's pages on the printer, with the abort dialog standing while they are drawn and sent;
// false when the printer failed, the job was stopped or no page was printed.
bool RunJob(QPrinter& printer, TPrintout& printout, TWindow* parent, const PageChoice& pages,
            const PageFrame& frame, std::vector<QImage>* kept) {
    PrintJobDialog job(parent, printout.GetTitle());
    auto stopped = [&] {
        if (job.Dialog().PollAborted())
            printout.AbortPrint();
        return printout.IsAborted();
    };
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        const QRectF target = printer.pageLayout().paintRectPixels(printer.resolution());
        painter.scale(target.width() / frame.width, target.height() / frame.height);
    }
    // The page's pixels take long to be made at a printer's resolution: they are ready before
    // the printout's run begins, whose stop then reaches drawing that polls.
    const std::shared_ptr<QImage> pixels = WhitePage(frame.width, frame.height);
    int count = 0;
    {
        const PrintoutScope printing(printout, {frame.width, frame.height});
        if (ok)
            count = DrawPages(painter, printer, printout, pages, frame, pixels, job.Dialog(),
                              stopped, kept);
    }
    ok = ok && !stopped() && count > 0;
    if (painter.isActive()) {
        if (!ok)
            printer.abort();
        ok = painter.end() && ok;
    }
    return ok;
}

// The PDF written under its passing name takes its own name once the job is complete; a job
// that failed leaves no file. False when the job failed or the file could not be named.
bool KeepPdf(const QString& pdf, bool complete) {
    const std::string part = (pdf + ".part").toLocal8Bit().toStdString();
    std::error_code error;
    if (complete)
        std::filesystem::rename(part, pdf.toLocal8Bit().toStdString(), error);
    const bool kept = complete && !error;
    if (!kept)
        std::filesystem::remove(part, error);
    return kept;
}

} // namespace

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    QPrinter& printer = impl_->printer;
    const std::string outputFolder = OutputFolder();
    const bool toPdf = QPrinterInfo::availablePrinters().isEmpty() || !outputFolder.empty();
    const QString title = FromCp1252(printout.GetTitle());
    // The PDF is written under a passing name and takes its own once it is complete: a stopped
    // job leaves no file, and an older file of the name stays until then. The print dialog
    // offers the name the file will have.
    if (toPdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath(printout, outputFolder));
    }
    // A PDF page is drawn over the whole paper, so the painter must start at the paper's
    // corner: inside the margins the picture would come out shrunk and shifted.
    printer.setFullPage(toPdf);
    printer.setDocName(title);
    PageChoice pages;
    printout.GetDialogInfo(pages.minPage, pages.maxPage, pages.fromPage, pages.toPage);
    if (prompt && !PrintConfirmed(printer, parent, pages))
        return false;
    const QString pdf = toPdf ? printer.outputFileName() : QString(); // the name kept or chosen
    if (toPdf)
        printer.setOutputFileName(pdf + ".part");
    // The pages as drawn are kept only for a test that watches print jobs.
    const auto printed = Hooks().printed;
    std::vector<QImage> drawn;
    bool ok = RunJob(printer, printout, parent, pages, PageFrameOf(printer, toPdf, impl_->dpi),
                     printed ? &drawn : nullptr);
    if (toPdf)
        ok = KeepPdf(pdf, ok);
    if (!ok)
        return false;
    if (printed)
        printed(drawn);
    impl_->lastOutput = ToCp1252(toPdf ? pdf : printer.printerName());
    return true;
}
