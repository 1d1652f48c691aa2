// A shortcut key pressed while a slow curve is drawn: it stops the drawing as promptly as A does,
// and its command runs once the drawing has ended (F1 and Ctrl+G open their dialog). The curve's
// samples are slow (a sum of 50000 terms each), so that the drawing's own look at the keys between
// samples comes seconds apart; only the looks inside a sample's sum come often.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The drawing runs this long before the key, so that it takes longer than that whatever stops it
// (drawn whole it takes far longer); the stop comes well within a fraction of it, also on busy
// cores, where A itself takes up to a second and more.
constexpr auto kDrawnBeforeKey = std::chrono::seconds(6);
constexpr auto kStopLimit = milliseconds(3000);
// From the key to its dialog: the stop, then the command.
constexpr auto kDialogLimit = milliseconds(4000);

bool Drawing() {
    return !live::WindowsCaptioned(kRunCaption).empty();
}

long long Millis(Clock::duration d) {
    return std::chrono::duration_cast<milliseconds>(d).count();
}

// A key, and the caption of the dialog its command opens once the drawing has stopped (none: A,
// and F5, which shows the stopped picture's texts again).
struct StopKey {
    const char* name;
    UINT key;
    UINT modifiers;
    const char* dialog;
};

constexpr StopKey kStopKeys[] = {
    {"A", 'A', 0, nullptr},
    {"F5", VK_F5, 0, nullptr},
    {"F1", VK_F1, 0, "y = f(x)"},
    {"Strg+G", 'G', MK_CONTROL, "Gitter"},
};

// When the key was pressed, and when the drawing stopped.
struct KeyTimes {
    Clock::time_point pressed;
    Clock::time_point stopped;
};

// The arrow key shifts the view, and the slow curve is drawn anew; after the time before the key,
// the key; the drawing stops within the limit, and the key's command follows the stop.
void StopWith(live::UserScript& user, const StopKey& k) {
    auto t = std::make_shared<KeyTimes>();
    user.Key(VK_RIGHT)
        .Wait("the curve is being drawn", Drawing)
        .Do("note the time", [t] { t->pressed = Clock::now(); })
        .Wait("the drawing ran for a while",
              [t] { return Clock::now() - t->pressed > kDrawnBeforeKey; })
        .Expect("the curve is still being drawn", Drawing)
        .Do(std::string("press ") + k.name,
            [&k, t] {
                t->pressed = Clock::now();
                live::PressKey(k.key, k.modifiers);
            })
        .Wait("the drawing has stopped",
              [t] {
                  t->stopped = Clock::now();
                  return !Drawing();
              })
        .Expect("it stopped within the limit", [&k, t] {
            std::printf("%s stopped the drawing %lld ms after the key\n", k.name,
                        Millis(t->stopped - t->pressed));
            return t->stopped - t->pressed < kStopLimit;
        });
    if (k.dialog)
        user.WaitActive(k.dialog)
            .Expect("the dialog came within the limit, after the drawing",
                    [&k, t] {
                        const auto shown = Clock::now() - t->pressed;
                        std::printf("%s opened its dialog %lld ms after the key\n", k.name,
                                    Millis(shown));
                        return shown < kDialogLimit && !Drawing();
                    })
            .Key(VK_ESCAPE)
            .WaitActive(kUntitled2D);
}

// F1 and Return typed right after it while the curve is drawn: both wait for the drawing, F1
// stops it, and the Return reaches the dialog F1 opens, which enters its example (its drawing
// stopped with A in turn).
void ReturnTypedAfterF1(live::UserScript& user) {
    user.Key(VK_RIGHT)
        .Wait("the curve is being drawn", Drawing)
        .Do("type F1 and Return at once",
            [] {
                live::PressKey(VK_F1);
                live::PressKey(VK_RETURN);
            })
        .Wait("the dialog took the Return: a second entry",
              [] { return First2DEntries() == 2 && live::WindowsCaptioned("y = f(x)").empty(); })
        .Key('A')
        .Wait("the drawing has stopped", [] { return !Drawing(); });
}

void ShortcutsStopTheDrawing() {
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(120));
    OpenFirst2DWindow(user)
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Key('A', MK_CONTROL)
        .Type("sum(sin(k*x)/k,k,1,50000)")
        .Key(VK_RETURN)
        .Wait("the curve is being drawn", Drawing)
        .Key('A')
        .Wait("the first drawing stopped", [] { return !Drawing(); });
    for (const StopKey& k : kStopKeys)
        StopWith(user, k);
    ReturnTypedAfterF1(user);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(ShortcutDuringDrawingLive, EveryShortcutStopsASlowDrawingAsPromptlyAsAAndThenRunsItsCommand) {
    ShortcutsStopTheDrawing();
}

TEST(OnX, EveryShortcutStopsASlowDrawingAsPromptlyAsAAndThenRunsItsCommand) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    ShortcutsStopTheDrawing();
}
