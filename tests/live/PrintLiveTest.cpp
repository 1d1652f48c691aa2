// Printing as a user starts it: Strg+P in a graph window opens the print dialog, which offers the
// name the printed file will have.
#include <gtest/gtest.h>

#include <string>

#include "tests/drivers/TestSeam.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

// Print jobs go to files in the folder while it lives.
class PrintFolder {
public:
    explicit PrintFolder(const std::string& folder) { testseam::SetPrintOutputFolder(folder); }
    ~PrintFolder() { testseam::SetPrintOutputFolder({}); }
};

} // namespace

TEST(PrintLive, ThePrintDialogOffersTheNameOfThePrintedFile) {
    LiveProgram program;
    program.Start();
    const PrintFolder printed(program.Folder().string());
    const std::string pdf = program.Folder().string() + "/" + kUntitled2D + ".pdf";
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Settle()
        .Key('P', MK_CONTROL)
        .Wait("the print dialog shows the file's name",
              [&] {
                  const live::ScreenWindow dialog = live::ActiveWindow();
                  return dialog.modal && live::ControlRectWithText(dialog, pdf).Width() > 0;
              })
        .Key(VK_ESCAPE)
        .Wait("the print dialog is gone", [] { return !live::ActiveWindow().modal; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
