// Long work of the 3-D window on a slow surface as a user meets it: the slices of "Schnitte"
// drawn as the dialog opens, the search of an intersection curve ("Suchen") and the stereogram
// each show the run's hint in a caption from their start; A stops them within a second, and
// nothing of them goes on afterwards: no hint comes back, no window of the program stays busy.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/Messages.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

// A namespace of its own: the live tests are compiled together.
namespace long_work_3d {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kFirst3D = "Unbenannt1.qv3";
// The run has gone on this long before A, so that whatever stops it stops a run in progress.
constexpr auto kRunBeforeKey = milliseconds(1500);
constexpr auto kStopLimit = milliseconds(1000);
// After the stop nothing of the work starts again for this long.
constexpr auto kQuiet = milliseconds(2000);

long long Millis(Clock::duration d) {
    return std::chrono::duration_cast<milliseconds>(d).count();
}

// Some window of the program works in a run or shows the run's hint.
bool AnythingRuns() {
    if (RunShown())
        return true;
    for (const live::ScreenWindow& w : live::TopWindows())
        if (const TWindow* window = TWindow::FromHandle(w.handle); window && IsBusy(*window))
            return true;
    return false;
}

// The 3-D window takes the surface typed into its equation dialog; its first picture is done.
live::UserScript& TypeSurface(live::UserScript& user, const std::string& formula) {
    return user.Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Key('A', MK_CONTROL)
        .Type(formula)
        .Key(VK_RETURN)
        .Wait("the equation dialog has closed", [] { return !live::ActiveWindow().modal; })
        .Wait("the surface is drawn", [] { return !AnythingRuns(); });
}

// The run the user's command started shows its hint; A a moment later gives the window back
// within a second, and then nothing runs for a while.
live::UserScript& StopWithA(live::UserScript& user) {
    struct Times {
        Clock::time_point started, pressed, stopped;
        bool ranAgain = false;
    };
    auto t = std::make_shared<Times>();
    return user.Wait("the hint shows", RunShown)
        .Do("note the time", [t] { t->started = Clock::now(); })
        .Wait("the work went on for a while",
              [t] { return Clock::now() - t->started > kRunBeforeKey; })
        .Expect("the work still runs", RunShown)
        .Do("press A",
            [t] {
                t->pressed = Clock::now();
                live::PressKey('A');
            })
        .Wait("the work has stopped",
              [t] {
                  t->stopped = Clock::now();
                  return !AnythingRuns();
              })
        .Expect("it stopped within a second",
                [t] {
                    std::printf("A stopped the work %lld ms after the key\n",
                                Millis(t->stopped - t->pressed));
                    return t->stopped - t->pressed < kStopLimit;
                })
        .Wait("a while passes",
              [t] {
                  t->ranAgain = t->ranAgain || AnythingRuns();
                  return Clock::now() - t->stopped > kQuiet;
              })
        .Expect("nothing of the work went on", [t] { return !t->ranAgain; });
}

// The 3-D window with the slow surface, and `prepare` before it (a surface typed first).
void StopLongWork(const std::function<void(live::UserScript&)>& prepare,
                  const std::function<void(live::UserScript&)>& start) {
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(240));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(kFirst3D).Settle();
    prepare(user);
    TypeSurface(user, kSlowSurface3D).WaitActive(kFirst3D);
    start(user);
    StopWithA(user);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

void Nothing(live::UserScript&) {}

TEST(Long3DWorkLive, AStopsTheSlicesAsTheirDialogOpens) {
    StopLongWork(Nothing, [](live::UserScript& user) {
        user.ChooseMenu({"Eine", "Schnitte ..."});
    });
}

// The plane z = 0.2 first, then the slow surface: "Suchen" searches where the two meet.
TEST(Long3DWorkLive, AStopsTheSearchOfAnIntersectionCurve) {
    StopLongWork([](live::UserScript& user) { TypeSurface(user, "0.2").WaitActive(kFirst3D); },
                 [](live::UserScript& user) {
                     user.ChooseMenu({"Zwei", "Schnitte", "Schnittkurve ..."})
                         .WaitActivePrefix("Schnittkurve f")
                         .ClickText("OK")
                         .WaitActivePrefix("Schnittekurve f")
                         .Wait("nothing runs", [] { return !AnythingRuns(); })
                         .ClickText("Suchen");
                 });
}

// On the X server, whose screen is tall enough for the whole menu "Extras".
TEST(OnX, AStopsTheStereogram) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    StopLongWork(Nothing, [](live::UserScript& user) {
        user.ChooseMenu({"Extras", "Stereogramm (RDS) ..."})
            .WaitActive("RDS Inventar")
            .ClickText("Zeichnen")
            .Wait("the stereogram window shows its first rows while it draws",
                  [] { return DrawnPixels(PictureOf(kRunCaption)) > 200; });
    });
}

} // namespace long_work_3d
