// Printing as a user starts it: Strg+P in a graph window opens the print dialog, which offers the
// name the printed file will have (the document's name with ".pdf" in place of its extension), and
// Return prints the picture in its print area.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/docwin/PrintArea.h"
#include "tests/drivers/TestSeam.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/PrintFolder.h"
#include "tests/live/ScreenChecks.h"
#include "tests/support/OutsideReaders.h"
#include "tests/support/PdfText.h"

namespace {

// A fresh program whose print jobs go to its settings folder.
class PrintLive : public ::testing::Test {
protected:
    void SetUp() override {
        program_.Start();
        printed_.emplace(program_.Folder().string());
    }

    // A 2-D window and its print dialog through the keys, until the dialog shows the name of the
    // file it will print to.
    live::UserScript& OpenPrintDialog(live::UserScript& user) const {
        return user.WaitActive("Quorvil")
            .Key(VK_F2)
            .WaitActive(kUntitled2D)
            .Settle()
            .Key('P', MK_CONTROL)
            .Wait("the print dialog shows the file's name", [this] {
                const live::ScreenWindow dialog = live::ActiveWindow();
                return dialog.modal && live::ControlRectWithText(dialog, pdf_).Width() > 0;
            });
    }

    LiveProgram program_;
    std::optional<PrintFolder> printed_;
    const std::string pdf_ = program_.Folder().string() + "/Unbenannt1.pdf";
};

} // namespace

TEST_F(PrintLive, ThePrintDialogOffersTheNameOfThePrintedFile) {
    live::UserScript user;
    OpenPrintDialog(user).Key(VK_ESCAPE).Wait("the print dialog is gone",
                                              [] { return !live::ActiveWindow().modal; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The scale numbers at the edges of the default view, "-5" and "5", print whole inside the print
// area, as a PDF reader reads the page.
TEST_F(PrintLive, ReturnPrintsTheScaleNumbersWholeInThePrintArea) {
    QV_NEED_READER(ProgramInstalled("pdftotext"), "pdftotext (poppler-utils)");
    live::UserScript user;
    OpenPrintDialog(user).Key(VK_RETURN).Wait("the page is printed", [this] {
        return std::filesystem::exists(pdf_) && live::ActiveWindow().caption == kUntitled2D;
    });
    ASSERT_TRUE(user.Run()) << user.Failure();

    // The window's print area as it starts, in points: the paper is drawn from its corner.
    const PrintAreaSpec area;
    const double left = 72 * double(area.leftMargin), right = left + 72 * double(area.width);
    const double top = 72 * double(area.topMargin), slack = 0.5; // pdftotext's rounding
    const std::vector<PdfWord> numbers = PdfNumbers(PdfWords(pdf_));
    bool minusFive = false, five = false;
    for (const PdfWord& w : numbers) {
        EXPECT_TRUE(w.left >= left - slack && w.right <= right + slack && w.top >= top - slack)
            << w.text << " at " << w.left << ".." << w.right << " x " << w.top << ".." << w.bottom;
        minusFive = minusFive || w.text == "-5";
        five = five || w.text == "5";
    }
    EXPECT_TRUE(minusFive && five) << numbers.size() << " numbers on the page";
}
