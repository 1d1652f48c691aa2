// Windows that store their placement reopen exactly there, framed by a window manager or not.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "framework/launcher/LauncherSettings.h"
#include "tests/live/LiveProgram.h"

namespace {

// The launcher's outer rectangle once the window system has framed and placed it and nothing
// moves any more.
TRect SettledLauncherFrame() {
    TRect last;
    auto since = std::chrono::steady_clock::now();
    live::UserScript user;
    user.WaitActive("Quorvil").Wait("the launcher stands still for a second", [&] {
        auto shown = live::WindowsCaptioned("Quorvil");
        if (shown.empty())
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (shown.front().frame != last) {
            last = shown.front().frame;
            since = now;
        }
        return now - since > std::chrono::milliseconds(1000);
    });
    EXPECT_TRUE(user.Run()) << user.Failure();
    return last;
}

// Starts and closes the launcher several times from a stored placement: every start shows it at
// that place and size, and "qv.ini" keeps it.
void ExpectLauncherKeepsPlacement() {
    LiveProgram program;
    const std::filesystem::path ini = program.Folder() / "qv.ini";
    LauncherSettings stored;
    stored.placement = {150, 100, 420, 260, false};
    ASSERT_TRUE(WriteLauncherSettings(ini, stored));
    const TRect wanted{150, 100, 150 + 420, 100 + 260};
    for (int start = 1; start <= 4; ++start) {
        program.Start();
        EXPECT_EQ(SettledLauncherFrame(), wanted) << "start " << start;
        program.Quit();
        auto kept = ReadLauncherSettings(ini);
        ASSERT_TRUE(kept) << "start " << start;
        const LauncherPlacement& p = kept->placement;
        EXPECT_EQ(TRect(p.left, p.top, p.left + p.width, p.top + p.height), wanted)
            << "qv.ini after start " << start;
    }
}

} // namespace

TEST(LauncherPlacement, KeptOverRestartsWithoutWindowManager) {
    if (live::OnXServer())
        GTEST_SKIP() << "the headless run has no window manager";
    ExpectLauncherKeepsPlacement();
}

TEST(OnX, LauncherKeepsItsPlacementOverRestarts) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    ExpectLauncherKeepsPlacement();
}
