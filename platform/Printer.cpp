#include "platform/Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <vector>

#include "platform/Controls.h"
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

std::unique_ptr<DCImpl> PageContext(int width, int height, int dpi, TSize offset) {
    auto impl = std::make_unique<DCImpl>();
    impl->kind = DCImpl::Kind::Printer;
    impl->target =
        std::make_shared<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    impl->target->fill(Qt::white);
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
    : TDC(PageContext(width, height, dpi, physicalOffset)) {}

TPrintDC::TPrintDC(int width, int height, int dpi, TSize physicalOffset,
                   std::unique_ptr<DrawingSink> printer)
    : TDC(PageContext(width, height, dpi, physicalOffset)), printer_(std::move(printer)) {
    impl_->recorder = printer_.get();
}

TPrintDC::~TPrintDC() {
    impl_->recorder = nullptr;
}

// ---------------------------------------------------------------- TPrinterAbortDlg

TPrinterAbortDlg::TPrinterAbortDlg(TWindow* parent, std::string_view title)
    : TDialog(parent, "Drucken", 280, 112) {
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
    QCoreApplication::processEvents();
    return aborted_;
}

void TPrinterAbortDlg::CmCancel() {
    // Escape, the close box and the button all stop the job; the dialog stays until the print
    // loop has ended.
    aborted_ = true;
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
    const ModalLoopScope modalLoop(dlg);
    return dlg.exec() == QDialog::Accepted;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    QPrinter& printer = impl_->printer;
    const std::string outputFolder = OutputFolder();
    bool toPdf = QPrinterInfo::availablePrinters().isEmpty() || !outputFolder.empty();
    QString title = FromCp1252(printout.GetTitle());
    // The PDF is written under a passing name and takes its own once it is complete: a stopped
    // job leaves no file, and an older file of the name stays until then. The print dialog
    // offers the name the file will have.
    QString pdf;
    if (toPdf) {
        QString folder =
            outputFolder.empty() ? QDir::homePath() : QString::fromLocal8Bit(outputFolder.c_str());
        QString name = title.isEmpty() ? QString("Quorvil") : title;
        name.replace('/', '_');
        pdf = folder + "/" + name + ".pdf";
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    // A PDF page is drawn over the whole paper, so the painter must start at the paper's
    // corner: inside the margins the picture would come out shrunk and shifted.
    printer.setFullPage(toPdf);
    printer.setDocName(title);
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout.GetDialogInfo(minPage, maxPage, fromPage, toPage);
    if (prompt) {
        if (std::optional<ChooserAnswer> answer = TakeChooserAnswer()) {
            if (!answer->ok)
                return false;
        } else {
            QWidget* owner = parent && parent->GetHandle() ? parent->Impl().TopWidget() : nullptr;
            QPrintDialog dlg(&printer, owner);
            if (minPage > 0 && maxPage >= minPage)
                dlg.setMinMax(minPage, maxPage);
            const ModalLoopScope modalLoop(dlg);
            if (dlg.exec() != QDialog::Accepted)
                return false;
        }
    }
    if (toPdf) { // the name the user kept or chose
        pdf = printer.outputFileName();
        printer.setOutputFileName(pdf + ".part");
    }
    // Pages are drawn at our resolution over the whole paper; the printable area's corner is
    // the physical offset.
    QRectF paperPt = printer.pageLayout().fullRect(QPageLayout::Point);
    QRectF printablePt = toPdf ? paperPt : printer.pageLayout().paintRect(QPageLayout::Point);
    int dpi = impl_->dpi;
    auto px = [dpi](double pt) { return static_cast<int>(pt * dpi / 72.0 + 0.5); };
    TSize offset{px(printablePt.left() - paperPt.left()), px(printablePt.top() - paperPt.top())};
    int w = px(printablePt.width());
    int h = px(printablePt.height());

    int first = minPage > 0 ? std::max(minPage, fromPage) : 1;
    int last = maxPage > 0 ? std::max(first, toPage > 0 ? toPage : maxPage) : 1 << 20;

    // While the job runs only the abort dialog takes input.
    TWindow* owner = parent && parent->GetHandle() ? parent : nullptr;
    TPrinterAbortDlg abortDlg(owner, printout.GetTitle());
    abortDlg.Create();
    abortDlg.ShowWindow(SW_SHOWNORMAL);
    const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
    if (ownerWasEnabled)
        owner->EnableWindow(false);
    auto stopped = [&] {
        if (abortDlg.PollAborted())
            printout.AbortPrint();
        return printout.IsAborted();
    };

    // Each page is drawn on its pixels and, through the page painter, on the printer.
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        const QRectF target = printer.pageLayout().paintRectPixels(printer.resolution());
        painter.scale(target.width() / w, target.height() / h);
    }
    // The pages as drawn are kept only for a test that watches print jobs.
    const auto printed = Hooks().printed;
    std::vector<QImage> pages;
    int pageCount = 0;
    printout.BeginPrinting();
    for (int page = first; ok && page <= last && printout.HasPage(page) && !stopped(); ++page) {
        abortDlg.SetPage(page);
        if (pageCount > 0)
            printer.newPage();
        TPrintDC dc(w, h, dpi, offset, std::make_unique<PainterSink>(painter));
        printout.SetPrintParams(&dc, {w, h});
        TRect rect{0, 0, w, h};
        printout.PrintPage(page, rect, 0);
        ++pageCount;
        if (printed)
            pages.push_back(dc.Impl().target->copy());
        if (maxPage == 0)
            break;
    }
    printout.SetPrintParams(nullptr, {w, h});
    printout.EndPrinting();
    ok = ok && !stopped() && pageCount > 0;
    if (painter.isActive()) {
        if (!ok)
            printer.abort();
        ok = painter.end() && ok;
    }
    if (toPdf) {
        const std::string part = (pdf + ".part").toLocal8Bit().toStdString();
        std::error_code error;
        if (ok)
            std::filesystem::rename(part, pdf.toLocal8Bit().toStdString(), error);
        ok = ok && !error;
        if (!ok)
            std::filesystem::remove(part, error);
    }
    abortDlg.Destroy(0);
    if (ownerWasEnabled)
        owner->EnableWindow(true);
    if (!ok)
        return false;
    if (printed)
        printed(pages);
    impl_->lastOutput = ToCp1252(toPdf ? pdf : printer.printerName());
    return true;
}
