// The launcher as a user meets it: its menu through real clicks, its accelerators through real
// keys.
#include <gtest/gtest.h>

#include "tests/live/LiveProgram.h"

namespace {

// The new graph windows may cover the launcher's client area: the click that brings it back
// then lands on its title bar.
void MenuClicksAndAcceleratorsOpenGraphWindows() {
    LiveProgram program;
    program.Start();
    live::UserScript user;
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "2-dim"})
        .WaitActive("Unbenannt1.qv2")
        .Expect("click the launcher", [] { return ClickWindowCaptioned("Quorvil"); })
        .WaitActive("Quorvil")
        .Key(VK_F3)
        .WaitActive("Unbenannt1.qv3")
        .Expect("click the launcher", [] { return ClickWindowCaptioned("Quorvil"); })
        .WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Abbildungen", "Ebene z"})
        .Wait("the domain window \"Abbildung1.maz\" shows",
              [] { return !live::WindowsCaptioned("Abbildung1.maz").empty(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(LauncherLive, MenuClicksAndAcceleratorsOpenGraphWindows) {
    MenuClicksAndAcceleratorsOpenGraphWindows();
}

TEST(OnX, LauncherMenuClicksAndAcceleratorsOpenGraphWindows) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    MenuClicksAndAcceleratorsOpenGraphWindows();
}
