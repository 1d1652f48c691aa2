// The value table of a surface as a user opens it: the example surface of the 3-D window, then
// "Tabelle" in its inventory, and the table window shows the heights over the surface's mesh.
#include <gtest/gtest.h>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* kSurfaceWindow = "Unbenannt1.qv3";
// A one-line message ("keine Tabelle für diesen Eintrag") inks far fewer pixels than a grid of
// numbers that fills the window.
constexpr int kGridInk = 3000;
} // namespace

TEST(ValueTableLive, TheTableOfASurfaceShowsItsGridOfHeights) {
    LiveProgram program;
    program.Start();
    live::Pixels table;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(kSurfaceWindow).Settle();
    user.Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Key(VK_RETURN)
        .WaitActive(kSurfaceWindow)
        .Settle()
        .Key('I', MK_CONTROL)
        .WaitActivePrefix("Inventar")
        .Settle()
        .ClickText("Tabelle")
        .WaitActivePrefix("Wertetabelle [")
        .Settle()
        .Do("look at the table", [&] { table = live::GrabClient(live::ActiveWindow().handle); })
        .Expect("the table shows a grid of numbers", [&] { return DrawnPixels(table) > kGridInk; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
