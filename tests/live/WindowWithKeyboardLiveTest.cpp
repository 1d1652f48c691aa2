// On the X server a window counts as active for the scripts once the server gives it the keyboard
// as well. The toolkit counts a window active as soon as it asks the window manager to activate
// it, and still counts it active for a moment after the server gave the keyboard to another
// window: a step that waited for such a passing state found no active window a moment later.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/live/MapperPairSteps.h"

namespace {

// Gives the keyboard to the visible window of that caption as another program of the X server
// may, past the window manager; returns once the server has given it.
bool ServerGivesKeyboardTo(const std::string& caption) {
    const std::string command =
        "xdotool search --onlyvisible --name '^" + caption + "$' windowfocus --sync 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return false;
    char line[256];
    while (std::fgets(line, sizeof line, out))
        std::fputs(line, stderr);
    return pclose(out) == 0;
}

} // namespace

TEST(OnX, AWindowIsActiveForTheScriptsWhileTheServerGivesItTheKeyboard) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    live::Pixels domain, range;
    live::UserScript user(std::chrono::seconds(90));
    OpenMapperPair(user, domain, range)
        .Expect("the domain window holds the keyboard",
                [] { return live::HoldsKeyboard(live::ActiveWindow()); })
        // The program reads the server's focus change only in its next turn of the event loop.
        .Expect("the server gives the keyboard to the launcher; the toolkit has not read it yet",
                [] {
                    if (!ServerGivesKeyboardTo("Quorvil"))
                        return false;
                    const live::ScreenWindow active = live::ActiveWindow();
                    return active.caption == kMapperDomain && !live::HoldsKeyboard(active);
                })
        .WaitActive("Quorvil")
        .Expect("click the domain window", [] { return ClickWindowCaptioned(kMapperDomain); })
        .WaitActive(kMapperDomain);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The window the X server leaves the keyboard to stays active after a focus-out the program reads
// for it (as the focus-out of a dialog closed before the window manager had moved the keyboard to
// it, read after the program had asked to activate its owner): its keys and menu work on.
TEST(OnX, TheWindowThatKeepsTheKeyboardStaysActiveAfterAFocusOut) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    live::Pixels domain, range;
    live::UserScript user(std::chrono::seconds(60));
    std::chrono::steady_clock::time_point reported;
    const auto modalOpen = [] { return live::ActiveWindow().modal; };
    OpenMapperPair(user, domain, range)
        .Do("the server reports a focus-out of the domain window, which keeps the keyboard",
            [&] {
                live::ReportFocusOut(live::ActiveWindow());
                reported = std::chrono::steady_clock::now();
            })
        // The toolkit drops the active window 100 ms after a focus-out that no focus-in follows.
        .Wait("half a second passed",
              [&] {
                  return std::chrono::steady_clock::now() - reported >
                         std::chrono::milliseconds(500);
              })
        .Expect("the domain window is active",
                [] { return live::HoldsKeyboard(live::ActiveWindow()); })
        .Key(VK_F4)
        .Wait("the equation dialog F4 opens is shown", modalOpen)
        .Key(VK_ESCAPE)
        .WaitActive(kMapperDomain)
        .ChooseMenu({"Gleichung", "Strecke", "(x;y) ..."})
        .Wait("the equation dialog of the menu is shown", modalOpen)
        .Key(VK_ESCAPE)
        .WaitActive(kMapperDomain);
    EXPECT_TRUE(user.Run()) << user.Failure();
}
