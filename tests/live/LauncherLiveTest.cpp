// The launcher as a user meets it: its menu through real clicks, its accelerators through real
// keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// The settings folder would lie under a file, so "qv.ini" cannot be written: "Beenden" says so
// once, and the launcher closes when the user has read it.
void SettingsThatCannotBeWrittenAreReportedAtTheEnd() {
    const std::filesystem::path base = FreshTestFolder("qv_live_settings");
    std::ofstream(base / "datei") << "keine Ordner";
    const std::filesystem::path folder = base / "datei" / "einstellungen";
    {
        LiveProgram program(folder);
        TPlotFrame& launcher = program.Start();
        live::UserScript user;
        user.WaitActive("Quorvil")
            .ChooseMenu({"Fenster", "Beenden"})
            .Wait(
                "a box says the settings were not saved",
                [&] {
                    const live::ScreenWindow box = live::ActiveWindow();
                    return live::HoldsKeyboard(box) &&
                           !live::ControlRectWithText(
                                box,
                                "Die Einstellungen wurden nicht gespeichert (Dokumente sind "
                                "davon nicht betroffen). Dieser Ordner ist nicht beschreibbar:\n" +
                                    folder.string() + "/")
                                .IsEmpty();
                })
            .Key(VK_RETURN)
            .Wait("the launcher closes", [&] { return launcher.GetHandle() == nullptr; })
            .Expect("no further box", [] {
                for (const live::ScreenWindow& w : live::TopWindows())
                    if (w.visible)
                        return false;
                return true;
            });
        EXPECT_TRUE(user.Run()) << user.Failure();
    }
    std::filesystem::remove_all(base);
}

} // namespace

TEST(LauncherLive, SettingsThatCannotBeWrittenAreReportedAtTheEnd) {
    SettingsThatCannotBeWrittenAreReportedAtTheEnd();
}

TEST(OnX, LauncherSettingsThatCannotBeWrittenAreReportedAtTheEnd) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    SettingsThatCannotBeWrittenAreReportedAtTheEnd();
}

TEST(LauncherLive, MenuClicksAndAcceleratorsOpenGraphWindows) {
    MenuClicksAndAcceleratorsOpenGraphWindows();
}

TEST(OnX, LauncherMenuClicksAndAcceleratorsOpenGraphWindows) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    MenuClicksAndAcceleratorsOpenGraphWindows();
}
