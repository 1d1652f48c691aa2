// The planets window's main road as a user takes it: it opens and runs its system, the orbits
// are seen on the screen while it runs, A ends the run, the window closes without saving.
#include <gtest/gtest.h>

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
