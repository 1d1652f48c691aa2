#pragma once
// Printing: a printout draws its pages on a printer device context (pixels at the printer's
// resolution, with its physical offsets); what it draws goes to the default printer, or to a
// PDF file when the system has no printer, as lines, fills and texts.
#include <memory>
#include <string>
#include <string_view>

#include "platform/DC.h"
#include "platform/Dialog.h"

class QImage;
class TWindow;
class TStatic;
class TButton;

class TPrintout {
public:
    explicit TPrintout(std::string_view title) : title_(title) {}
    virtual ~TPrintout() = default;
    TPrintout(const TPrintout&) = delete;
    TPrintout& operator=(const TPrintout&) = delete;

    // Pages the print dialog offers; all 0: no choice, page 1 is printed.
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual void SetPrintParams(TDC* dc, TSize pageSize);
    virtual bool HasPage(int pageNumber);
    virtual void BeginPrinting() {}
    virtual void EndPrinting() {}
    virtual void PrintPage(int page, TRect& rect, unsigned flags);

    const std::string& GetTitle() const { return title_; }
    // The file of the document printed (a name alone for an unnamed document): a job that
    // prints into a file offers a PDF named after it, beside it; without one, after the title.
    void SetDocumentPath(std::string_view path) { documentPath_ = path; }
    const std::string& DocumentPath() const { return documentPath_; }
    TDC* GetDC() const { return dc_; }
    // Ends the job; nothing of it is printed.
    void AbortPrint() { aborted_ = true; }
    bool IsAborted() const { return aborted_; }

private:
    std::string title_;
    std::string documentPath_;
    TDC* dc_ = nullptr;
    bool aborted_ = false;
};

namespace detail {
class DrawingSink;
}

// A device context on one printed page: its pixels, and what is drawn passed on as lines, fills
// and texts to the printer when a sink is given.
class TPrintDC : public TDC {
public:
    TPrintDC(int width, int height, int dpi, TSize physicalOffset);
    // The page's pixels are given (white), so that they can be made before the drawing begins.
    TPrintDC(std::shared_ptr<QImage> page, int dpi, TSize physicalOffset,
             std::unique_ptr<detail::DrawingSink> printer);
    ~TPrintDC() override;

private:
    std::unique_ptr<detail::DrawingSink> printer_;
};

// The modeless "Drucken" dialog shown while a printout runs: the document's title, the page
// being printed and an abort button. The print loop asks it between pages. It belongs to no
// window, so that it takes its input while the printing window draws its pages in a run (whose
// input waits): its abort also ends that run at once.
class TPrinterAbortDlg : public TDialog {
public:
    static constexpr int kTitleId = 101;
    static constexpr int kPageId = 102;
    // `printing` is the window whose printout runs, or null.
    TPrinterAbortDlg(TWindow* printing, std::string_view title);
    ~TPrinterAbortDlg() override;
    void SetPage(int page);
    // Lets queued input reach the dialog; true once the user asked to stop.
    bool PollAborted();
    bool Aborted() const { return aborted_; }

    void CmCancel() override;

private:
    std::unique_ptr<TStatic> title_;
    std::unique_ptr<TStatic> page_;
    std::unique_ptr<TButton> abort_;
    TWindow* printing_;
    bool aborted_ = false;
};

namespace detail {
struct PrinterImpl;
}

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The printer-setup dialog; true when confirmed.
    bool Setup(TWindow* parent);
    // Prints the printout's pages, with the print dialog first when prompt is set, and the
    // abort dialog while the pages are drawn and sent. False when cancelled, aborted (by the
    // printout or the user) or the output failed.
    bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // Resolution of the pages in pixels per inch, 36 to 1200 (300 unless a test sets it).
    void SetResolution(int dpi);
    // Where the last job went: the printer's name or the PDF file's path.
    std::string LastOutput() const;

private:
    std::unique_ptr<detail::PrinterImpl> impl_;
};
