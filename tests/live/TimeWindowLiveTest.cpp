// A time window as a user meets it: it opens showing its coordinate system, and its "Hilfe"
// shows the help about time windows, also when the help window was minimised.
#include <gtest/gtest.h>

#include <string>

#include "framework/textwin/TextWin.h"
#include "platform/RichEdit.h"
#include "platform/Window.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kTimeParent = "Unbenannt1.qv2";
// The hex escape \xFC is the single byte for "ü" in Windows-1252; it ends before the "r" because
// that is no hex digit, so the literal needs no split here.
constexpr const char* kTimeWindow = "x-Fenster f\xFCr Unbenannt1.qv2";

// Rows and columns of the picture that one colour crosses nearly whole (at least 90 %): the
// axes of a coordinate system with nothing else drawn.
int FullLines(const live::Pixels& p, COLORREF colour) {
    int lines = 0;
    for (int y = 0; y < p.height; ++y) {
        int n = 0;
        for (int x = 0; x < p.width; ++x)
            n += p.At(x, y) == colour;
        // Adds 0 or 1, in whole numbers: a row 400 pixels wide needs 360 of the colour, as 3600 >=
        // 3600, while 359 fall short.
        lines += n * 10 >= p.width * 9;
    }
    for (int x = 0; x < p.width; ++x) {
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            n += p.At(x, y) == colour;
        lines += n * 10 >= p.height * 9;
    }
    return lines;
}

// The window found at the first "Hilfe" is kept in `help` and checked again after the second one,
// so the last wait passes only if that same window is no longer minimised; opening another one
// beside it would not do.
void OpensWithItsAxesAndItsHelpIsAboutTimeWindows() {
    LiveProgram program;
    program.Start();
    // The steps capture this by reference and run in Run(), so it has to outlive the script.
    TTextWin* help = nullptr;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kTimeParent)
        .ChooseMenu({"&Eine", "&DGL Extras", "x(t)-Fenster ..."})
        .WaitActive(kTimeWindow)
        .Wait("the new time window shows a horizontal and a vertical axis",
              [] { return FullLines(PictureOf(kTimeWindow), RGB(0, 0, 0)) >= 2; })
        .ChooseMenu({"&Hilfe"})
        .Wait("a help window is on the screen",
              [&] {
                  // A captioned window that is no TTextWin is passed over, and with several
                  // matches the last one is kept. Until one is found, the wait goes on and no
                  // later step dereferences null.
                  for (const live::ScreenWindow& w : live::WindowsCaptioned(kHelpWindow))
                      if (auto* text = dynamic_cast<TTextWin*>(TWindow::FromHandle(w.handle)))
                          help = text;
                  return help != nullptr;
              })
        .Expect("it shows the help of \"Extras\" with \"Zeitfenster\" selected",
                [&] {
                    const std::string shown = help->Edit->GetText();
                    // Equal ends mean no selection; start < end is tested before substr, so the
                    // length is positive, 11 for "Zeitfenster".
                    int start = 0, end = 0;
                    help->Edit->GetSelection(start, end);
                    return shown.starts_with("EXTRAS") && start < end &&
                           shown.substr(std::size_t(start), std::size_t(end - start)) ==
                               "Zeitfenster";
                })
        .WaitActive(kHelpWindow)
        .Do("minimise the help window", [] { live::Minimise(live::ActiveWindow()); })
        .Wait("it is minimised", [&] { return help->IsIconic(); })
        .Do("back to the time window", [] { ClickWindowCaptioned(kTimeWindow); })
        .WaitActive(kTimeWindow)
        .ChooseMenu({"&Hilfe"})
        .Wait("\"Hilfe\" brings the help window back",
              [&] { return !help->IsIconic() && !live::WindowsCaptioned(kHelpWindow).empty(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(TimeWindowLive, OpensWithItsAxesAndItsHelpIsAboutTimeWindows) {
    OpensWithItsAxesAndItsHelpIsAboutTimeWindows();
}

TEST(OnX, TheTimeWindowOpensWithItsAxesAndItsHelpIsAboutTimeWindows) {
    // The skip returns from the test before any program is started.
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    OpensWithItsAxesAndItsHelpIsAboutTimeWindows();
}
