// The planets window's main road as a user takes it: it opens and runs its system, the orbits
// are seen on the screen while it runs, A ends the run, the window closes without saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* kRunning = "Abbruch mit Taste A"; // the caption while the system runs
constexpr int kGrowth = 20; // pixels of orbit: a few steps of the slowest random system
} // namespace

// The first run is drawn by the window's first paint; its system follows its orbits ("Verfolgen"),
// so they are seen while the paint still runs.
TEST(PlanetsRoad, RunIsSeenAndEndsWithA) {
    LiveProgram program;
    program.Start();
    // The pixels of the orbits on the screen while the system runs (none once it has ended):
    // those in colour, neither the white background nor the black of a screen not yet painted.
    // The screen is read at most every 150 ms: the run pays for every read in its polls.
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastRead;
    int orbit = 0;
    const auto OrbitPixels = [&] {
        if (Clock::now() - lastRead >= std::chrono::milliseconds(150)) {
            lastRead = Clock::now();
            const live::Pixels p = PictureOf(kRunning);
            orbit = p.CountOther(RGB(255, 255, 255)) - p.Count(RGB(0, 0, 0));
        }
        return orbit;
    };
    int seen = 0;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunning)
        .Wait("the orbits appear on the screen while the system runs",
              [&] { return (seen = OrbitPixels()) >= kGrowth; })
        .Wait("they grow there while it runs", [&] { return OrbitPixels() >= seen + kGrowth; })
        .Key('A')
        .Wait("the run has ended", [] { return live::WindowsCaptioned(kRunning).empty(); })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .ClickText("Nein")
        .Wait("only the launcher is left", [] { return live::TopWindows().size() == 1; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

namespace {

// The strip between the window's title bar (or the top of its frame where there is none) and its
// client area as the screen shows it: the menu bar.
live::Pixels MenuBarOnScreen(const live::ScreenWindow& w) {
    const int top = std::max(w.frame.top, w.titleBar.bottom);
    if (w.client.top - top < 10)
        return {};
    return live::GrabScreenRect({w.client.left, top, w.client.right, w.client.top});
}

// The first run is drawn by the window's first paint: the window's menu bar is on the screen
// while it runs, as it is once the run has ended.
void TheMenuBarIsSeenWhileTheFirstRunGoes() {
    LiveProgram program;
    program.Start();
    live::Pixels running, ended;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunning)
        .Do("read the menu bar while the system runs",
            [&] { running = MenuBarOnScreen(live::ActiveWindow()); })
        .Key('A')
        .Wait("the run has ended", [] { return live::WindowsCaptioned(kRunning).empty(); })
        .Settle()
        .Do("read the menu bar again", [&] { ended = MenuBarOnScreen(live::ActiveWindow()); })
        .Expect("the menu bar was read", [&] { return !running.Empty() && !ended.Empty(); })
        .Expect("it showed its background and its items while the system ran", [&] {
            const COLORREF background = FillColour(ended);
            return FillColour(running) == background &&
                   running.Count(background) * 10 >= running.width * running.height * 6 &&
                   PixelsChanged(running, ended) * 20 < running.width * running.height;
        })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .ClickText("Nein");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// While the system runs, the user opens a menu of the planets window and leaves it with Escape.
void AMenuOpenedWhileTheSystemRunsClosesWithEscape() {
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunning)
        .ChooseMenu({"Ansicht"})
        .Wait("the menu is open", live::PopupOpen)
        .Key(VK_ESCAPE)
        .Wait("Escape closes it", [] { return !live::PopupOpen(); })
        .Expect("while the system still runs", [] { return !live::WindowsCaptioned(kRunning).empty(); })
        .Key('A')
        .Wait("the run has ended", [] { return live::WindowsCaptioned(kRunning).empty(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(PlanetsRoad, AMenuOpenedWhileTheSystemRunsClosesWithEscape) {
    AMenuOpenedWhileTheSystemRunsClosesWithEscape();
}

TEST(OnX, AMenuOfThePlanetsWindowOpenedWhileItsSystemRunsClosesWithEscape) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    AMenuOpenedWhileTheSystemRunsClosesWithEscape();
}

TEST(PlanetsRoad, TheMenuBarIsSeenWhileTheFirstRunGoes) {
    TheMenuBarIsSeenWhileTheFirstRunGoes();
}

TEST(OnX, ThePlanetsWindowsMenuBarIsSeenWhileItsFirstRunGoes) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheMenuBarIsSeenWhileTheFirstRunGoes();
}
