/*
 * Opens a 3-D window and its F1 dialog, the quiz, the mapper and the planets in turn, and at each
 * stop prints the top windows and saves a picture of the active one, to be looked at rather than
 * compared.
 */
#include <gtest/gtest.h>
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"
namespace {
void Dump(const char* tag) {
    for (auto& w : live::TopWindows()) std::printf("%s: win '%s' active %d modal %d\n", tag, w.caption.c_str(), w.active, w.modal);
    auto a = live::ActiveWindow();
    // Without an active window only the list is printed. The tag becomes part of the file name:
    // "quiz" gives /tmp/tier-quiz.png.
    if (a.handle) live::GrabScreenRect(a.frame).SavePng(std::string("/tmp/tier-") + tag + ".png");
}
}
TEST(Explore, All) {
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(60));
    // The launcher is clicked to the front before each "Fenster" menu, because the window opened
    // last would otherwise be the active one.
    user.WaitActive("Quorvil")
        .Key(VK_F3).WaitActive("Unbenannt1.qv3").Settle()
        .Key(VK_F1).Wait("modal", []{ return live::ActiveWindow().modal; }).Do("d", []{ Dump("3d-dlg"); })
        .Key(VK_RETURN).WaitActive("Unbenannt1.qv3").Settle().Settle().Do("d", []{ Dump("3d"); })
        .Expect("click the launcher", [] { return ClickWindowCaptioned("Quorvil"); }).WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Funktions-Quiz"}).Settle().Settle().Do("d", []{ Dump("quiz"); })
        .Expect("click the launcher", [] { return ClickWindowCaptioned("Quorvil"); }).WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"}).Settle().Settle().Do("d", []{ Dump("map"); })
        .Expect("click the launcher", [] { return ClickWindowCaptioned("Quorvil"); }).WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"}).Settle().Settle().Do("d", []{ Dump("planets"); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
