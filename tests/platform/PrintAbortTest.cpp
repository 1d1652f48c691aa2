// The abort dialog of a running printout: shown while pages are drawn, stops the job when the
// user asks, and leaves no output behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "tests/drivers/TestSeam.h"

namespace fs = std::filesystem;

namespace {

// Prints a four-page document and lets a scripted user act on the abort dialog from within the
// drawing of a chosen page. TPrinter calls back into FourPages, which reads the dialog's texts
// through the test seam, notes them and then clicks or presses a key. The test compares the noted
// pages, the result of Print and the PDF in the output folder for each case.
enum class UserAction { None, ClickAbort, PressEscape };

// Four pages; the user acts on the abort dialog while the given page is drawn.
class FourPages : public TPrintout {
public:
    // Pages count from 1, so an actAt of 0 means that the user never acts.
    FourPages(int actAt, UserAction action)
        : TPrintout("kurve.qv2"), actAt_(actAt), action_(action) {}
    void GetDialogInfo(int& minPage, int& maxPage, int& from, int& to) override {
        minPage = from = 1;
        maxPage = to = 4;
    }
    bool HasPage(int page) override { return page >= 1 && page <= 4; }
    void PrintPage(int page, TRect&, unsigned) override {
        TDialog* dialog = testseam::PrintAbortDialog();
        ASSERT_NE(dialog, nullptr) << "the dialog is up while page " << page << " is drawn";
        caption = dialog->GetCaption();
        title = testseam::TextOf(*dialog, TPrinterAbortDlg::kTitleId);
        // Noted before the user acts, so the page on which the job is stopped counts as drawn: an
        // abort on page 2 leaves two entries.
        shown.push_back(testseam::TextOf(*dialog, TPrinterAbortDlg::kPageId));
        if (page != actAt_)
            return;
        if (action_ == UserAction::ClickAbort)
            EXPECT_TRUE(testseam::Click(*dialog, IDCANCEL));
        else if (action_ == UserAction::PressEscape)
            testseam::PressKey(*dialog, VK_ESCAPE);
    }
    std::string caption, title;
    std::vector<std::string> shown;

private:
    int actAt_;
    UserAction action_;
};

TEST(PrintAbort, TheUserStopsARunningPrintout) {
    const fs::path dir = fs::temp_directory_path() / ("qv_print_abort_" + std::to_string(getpid()));
    // The last case aborts on page 4: all pages have been drawn by then, yet the job must still
    // count as stopped and leave no file.
    struct Case {
        int actAt;
        UserAction action;
        bool printed;
        std::size_t pagesDrawn;
    } cases[] = {{0, UserAction::None, true, 4},
                 {2, UserAction::ClickAbort, false, 2},
                 {1, UserAction::PressEscape, false, 1},
                 {4, UserAction::ClickAbort, false, 4}};
    for (const Case& c : cases) {
        // Each case starts with an empty folder, or the PDF of the first one would be taken for
        // output of a stopped job.
        fs::remove_all(dir);
        fs::create_directories(dir);
        testseam::SetPrintOutputFolder(dir.string());
        TPrinter printer;
        printer.SetResolution(36);
        FourPages out(c.actAt, c.action);
        EXPECT_EQ(printer.Print(nullptr, out, false), c.printed) << c.actAt;
        EXPECT_EQ(out.shown.size(), c.pagesDrawn) << c.actAt;
        EXPECT_EQ(out.caption, "Drucken");
        EXPECT_EQ(out.title, "kurve.qv2");
        // The size check above does not end the test when it fails, and front must not be called
        // on an empty vector.
        if (!out.shown.empty()) {
            EXPECT_EQ(out.shown.front(), "Seite 1");
        }
        EXPECT_EQ(fs::exists(dir / "kurve.pdf"), c.printed) << "no file of a stopped job";
        EXPECT_EQ(testseam::PrintAbortDialog(), nullptr) << "the dialog goes with the job";
    }
    testseam::SetPrintOutputFolder("");
    fs::remove_all(dir);
}

} // namespace
