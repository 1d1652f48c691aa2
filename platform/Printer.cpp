#include "platform/Printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <vector>

#include "platform/TestSeam.h"
#include "platform/Window.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/GdiImpl.h"
#include "platform/detail/ModalScripts.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

// ---------------------------------------------------------------- TPrintout

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = maxPage = selFromPage = selToPage = 0;
}

void TPrintout::SetPrintParams(TDC* dc, TSize pageSize) {
    dc_ = dc;
    pageSize_ = pageSize;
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

std::string& OutputFolder() {
    static std::string folder;
    return folder;
}

std::vector<QImage>& PrintedPages() {
    static std::vector<QImage> pages;
    return pages;
}

} // namespace

TPrintDC::TPrintDC(int width, int height, int dpi, TSize physicalOffset)
    : TDC(PageContext(width, height, dpi, physicalOffset)) {}
TPrintDC::~TPrintDC() = default;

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

int TPrinter::Resolution() const {
    return impl_->dpi;
}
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
    return dlg.exec() == QDialog::Accepted;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    QPrinter& printer = impl_->printer;
    bool toPdf = QPrinterInfo::availablePrinters().isEmpty() || !OutputFolder().empty();
    QString title = FromCp1252(printout.GetTitle());
    if (toPdf) {
        QString folder = OutputFolder().empty() ? QDir::homePath()
                                                : QString::fromLocal8Bit(OutputFolder().c_str());
        QString name = title.isEmpty() ? QString("Quorvil") : title;
        name.replace('/', '_');
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + "/" + name + ".pdf");
    }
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
            if (dlg.exec() != QDialog::Accepted)
                return false;
        }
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
    std::vector<QImage> pages;
    printout.BeginPrinting();
    for (int page = first; page <= last && printout.HasPage(page) && !printout.IsAborted();
         ++page) {
        TPrintDC dc(w, h, dpi, offset);
        printout.SetPrintParams(&dc, {w, h});
        TRect rect{0, 0, w, h};
        printout.PrintPage(page, rect, 0);
        pages.push_back(dc.Impl().target->copy());
        if (maxPage == 0)
            break;
    }
    printout.SetPrintParams(nullptr, {w, h});
    printout.EndPrinting();
    if (printout.IsAborted() || pages.empty())
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QRectF target = printer.pageLayout().paintRectPixels(printer.resolution());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        painter.drawImage(QRectF(0, 0, target.width(), target.height()), pages[i]);
    }
    painter.end();
    PrintedPages() = pages;
    impl_->lastOutput = ToCp1252(toPdf ? printer.outputFileName() : printer.printerName());
    return true;
}

namespace testseam {

void SetPrintOutputFolder(const std::string& folder) {
    OutputFolder() = folder;
}

std::vector<TBitmap> LastPrintedPages() {
    std::vector<TBitmap> out;
    for (const QImage& img : PrintedPages()) {
        TBitmap b(1, 1);
        *b.Impl().image = img;
        out.push_back(std::move(b));
    }
    return out;
}

} // namespace testseam
