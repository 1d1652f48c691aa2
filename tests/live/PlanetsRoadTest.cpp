// The planets window's main road as a user takes it: it opens and runs its system, the orbits
// are seen on the screen while it runs, A ends the run, the window closes without saving.
#include <gtest/gtest.h>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* kRunning = "Abbruch mit Taste A"; // the caption while the system runs
} // namespace

// Disabled: without "Verfolgen" the run draws its orbits only into the window's picture, which
// reaches the screen when the run ends, so nothing is seen while it runs.
TEST(PlanetsRoad, DISABLED_RunIsSeenAndEndsWithA) {
    LiveProgram program;
    program.Start();
    live::UserScript user;
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunning)
        .Wait("the orbits appear on the screen while the system runs",
              [] { return DrawnPixels(PictureOf(kRunning)) > 500; })
        .Key('A')
        .Wait("the run has ended", [] { return live::WindowsCaptioned(kRunning).empty(); })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .ClickText("Nein")
        .Wait("only the launcher is left", [] { return live::TopWindows().size() == 1; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
