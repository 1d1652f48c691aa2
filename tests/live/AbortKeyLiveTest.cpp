// The abort key as a user presses it: A stops a long run wherever the keyboard is among the
// program's windows, where the program left it, in the dialog that started the run or in
// another window the user clicked, and the window's caption is back once the run has stopped.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "framework/launcher/LauncherSettings.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kInventory = "Inventar f\xFCr Unbenannt1.qv2";

// The planets window opens from the launcher's menu and runs its system until A stops it.
live::UserScript& OpenPlanets(live::UserScript& user, HWND& window) {
    return user.ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunCaption)
        .Do("note the running window",
            [&window] { window = live::WindowsCaptioned(kRunCaption).front().handle; });
}

// A stopped the run: the caption is back and the picture stays as it is.
live::UserScript& ExpectStopped(live::UserScript& user, HWND& window) {
    auto last = std::make_shared<live::Pixels>();
    auto calm = std::make_shared<int>(0);
    return user.Wait("the run has stopped and its caption is back", [] { return !RunShown(); })
        .Wait("the picture stays as it is", [&window, last, calm] {
            live::Pixels now = live::GrabClient(window);
            *calm = PixelsChanged(now, *last) == 0 ? *calm + 1 : 0;
            *last = std::move(now);
            return *calm >= 20;
        });
}

// The planets window opens with a system that stops by itself once an orbit leaves the view;
// A ends that run (and leaves the count of positions drawn in the system), and the body dialog,
// opened from the inventory dialog, draws the system anew with "Grenzen setzen" off and "Viele"
// positions: a run that only A ends.
live::UserScript& StartEndlessRun(live::UserScript& user, HWND& planets) {
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    user.WaitActive("Quorvil");
    OpenPlanets(user, planets).Key('A');
    return ExpectStopped(user, planets)
        .Key('I', MK_CONTROL)
        .WaitActive(kInventory)
        .ClickText("Bearbeiten")
        .WaitActive("Planetensystem")
        .ClickText("Grenzen setzen")
        .ClickText("Viele")
        .ClickText("Zeichnen")
        .Wait("the system runs again", RunShown)
        .Do("note the time", [since] { *since = std::chrono::steady_clock::now(); })
        .Wait(
            "the system still runs a second later",
            [since] { return std::chrono::steady_clock::now() - *since > std::chrono::seconds(1); })
        .Expect("the system still runs", RunShown);
}

// Where the user presses A while the system runs after "Zeichnen".
enum class KeyboardAt { WhereTheProgramLeftIt, ClickedIntoTheInventory };

void AStopsTheRunAfterZeichnen(KeyboardAt at) {
    LiveProgram program;
    program.Start();
    HWND planets = nullptr;
    live::UserScript user(std::chrono::seconds(60));
    StartEndlessRun(user, planets);
    if (at == KeyboardAt::ClickedIntoTheInventory)
        user.Expect("click the inventory dialog", [] { return ClickWindowCaptioned(kInventory); })
            .WaitActive(kInventory);
    user.Key('A');
    ExpectStopped(user, planets);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// While the planets system runs, the user clicks another window of the program, the launcher
// (stored at the lower right of the screen, out of the graph windows' way) or a 2-D window, and
// presses A there: the run stops and the clicked window stays active. On the X server only,
// whose window manager places the windows side by side where they fit: without one, the
// windows may lie on top of each other.
void AStopsTheRunFromAnotherWindow(const char* other) {
    LiveProgram program;
    LauncherSettings launcher;
    const TSize screen = live::ScreenSize();
    launcher.placement = {screen.cx - 260, screen.cy - 180, 220, 120, false};
    ASSERT_TRUE(WriteLauncherSettings(program.Folder() / "qv.ini", launcher));
    program.Start();
    HWND planets = nullptr;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Expect("click the launcher", [] {
        return ClickWindowCaptioned("Quorvil");
    });
    StartEndlessRun(user, planets)
        .Expect("click the other window", [other] { return ClickWindowCaptioned(other); })
        .WaitActive(other)
        .Expect("the system still runs", RunShown)
        .Key('A');
    ExpectStopped(user, planets).Expect("the clicked window stays active", [other] {
        return live::ActiveWindow().caption == other;
    });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(AbortKeyLive, AStopsThePlanetsRunWhereTheProgramLeftTheKeyboard) {
    AStopsTheRunAfterZeichnen(KeyboardAt::WhereTheProgramLeftIt);
}

TEST(AbortKeyLive, AStopsThePlanetsRunFromTheInventoryDialog) {
    AStopsTheRunAfterZeichnen(KeyboardAt::ClickedIntoTheInventory);
}

TEST(OnX, AStopsARunFromTheInventoryDialogTheLauncherAndAnotherGraphWindow) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    AStopsTheRunAfterZeichnen(KeyboardAt::ClickedIntoTheInventory);
    for (const char* other : {"Quorvil", kUntitled2D}) {
        SCOPED_TRACE(other);
        AStopsTheRunFromAnotherWindow(other);
    }
}
