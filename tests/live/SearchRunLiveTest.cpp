// A search of a tool dialog as a user sees it: while the zeros dialog searches a slow curve the
// graph window's caption says "Abbruch mit Taste A"; A ends the search at once and the dialog says
// it was stopped, "Schließen" ends it and closes the dialog; the window takes its keys again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/Dialog.h"
#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drawn in a few seconds; its zeros take longer to find than a user waits.
constexpr const char* kSlowSearchCurve = "sum(sin(k*x)/k,k,1,3000)";
constexpr const char* kZeros = "Nullstellen";

// The result line of the shown zeros dialog; empty while none is shown.
std::string ZeroResult() {
    const auto shown = live::WindowsCaptioned(kZeros);
    const auto* dialog = shown.empty()
                             ? nullptr
                             : dynamic_cast<const TDialog*>(TWindow::FromHandle(shown[0].handle));
    return dialog ? dialog->GetDlgItemText(kIdt1) : std::string();
}

// How the user ends the search, and what the dialog shows then.
struct EndCase {
    const char* name;
    std::function<void(live::UserScript&)> end;
    bool dialogStays;
    const char* result; // while the dialog stays
};

} // namespace

TEST(SearchRunLive, AOrSchliessenEndsTheZeroSearchOfASlowCurveWithinASecond) {
    const EndCase cases[] = {
        {"A", [](live::UserScript& user) { user.Key('A'); }, true, "abgebrochen"},
        {"Schliessen",
         [](live::UserScript& user) {
             user.ClickText("Schlie\xDF"
                            "en");
         },
         false, ""},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        LiveProgram program;
        program.Start();
        live::UserScript user(std::chrono::seconds(120));
        auto pressed = std::make_shared<Clock::time_point>();
        user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D);
        TypeFormula(user, kSlowSearchCurve)
            .Wait("the curve is drawn", [] { return !RunShown(); })
            .ChooseMenu({"&Eine", "&Nullstellen ..."})
            .WaitActive(kZeros)
            .Wait("the search shows its hint", RunShown)
            .Do("note the time", [pressed] { *pressed = Clock::now(); });
        c.end(user);
        user.Wait("the hint has gone", [] { return !RunShown(); })
            .Expect("the search ended within a second",
                    [pressed] { return Clock::now() - *pressed < std::chrono::seconds(1); })
            .Wait("the dialog stays or goes",
                  [&c] { return live::WindowsCaptioned(kZeros).empty() != c.dialogStays; })
            .Expect("the dialog shows no zero", [&c] { return ZeroResult() == c.result; })
            .Do("click the graph window", [] { ClickWindowCaptioned(kUntitled2D); })
            .WaitActive(kUntitled2D)
            .Key(VK_F1)
            .Wait("the window opens its equation dialog", [] { return live::ActiveWindow().modal; })
            .Key(VK_ESCAPE)
            .WaitActive(kUntitled2D)
            .Expect("no hint is left", [] { return !RunShown(); });
        EXPECT_TRUE(user.Run()) << user.Failure();
    }
}
