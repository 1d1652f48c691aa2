// The planets window's main road as a user takes it: it opens and runs its system, the orbits
// are seen on the screen while it runs, A ends the run, the window closes without saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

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

// Pixels of orbits (in colour: neither the white background nor the black of a screen not yet
// painted) in both pictures of one size.
int OrbitInBoth(const live::Pixels& a, const live::Pixels& b) {
    if (a.width != b.width || a.height != b.height)
        return 0;
    const auto orbit = [](COLORREF c) { return c != RGB(255, 255, 255) && c != RGB(0, 0, 0); };
    int both = 0;
    for (std::size_t i = 0; i < a.colours.size(); ++i)
        both += orbit(a.colours[i]) && orbit(b.colours[i]);
    return both;
}

// A system without the view's limits, stopped with A after a while, then the view zoomed out
// with Bild-ab: the new run, as long as the stopped one, follows its orbits on a picture of the
// new scale alone, without the orbits and end markers of the stopped one.
void ARunAfterZoomingOutShowsOneScale() {
    LiveProgram program;
    program.Start();
    live::Pixels stopped;
    int stoppedDrawn = 0;
    // The screen is read at most every 150 ms: the run pays for every read in its polls.
    auto lastRead = std::make_shared<std::chrono::steady_clock::time_point>();
    const auto Throttled = [lastRead] {
        if (std::chrono::steady_clock::now() - *lastRead < std::chrono::milliseconds(150))
            return false;
        *lastRead = std::chrono::steady_clock::now();
        return true;
    };
    const auto Runs = [] { return !live::WindowsCaptioned(kRunning).empty(); };
    live::UserScript user(std::chrono::seconds(90));
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunning)
        .Key('A')
        .Wait("the first run has ended", [Runs] { return !Runs(); })
        .Key('I', MK_CONTROL)
        .WaitActivePrefix("Inventar")
        .ClickText("Bearbeiten")
        .WaitActive("Planetensystem")
        .ClickText("Grenzen setzen")
        .ClickText("Viele")
        .ClickText("Zeichnen")
        .Wait("the system runs without limits", Runs)
        .Wait("its orbits grow",
              [Throttled] {
                  if (!Throttled())
                      return false;
                  const live::Pixels p = PictureOf(kRunning);
                  return OrbitInBoth(p, p) >= 20 * kGrowth;
              })
        .Key('A')
        .Wait("the run has ended", [Runs] { return !Runs(); })
        .Settle()
        .Do("keep the stopped picture",
            [&] {
                stopped = PictureOf(kUntitled2D);
                stoppedDrawn = OrbitInBoth(stopped, stopped);
            })
        .Do("to the planets window", [] { ClickWindowCaptioned(kUntitled2D); })
        .WaitActive(kUntitled2D)
        .Key(VK_NEXT)
        .Wait("the zoomed-out run goes", Runs)
        .Wait("while it goes, the stopped orbits are gone from the screen",
              [&] {
                  if (!Throttled())
                      return false;
                  const live::Pixels running = PictureOf(kRunning);
                  return !running.Empty() && OrbitInBoth(running, stopped) * 3 < stoppedDrawn;
              })
        .Key('A')
        .Wait("the run has ended", [Runs] { return !Runs(); });
    EXPECT_TRUE(user.Run()) << user.Failure() << " (stopped picture: " << stoppedDrawn
                            << " pixels drawn)";
}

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
        .Expect("it showed its background and its items while the system ran",
                [&] {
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
        .Expect("while the system still runs",
                [] { return !live::WindowsCaptioned(kRunning).empty(); })
        .Key('A')
        .Wait("the run has ended", [] { return live::WindowsCaptioned(kRunning).empty(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(PlanetsRoad, ARunAfterZoomingOutShowsOneScale) {
    ARunAfterZoomingOutShowsOneScale();
}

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
