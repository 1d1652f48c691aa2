// A window the program minimises stays minimised on an X server: the window manager shows it
// minimised and restores it only when asked to.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Window.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

TEST(OnX, AWindowTheProgramMinimisesStaysMinimised) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    auto shown = [] {
        auto windows = live::WindowsCaptioned(kUntitled2D);
        return windows.empty() ? live::ScreenWindow{} : windows.front();
    };
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Settle()
        .Do("the program minimises the 2-D window",
            [&] { TWindow::FromHandle(shown().handle)->ShowWindow(SW_MINIMIZE); })
        .Wait("the window manager shows it minimised", [&] { return shown().minimised; })
        .Settle()
        .Expect("it is still minimised", [&] { return shown().minimised; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
